/*
 * Supplies the tables and lookups that say what the user-interface helpers should do on real
 * dialogs. Each table is a static local, built on the first call and returned by reference, so a
 * test can loop over it without a copy. Cases that act on a dialog carry the action as a function
 * taking its window; StateOf then reads back a control for comparison with the expected state.
 */
#include "ui_adapter_cases.h"

#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl::testing {

// A control in the gone state prints as "destroyed disabled, hidden", which makes a failed
// comparison readable.
std::ostream& operator<<(std::ostream& out, const ControlState& state) {
  return out << (state.exists ? "" : "destroyed ") << (state.enabled ? "enabled" : "disabled") << ", "
             << (state.visible ? "visible" : "hidden");
}

// The capacity includes the terminator while the copied count does not: capacity 4 leaves three
// units, "( %", and capacity 1 leaves an empty text. Counts are UTF-16 units, not bytes of the
// UTF-8 literal, so the Chinese text counts 8 + 1 + 9 = 18 with its line break.
const std::vector<LoadTextCase>& LoadTextCases() {
  static const std::vector<LoadTextCase> cases = {
      {IDS_ZOOM_RANGE, 64, "( %d-%d %% )", 12},
      {IDS_ZOOM_RANGE, 4, "( %", 3},
      {IDS_ZOOM_RANGE, 1, "", 0},
      {10020, 64, "已存在同名的组。\n请更改为其他名称。", 18},
      {4242, 64, "", 0},  // no such string
  };
  return cases;
}

// The cases hold the module functions, not their results, so building the table loads no module.
const std::vector<BitmapSizeCase>& BitmapSizeCases() {
  static const std::vector<BitmapSizeCase> cases = {{PluginModule, IDB_COLOR_PREVIEW, 190, 155},
                                                    {PluginModule, IDB_PAGE_LOGO, 140, 23},
                                                    {PluginModule, 6055, 180, 117},
                                                    {SupportModule, 1100, 160, 120},
                                                    {SupportModule, 1003, 120, 23}};
  return cases;
}

// A missing control still passes through both queries, so it matches the gone state only when they
// answer false for a null handle.
ControlState StateOf(HWND dialog, INT id) {
  const HWND control = Dialogs().DialogItem(dialog, id);
  return {control != nullptr, Dialogs().IsEnabled(control), IsShown(control)};
}

// Both ends of a run belong to it, and a first id above the last makes it empty. Control 1007
// starts disabled, which is how the enabling and showing cases tell the two helpers apart:
// enabling leaves it disabled, showing enables it. The run ending at 0xFFFF catches a 16-bit
// counter that would wrap to 0 and never finish.
const std::vector<ControlRangeCase>& ControlRangeCases() {
  constexpr ControlState kOn{};
  constexpr ControlState kDisabled{true, false, true};
  constexpr ControlState kHidden{true, false, false};
  constexpr ControlState kGone{false, false, false};
  static const std::vector<ControlRangeCase> cases = {
      {"enabling never enables a disabled control",
       [](HWND d) { EnableControlRange(d, 1004, 1010, TRUE); },
       {{1006, kOn}, {1007, kDisabled}, {1008, kOn}}},
      {"disabling takes the whole run and nothing beside it",
       [](HWND d) { EnableControlRange(d, 1005, 1008, FALSE); },
       {{1004, kOn}, {1005, kDisabled}, {1006, kDisabled}, {1008, kDisabled}, {1009, kOn}, {IDOK, kOn}}},
      {"an inverted run does nothing",
       [](HWND d) { EnableControlRange(d, 1010, 1004, FALSE); },
       {{1004, kOn}, {1006, kOn}, {1010, kOn}}},
      {"a run up to the last id ends", [](HWND d) { EnableControlRange(d, 0xFFFE, 0xFFFF, FALSE); }, {{1006, kOn}}},
      {"hiding disables",
       [](HWND d) { ShowControlRange(d, 1006, 1008, FALSE); },
       {{1005, kOn}, {1006, kHidden}, {1007, kHidden}, {1008, kHidden}, {1009, kOn}}},
      {"showing enables, also what was disabled",
       [](HWND d) { ShowControlRange(d, 1004, 1010, TRUE); },
       {{1007, kOn}, {1009, kOn}}},
      {"an inverted run shows nothing",
       [](HWND d) { ShowControlRange(d, 1008, 1006, FALSE); },
       {{1006, kOn}, {1007, kDisabled}, {1008, kOn}}},
      {"destroying",
       [](HWND d) { DestroyControlRange(d, 1005, 1007); },
       {{1004, kOn}, {1005, kGone}, {1006, kGone}, {1007, kGone}, {1008, kOn}}},
      {"an inverted run destroys nothing",
       [](HWND d) { DestroyControlRange(d, 1007, 1005); },
       {{1005, kOn}, {1006, kOn}}},
  };
  return cases;
}

