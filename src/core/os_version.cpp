/*
 * Tests the system's version numbers: 5.1 gives TRUE; 5.0, 6.1 or an unreadable version FALSE.
 */
#include "core/ui_helpers.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl {

BOOL IsWindowsXpOrServer2003() {
  const auto version = System().Version();
  return version && version->major == 5 && version->minor >= 1 ? TRUE : FALSE;
}

}  // namespace zl
