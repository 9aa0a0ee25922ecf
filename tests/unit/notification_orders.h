// The orders in which an edit tells its dialog that its text changes, as the system's edit
// controls send them: the headless toolkit's tests and the Windows tests under Wine hold
// their edits to the same lines ("EN_UPDATE 1514", the code and the control's id).
#pragma once

#include <string>
#include <vector>

#include "interface/win_types.h"

namespace zl::testing {

using NotificationLines = std::vector<std::string>;

// One change of the text: EN_UPDATE before the edit shows it, EN_CHANGE after.
inline NotificationLines OneEditChange(INT edit) {
  const std::string id = std::to_string(edit);
  return {"EN_UPDATE " + id, "EN_CHANGE " + id};
}

// "1a2" typed into an edit whose dialog keeps digits only, rewriting the text from inside
// EN_UPDATE: the rewrite's own notifications nest inside the "a" key's, whose EN_CHANGE
// follows them.
inline NotificationLines DigitsFilteredTypingOf1a2(INT edit) {
  const std::string id = std::to_string(edit);
  return {"EN_UPDATE " + id, "EN_CHANGE " + id,   // "1"
          "EN_UPDATE " + id,                      // "1a": the filter rewrites
          "EN_UPDATE " + id, "EN_CHANGE " + id,   //   its rewrite, back to "1"
          "EN_CHANGE " + id,                      // "1a"'s change, after it
          "EN_UPDATE " + id, "EN_CHANGE " + id};  // "12"
}

}  // namespace zl::testing
