/*
 * Looks page mode names up by offset, so their string ids must be consecutive.
 */
#include "overlay/overlay_texts.h"

#include "overlay/overlay_catalog.h"
#include "resources/resource_ids.h"

namespace zl {

WString PageModeName(WORD pageMode) {
  return PluginText(IDS_PAGE_MODE_BASE + (pageMode < kPageModeCount ? pageMode : WORD{kAllPages}));
}

}  // namespace zl