const std::vector<ArtworkCase>& PreviewCases() {
  static const std::vector<ArtworkCase> cases = {
      {IDD_JOB_OPTIONS, PluginModule, IDB_QUALITY_NORMAL, IDC_QUALITY_PREVIEW},
      {IDD_COLOR_PAGE, PluginModule, IDB_GRAY_PREVIEW, IDC_COLOR_PREVIEW},
      {IDD_SUPPORT_PAGE, SupportModule, IDB_SUPPORT_PICTURE, IDC_SUPPORT_PICTURE}};
  return cases;
}

const std::vector<ArtworkCase>& LogoCases() {
  static const std::vector<ArtworkCase> cases = {{IDD_JOB_OPTIONS, PluginModule, IDB_PAGE_LOGO, IDC_PAGE_LOGO},
                                                 {IDD_OVERLAY_PAGE, PluginModule, IDB_PAGE_LOGO, IDC_PAGE_LOGO},
                                                 {IDD_SUPPORT_PAGE, SupportModule, IDB_SUPPORT_LOGO, IDC_SUPPORT_LOGO}};
  return cases;
}

// For a corner at (10, 20) and a 4 x 3 picture, the picture fills x 12 to 15 and y 22 to 24.
// Shadow and black lie on columns 10 and 11 and rows 20 and 21; highlight lies on column 17 and
// row 26. Column 16 and row 25 form a gap below and right of the picture, and the corner pixel
// (10, 26) belongs to no line.
FramePart PreviewFramePartAt(int px, int py, UiPoint corner, int w, int h) {
  const int x = corner.x, y = corner.y;
  if (px >= x + 2 && px < x + 2 + w && py >= y + 2 && py < y + 2 + h) return FramePart::kPicture;
  if (px == x + w + 3 && py >= y && py <= y + h + 2) return FramePart::kHighlight;      // right, down from the top
  if (py == y + h + 3 && px >= x + 1 && px <= x + w + 3) return FramePart::kHighlight;  // bottom, to the left
  if (px == x && py >= y + 1 && py <= y + h + 2) return FramePart::kShadow;             // left, up to the top
  if (py == y && px >= x && px <= x + w + 2) return FramePart::kShadow;                 // top, to the right
  if (px == x + 1 && py >= y + 2 && py <= y + h + 1) return FramePart::kBlack;
  if (py == y + 1 && px >= x + 1 && px <= x + w + 1) return FramePart::kBlack;
  return FramePart::kUntouched;
}

// The first case leaves page 111, creates and activates 109, then returns to 111. The other three
// each change one condition of it, and that alone must suppress the visit.
const std::vector<VisitCase>& VisitCases() {
  static const std::vector<VisitCase> cases = {
      {"first qualifying call", false, kPluginPageInitialised,
       "PSN_KILLACTIVE @111, WM_INITDIALOG @109, PSN_SETACTIVE @109, PSN_KILLACTIVE @109, PSN_SETACTIVE @111", ""},
      {"printer data writable", true, kPluginPageInitialised, "", ""},
      {"no plug-in page initialised", false, 0, "", ""},
      {"driver page already visited", false, kPluginPageInitialised | kDriverPageVisited, "", ""},
  };
  return cases;
}

}  // namespace zl::testing
