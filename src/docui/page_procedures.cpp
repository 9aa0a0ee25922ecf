/*
 * Page icons come through the platform's resource port; without a port the answer is null.
 */
#include "docui/page_procedures.h"

#include "platform/platform.h"

namespace zl {

HICON LoadPageIcon(HMODULE module, WORD iconId) {
  ResourcePort* resources = platform().resources;
  return resources == nullptr ? nullptr : resources->LoadIconResource(module, iconId);
}

}  // namespace zl
