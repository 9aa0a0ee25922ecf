// The port's calls on control contents and geometry.
#include <limits>
#include <string>

#include "posix/last_error.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/ui_errors.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {
namespace {

// GetDlgItemInt reads at most this many characters of the text.
constexpr INT kIntegerTextUnits = 30;

// Leading blanks, a '-' or '+' for a signed number, then decimal digits up to the first
// other character; nullopt without a digit or when the number does not fit.
std::optional<long long> ReadInteger(WStringView text, bool isSigned) {
  // For example, " -12x" read as signed gives -12, while unsigned it gives nullopt, as no digit
  // follows the blank.
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (isSigned && i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  const std::size_t digits = i;
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Checked after each digit, so value never exceeds DWORD's maximum when the next one is added
    // and the long long cannot overflow, however long the text is.
    if (value > std::numeric_limits<DWORD>::max()) return std::nullopt;
  }
  if (i == digits) return std::nullopt;
  if (negative) value = -value;
  // The range is tested after the sign is applied: as a signed number, 2147483648 passes the loop
  // but fails here, while -2147483648 is accepted.
  const long long lowest = isSigned ? std::numeric_limits<INT>::min() : 0;
  const long long highest = isSigned ? std::numeric_limits<INT>::max() : std::numeric_limits<DWORD>::max();
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

UiRect ToUiRect(const gfx::Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

UINT HeadlessUi::ItemText(HWND dialog, INT id, WCHAR* buffer, INT capacity) {
  if (buffer == nullptr || capacity <= 0) return 0;
  // Emptied before the lookup, so the caller has a terminated string even when the control is
  // missing.
  buffer[0] = 0;
  const HWND item = DialogItem(dialog, id);
  if (item == nullptr) return 0;
  return static_cast<UINT>(
      windows_.Dispatch(item, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

bool HeadlessUi::SetItemText(HWND dialog, INT id, const WCHAR* text) {
  const HWND item = DialogItem(dialog, id);
  return item != nullptr && windows_.Dispatch(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

UINT HeadlessUi::ItemInt(HWND dialog, INT id, BOOL* translated, bool isSigned) {
  // Cleared first, so each failing path reports FALSE. Only this flag tells a control holding "0"
  // from one without a number, since both answer 0.
  if (translated != nullptr) *translated = FALSE;
  WCHAR text[kIntegerTextUnits] = {};
  ItemText(dialog, id, text, kIntegerTextUnits);
  const auto value = ReadInteger(text, isSigned);
  if (!value) return 0;
  if (translated != nullptr) *translated = TRUE;
  // A negative number comes back as its unsigned bit pattern, -1 as 4294967295, and the caller
  // casts it to INT.
  return static_cast<UINT>(*value);
}

bool HeadlessUi::SetItemInt(HWND dialog, INT id, UINT value, bool isSigned) {
  // The same bits print differently: 4294967295 becomes "-1" when signed and "4294967295"
  // otherwise.
  const std::string digits = isSigned ? std::to_string(static_cast<INT>(value)) : std::to_string(value);
  const WString text(digits.begin(), digits.end());
  return SetItemText(dialog, id, text.c_str());
}

bool HeadlessUi::CheckButton(HWND dialog, INT id, UINT state) {
  const HWND item = DialogItem(dialog, id);
  if (item != nullptr) windows_.Dispatch(item, BM_SETCHECK, state, 0);
  // True means that the control exists, not that it took the state.
  return item != nullptr;
}

UINT HeadlessUi::ButtonState(HWND dialog, INT id) {
  // A missing control gives 0, the same as BST_UNCHECKED.
  return static_cast<UINT>(SendToItem(dialog, id, BM_GETCHECK, 0, 0));
}

bool HeadlessUi::CheckRadio(HWND dialog, INT first, INT last, INT checked) {
  const Window* window = windows_.Find(dialog);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  WindowManager::Scope scope(windows_);
  // A copy, because handling BM_SETCHECK can run code that changes the children. For the same
  // reason each child is looked up again before use.
  const std::vector<HWND> children = window->Children();
  for (HWND child : children) {
    const Window* control = windows_.Find(child);
    // Both ends count: with 10, 12 and 11, controls 10 and 12 are cleared and 11 is checked. If
    // checked lies outside the range, the whole group is cleared.
    if (control != nullptr && control->Id() >= first && control->Id() <= last)
      windows_.Dispatch(child, BM_SETCHECK, control->Id() == checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return true;
}

bool HeadlessUi::WindowRect(HWND window, UiRect* rect) {
  // A null rect is reported with the same error as an unknown window.
  if (windows_.Find(window) == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  *rect = ToUiRect(ScreenRect(windows_, window));
  return true;
}

bool HeadlessUi::ClientRect(HWND window, UiRect* rect) {
  const Window* found = windows_.Find(window);
  if (found == nullptr || rect == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  // The client area is the window less its frame, placed at (0, 0). A window 4 wide with insets of
  // 3 on both sides would come to -2 and is given as 0.
  const Insets insets = NonClientInsets(*found);
  const int width = found->Rect().Width() - insets.left - insets.right;
  const int height = found->Rect().Height() - insets.top - insets.bottom;
  *rect = {0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
  return true;
}

bool HeadlessUi::ToClient(HWND window, UiPoint* point) {
  if (windows_.Find(window) == nullptr || point == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const gfx::Point origin = ClientOrigin(windows_, window);
  // With the client origin at (100, 50) on the screen, the point (110, 60) becomes (10, 10).
  point->x -= origin.x;
  point->y -= origin.y;
  return true;
}

void HeadlessUi::DetachInputMethod(HWND window) {
  // An unknown window is ignored, and no last error is set here.
  if (Window* found = windows_.Find(window)) found->DetachInputMethod();
}

}  // namespace zl::posix::ui
