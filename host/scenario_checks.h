// The scenario expectations on what the user sees in a page or dialog (focus, an edit's
// selection, a list's entries) and on what the user was shown (message boxes in full, help,
// shell opens). Each answers the transcript's line, or throws a std::runtime_error
// "expected …, found …".
#pragma once

#include <string>
#include <vector>

#include "interface/win_types.h"
#include "notice_transcript.h"
#include "user_interface.h"

namespace zl::host {

std::string CheckFocus(UserInterface& ui, HWND window, INT id);
// The edit's selection [start, end); the caret is at its end.
std::string CheckSelection(UserInterface& ui, HWND window, INT id, INT start, INT end);
// The entries of a combo box or list box, in order.
std::string CheckEntries(UserInterface& ui, HWND window, INT id, const std::vector<std::string>& texts);
// The text of the selected entry, or "none".
std::string CheckSelectedEntry(UserInterface& ui, HWND window, INT id, const std::string& text);
// caption "default": the system's own; icon none, error, warning, information or question.
std::string CheckMessageBox(const MessageBoxShown& box, const std::string& text, const std::string& caption,
                            const std::string& icon);
// command wm_help (the control asked, F1) or contextmenu (a right click).
std::string CheckHelp(const HelpShown& help, INT id, const std::string& command);
// The same, and the help context of the control in the table of control and context pairs
// the plug-in passed (ending with 0, 0), as the help engine reads it.
std::string CheckHelp(const HelpShown& help, INT id, const std::string& command, DWORD context);

}  // namespace zl::host
