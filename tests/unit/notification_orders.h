// The orders in which controls and property sheets tell their dialogs what happens, as the
// system's send them: the headless toolkit's tests and the Windows tests under Wine hold
// theirs to the same lines ("EN_UPDATE 1514": the code and the control's id; "PSN_APPLY @113
// closing": the code, the template of the page told and, for PSN_APPLY, whether the sheet
// closes).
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

// ---- Property sheets ---------------------------------------------------------------------

// A sheet of the pages 113, 111, 109 and the support library's 800, opened on page openOn,
// then moved between its pages and applied as the steps say (Apply after the page told the
// sheet it changed); after opening and after each step the pages were told what is listed.
enum class SheetAction { kSelect, kOk, kApply };
struct SheetStep {
  SheetAction action;
  int page;  // the page selected, or the page that changed before Apply
  NotificationLines told;
};
struct SheetOrderCase {
  const char* what;
  int openOn;
  NotificationLines toldOnOpening;
  std::vector<SheetStep> steps;
};

inline const std::vector<SheetOrderCase>& SheetOrderCases() {
  static const std::vector<SheetOrderCase> cases = {
      {"pages are made on their first visit and told when they come and go",
       0,
       {"WM_INITDIALOG @113", "PSN_SETACTIVE @113"},
       {{SheetAction::kSelect, 1, {"PSN_KILLACTIVE @113", "WM_INITDIALOG @111", "PSN_SETACTIVE @111"}},
        {SheetAction::kSelect, 0, {"PSN_KILLACTIVE @111", "PSN_SETACTIVE @113"}}}},
      {"OK applies every page made so far",
       0,
       {"WM_INITDIALOG @113", "PSN_SETACTIVE @113"},
       {{SheetAction::kSelect, 2, {"PSN_KILLACTIVE @113", "WM_INITDIALOG @109", "PSN_SETACTIVE @109"}},
        {SheetAction::kOk, 2, {"PSN_KILLACTIVE @109", "PSN_APPLY @113 closing", "PSN_APPLY @109 closing"}}}},
      {"Apply reactivates the current page",
       1,
       {"WM_INITDIALOG @111", "PSN_SETACTIVE @111"},
       {{SheetAction::kApply, 1, {"PSN_KILLACTIVE @111", "PSN_APPLY @111 staying", "PSN_SETACTIVE @111"}}}},
  };
  return cases;
}

}  // namespace zl::testing
