// "Edit": single- and multi-line edits with a selection, a caret (the selection's end)
// and a text limit, also as the edit field of a combo box.
#pragma once

#include "posix/ui/window.h"

namespace zl::posix::ui {

class EditControl final : public Window {
 public:
  EditControl(WindowManager& manager, HWND handle, WindowSpec spec);

  // WM_SETTEXT replaces the text (the limit does not apply), puts the caret at the start
  // and, in a single-line edit that is not a combo box's field, sends EN_UPDATE then
  // EN_CHANGE. Typing (WM_CHAR) and EM_REPLACESEL replace the selection within the limit
  // (EN_MAXTEXT when it is reached) and send EN_UPDATE then EN_CHANGE.
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // A key the user types at the caret: a character, or '\b' (backspace). Enter adds a
  // line break to a multi-line edit with ES_WANTRETURN and is ignored elsewhere, as are
  // other control characters and any key in a read-only edit.
  void Type(WCHAR key);

  bool Multiline() const;
  bool Password() const;
  bool ReadOnly() const;
  std::size_t SelectionStart() const { return selectionStart_; }
  std::size_t SelectionEnd() const { return selectionEnd_; }
  std::size_t Limit() const { return limit_; }

 private:
  bool InComboBox() const;
  void ReplaceSelection(WStringView text);
  void Select(std::size_t start, std::size_t end);

  std::size_t selectionStart_ = 0;
  std::size_t selectionEnd_ = 0;  // the caret
  std::size_t limit_;
};

}  // namespace zl::posix::ui
