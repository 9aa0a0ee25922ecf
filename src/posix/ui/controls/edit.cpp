/*
 * Holds an edit field's selection and length limit and applies typing and edit messages to the
 * window's text. Typed keys and EM_REPLACESEL both end in ReplaceSelection, which enforces the
 * limit, stores the text, moves the caret and notifies the parent. WM_SETTEXT takes a separate
 * path that does not consult the limit. The selection's ends may be in either order, with
 * selectionEnd_ serving as the caret.
 */
#include "posix/ui/controls/edit.h"

#include <algorithm>

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

constexpr std::size_t kDefaultLimit = 0x7FFFFFFE;

}  // namespace

EditControl::EditControl(WindowManager& manager, HWND handle, WindowSpec spec)
    : Window(manager, handle, std::move(spec)), limit_(kDefaultLimit) {}

bool EditControl::Multiline() const { return (Style() & ES_MULTILINE) != 0; }
bool EditControl::Password() const { return (Style() & ES_PASSWORD) != 0; }
bool EditControl::ReadOnly() const { return (Style() & ES_READONLY) != 0; }

bool EditControl::InComboBox() const {
  const Window* parent = Manager().Find(ParentHandle());
  return parent != nullptr && parent->IsClass(u"ComboBox");
}

LRESULT EditControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      StoreText(lParam != 0 ? WStringView(reinterpret_cast<const WCHAR*>(lParam)) : WStringView());
      // Must follow StoreText, because Select clamps to the length of the current text.
      Select(0, 0);
      Invalidate();
      // Multi-line fields and those inside a combo box take a new text silently, so a combo box
      // can update its field without the parent getting CBN_EDITCHANGE.
      if (!Multiline() && !InComboBox()) {
        NotifyCommand(EN_UPDATE);
        NotifyCommand(EN_CHANGE);
      }
      return TRUE;
    }
    case EM_GETSEL: {
      const auto start = static_cast<DWORD>(std::min(selectionStart_, selectionEnd_));
      const auto end = static_cast<DWORD>(std::max(selectionStart_, selectionEnd_));
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = end;
      // The packed result has 16 bits for each position; beyond 65535 it is -1, and only the
      // pointers deliver the positions.
      return start > 0xFFFF || end > 0xFFFF ? -1 : MakeLong(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_SETSEL: {
      // -1 as the start keeps the caret and drops the selection; any other negative
      // number, like a number past the end, means the end of the text.
      const auto start = static_cast<INT>(wParam);
      const auto end = static_cast<INT>(lParam);
      const std::size_t length = Text().size();
      // With a text of 5 units, 0 to -1 selects 0 to 5, and 2 to 99 selects 2 to 5.
      const auto clamp = [length](INT value) { return value < 0 ? length : std::min<std::size_t>(value, length); };
      if (start == -1)
        Select(selectionEnd_, selectionEnd_);
      else
        Select(clamp(start), clamp(end));
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(lParam != 0 ? WStringView(reinterpret_cast<const WCHAR*>(lParam)) : WStringView());
      return 0;
    case EM_LIMITTEXT: limit_ = wParam == 0 ? kDefaultLimit : static_cast<std::size_t>(wParam); return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(limit_);
    case WM_CHAR: Type(static_cast<WCHAR>(wParam)); return 0;
    case WM_SETFOCUS:
      Invalidate();
      NotifyCommand(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      Invalidate();
      NotifyCommand(EN_KILLFOCUS);
      return 0;
    default: return Window::Receive(message, wParam, lParam);
  }
}

void EditControl::Type(WCHAR key) {
  // Read-only stops typed keys only; EM_REPLACESEL goes straight to ReplaceSelection and still
  // changes the text.
  if (ReadOnly()) return;
  if (key == u'\b') {
    if (selectionStart_ == selectionEnd_) {
      if (selectionEnd_ == 0) return;
      // Backspace without a selection first selects the unit before the caret, so that one
      // replacement by nothing covers both cases.
      Select(selectionEnd_ - 1, selectionEnd_);
    }
    return ReplaceSelection({});
  }
  if (key == u'\r' || key == u'\n') {
    if (Multiline() && (Style() & ES_WANTRETURN) != 0) ReplaceSelection(u"\r\n");
    return;
  }
  if (key < 0x20) return;
  ReplaceSelection(WStringView(&key, 1));
}

void EditControl::ReplaceSelection(WStringView text) {
  const std::size_t start = std::min(selectionStart_, selectionEnd_);
  const std::size_t end = std::max(selectionStart_, selectionEnd_);
  // The units that stay. With limit 5, text "abcd" and "b" selected, kept is 3; inserting "xyz" is
  // cut to "xy", giving "axycd" with the caret at 3.
  const std::size_t kept = Text().size() - (end - start);
  if (kept + text.size() > limit_) {
    NotifyCommand(EN_MAXTEXT);
    // The comparison keeps the unsigned subtraction from wrapping when the text is already longer
    // than the limit.
    text = text.substr(0, limit_ > kept ? limit_ - kept : 0);
    // With a selection the work goes on even if nothing fits, and the selected text is deleted.
    if (text.empty() && start == end) return;
  }
  WString updated = Text();
  updated.replace(start, end - start, text);
  StoreText(updated);
  Select(start + text.size(), start + text.size());
  Invalidate();
  NotifyCommand(EN_UPDATE);
  NotifyCommand(EN_CHANGE);
}

void EditControl::Select(std::size_t start, std::size_t end) {
  const std::size_t length = Text().size();
  selectionStart_ = std::min(start, length);
  selectionEnd_ = std::min(end, length);
  Invalidate();
}

}  // namespace zl::posix::ui
