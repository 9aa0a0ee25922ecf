// What a user does with the dialogs of the headless toolkit, for tests and the host: each
// action reaches only what a user can reach (a visible, enabled control in a visible,
// enabled dialog) and answers false otherwise; after it the message loop runs as it does
// when idle (posted messages are delivered, dialogs drawn).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl::host::headless {

// A click on a button: push buttons, check boxes (toggled), radio buttons (checked, the
// others of their group cleared); then BN_CLICKED.
bool Click(HWND dialog, INT id);
// Types into an edit, or a combo box's edit field, one key at a time at the caret (so a
// filter sees each EN_UPDATE); '\b' is the backspace key.
bool TypeText(HWND dialog, INT id, WStringView text);
// Pastes text over the selection at once.
bool PasteText(HWND dialog, INT id, WStringView text);
// Selects characters [start, end) of an edit with the mouse (end is the caret).
bool SelectText(HWND dialog, INT id, INT start, INT end);
// Picks an entry of a combo box's list or clicks one of a list box.
bool ChooseEntry(HWND dialog, INT id, INT index);
bool DoubleClickEntry(HWND dialog, INT id, INT index);
// Leaves exactly these rows of a list view selected (click, then control-clicks); no rows:
// a click beside them, which clears the selection.
bool SelectListRows(HWND dialog, INT id, const std::vector<INT>& rows);
bool DoubleClickListRow(HWND dialog, INT id, INT row);
// Clicks an up-down control's up (delta 1) or down (delta -1) arrow.
bool ClickSpin(HWND dialog, INT id, INT delta);
// Enter (the default push button, else IDOK), Esc (IDCANCEL) and the caption's close
// button (WM_CLOSE).
bool PressEnter(HWND dialog);
bool PressEscape(HWND dialog);
bool CloseWindow(HWND dialog);
// F1 on a control, or the caption's "?" button and then the control: WM_HELP.
bool AskHelp(HWND dialog, INT id);
// A right click on a control: WM_CONTEXTMENU for the control, or for the dialog where the
// control lets the click through (labels, group boxes, disabled controls).
bool RightClick(HWND dialog, INT id);

// One action in a list, for scripts of modal dialogs.
struct UserAction {
  enum class Kind { kClick, kType, kPaste, kChoose, kSelectRows, kDoubleClickRow, kSpin, kEnter, kEscape, kClose };
  Kind kind = Kind::kClick;
  INT control = 0;
  WString text;
  std::vector<INT> rows;  // kSelectRows; otherwise rows[0] is the entry, row or delta

  static UserAction Clicking(INT id) { return {Kind::kClick, id, {}, {}}; }
  static UserAction Typing(INT id, WStringView text) { return {Kind::kType, id, WString(text), {}}; }
  static UserAction Pasting(INT id, WStringView text) { return {Kind::kPaste, id, WString(text), {}}; }
  static UserAction Choosing(INT id, INT index) { return {Kind::kChoose, id, {}, {index}}; }
  static UserAction SelectingRows(INT id, std::vector<INT> rows) {
    return {Kind::kSelectRows, id, {}, std::move(rows)};
  }
  static UserAction DoubleClickingRow(INT id, INT row) { return {Kind::kDoubleClickRow, id, {}, {row}}; }
  static UserAction Spinning(INT id, INT delta) { return {Kind::kSpin, id, {}, {delta}}; }
  static UserAction PressingEnter() { return {Kind::kEnter, 0, {}, {}}; }
  static UserAction PressingEscape() { return {Kind::kEscape, 0, {}, {}}; }
  static UserAction Closing() { return {Kind::kClose, 0, {}, {}}; }
};

bool Perform(HWND dialog, const UserAction& action);

// Queues what the user does in the next modal dialog: a list of actions, played until the
// dialog ends, or steps of the caller's own. templateId 0 accepts whichever dialog comes.
void QueueDialog(UINT templateId, std::vector<UserAction> actions);
void QueueDialog(UINT templateId, std::function<void(HWND dialog)> steps);
// Queues the answer (IDOK, IDYES, ...) to the next message box.
void QueueMessageBoxAnswer(INT answer);
// Queues the next open-file dialog's answer: a path, or none to cancel.
void QueueFileChoice(std::optional<WString> path);

}  // namespace zl::host::headless
