// What the scenario runner does with the windows a user sees and what it reads back from
// them, in one small interface: the headless toolkit plays it on Linux, real windows on
// Windows. Every action reaches only what a user can reach (a visible, enabled control)
// and answers false where the user could not do it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interface/win_types.h"

namespace zl::host {

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // ---- Actions in a page or dialog ---------------------------------------------------------
  // A click on a button: push button, check box (toggled) or radio button.
  virtual bool Click(HWND window, INT id) = 0;
  // Types into an edit one key at a time at the caret; '\b' is the backspace key.
  virtual bool Type(HWND window, INT id, WStringView text) = 0;
  // Pastes text over the selection at once.
  virtual bool Paste(HWND window, INT id, WStringView text) = 0;
  // Selects characters [start, end) of an edit (end -1: to the end); the caret at end.
  virtual bool SelectText(HWND window, INT id, INT start, INT end) = 0;
  // Picks an entry of a combo box's list or of a list box.
  virtual bool Choose(HWND window, INT id, INT index) = 0;
  // Leaves exactly these rows of a list view selected; none: a click beside them.
  virtual bool SelectRows(HWND window, INT id, const std::vector<INT>& rows) = 0;
  virtual bool DoubleClickRow(HWND window, INT id, INT row) = 0;
  // Moves the keyboard focus to a control, as a click on it or the Tab key does.
  virtual bool Focus(HWND window, INT id) = 0;
  // F1 on a control (WM_HELP), and a right click on it (WM_CONTEXTMENU).
  virtual bool AskHelp(HWND window, INT id) = 0;
  virtual bool RightClick(HWND window, INT id) = 0;
  // Enter (the default button) and Esc (IDCANCEL).
  virtual bool PressEnter(HWND window) = 0;
  virtual bool PressEscape(HWND window) = 0;

  // ---- What comes next ----------------------------------------------------------------------
  // The next modal dialog of this template (0: whichever comes) gets steps played while it
  // is open, inside the call that opened it.
  virtual void AnswerNextDialog(UINT templateId, std::function<void(HWND dialog)> steps) = 0;
  // The next message box is answered with IDOK, IDYES, IDNO or IDCANCEL.
  virtual void AnswerNextMessageBox(INT answer) = 0;
  // Whether a modal dialog was ended while its steps played.
  virtual bool DialogEnded(HWND dialog) = 0;
  // What the queued answers met: errors of dialogs that could not be played, and whether
  // every queued answer was used.
  virtual std::vector<std::string> AnswerErrors() = 0;
  virtual bool AnswersUsed() = 0;

  // ---- Reading back -------------------------------------------------------------------------
  // The control, or null when the window has none with this id.
  virtual HWND Control(HWND window, INT id) = 0;
  virtual bool IsEnabled(HWND control) = 0;
  virtual bool IsVisible(HWND control) = 0;
  virtual bool IsChecked(HWND window, INT id) = 0;
  virtual WString Text(HWND window, INT id) = 0;
  // The control that has the keyboard focus; null when none.
  virtual HWND FocusedControl() = 0;
  virtual INT ControlId(HWND control) = 0;
  // An edit's selection [start, end); the caret is at its end.
  virtual std::pair<DWORD, DWORD> EditSelection(HWND window, INT id) = 0;
  // A combo box's or list box's entries in order, and the selected one (-1: none);
  // nothing when the control is neither.
  struct ListEntries {
    std::vector<WString> texts;
    INT selected = -1;
  };
  virtual std::optional<ListEntries> Entries(HWND window, INT id) = 0;
  // A list view's rows, each with a cell per column, and the selected rows in order;
  // nothing when the control is no list view.
  struct ListRows {
    std::vector<std::vector<WString>> cells;
    std::vector<INT> selected;
  };
  virtual std::optional<ListRows> Rows(HWND window, INT id) = 0;
};

// The user interface of this build: the headless toolkit's, or real windows.
std::unique_ptr<UserInterface> MakeUserInterface();

}  // namespace zl::host
