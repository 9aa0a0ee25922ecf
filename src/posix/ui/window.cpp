#include "posix/ui/window.h"

#include <algorithm>

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

// Folds A to Z only; letters outside ASCII have to match exactly.
WCHAR FoldAscii(WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c; }

}  // namespace

Window::Window(WindowManager& manager, HWND handle, WindowSpec spec)
    : manager_(manager),
      handle_(handle),
      parent_(spec.parent),
      className_(std::move(spec.className)),
      style_(spec.style),
      exStyle_(spec.exStyle),
      id_(spec.id),
      text_(std::move(spec.text)),
      rect_(spec.rect) {}

bool Window::IsChild() const { return (style_ & WS_CHILD) != 0; }

bool Window::IsClass(WStringView name) const {
  // Passing both ends makes lengths count, so "Butt" does not match "Button".
  return std::equal(className_.begin(), className_.end(), name.begin(), name.end(),
                    [](WCHAR a, WCHAR b) { return FoldAscii(a) == FoldAscii(b); });
}

bool Window::Enabled() const { return (style_ & WS_DISABLED) == 0; }

bool Window::VisibleFlag() const { return (style_ & WS_VISIBLE) != 0; }

void Window::RemoveChild(HWND child) { std::erase(children_, child); }

LRESULT Window::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      if (StoreText(lParam != 0 ? WStringView(reinterpret_cast<const WCHAR*>(lParam)) : WStringView())) Invalidate();
      return TRUE;
    case WM_GETTEXT: return CopyText(text_, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text_.size());
    case WM_PAINT: Validate(); return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
      // Passed on to the parent of a child window only: a pop-up's owner, such as the page
      // under a modal dialog, never sees the help its dialog was asked for.
      return (style_ & WS_CHILD) != 0 && parent_ != nullptr ? manager_.Dispatch(parent_, message, wParam, lParam) : 0;
    default: return 0;
  }
}

bool Window::StoreText(WStringView text) {
  if (text_ == text) return false;
  text_.assign(text);
  return true;
}

LRESULT Window::NotifyCommand(WORD code) {
  if (destroyed_) return 0;
  return manager_.Dispatch(parent_, WM_COMMAND, MakeWParam(static_cast<WORD>(id_), code),
                           reinterpret_cast<LPARAM>(handle_));
}

// Fills in the sender only; the caller sets the code beforehand. The header may begin a larger
// structure, whose address the parent then receives.
LRESULT Window::NotifyParent(NMHDR& header) {
  if (destroyed_) return 0;
  header.hwndFrom = handle_;
  header.idFrom = static_cast<UINT_PTR>(id_);
  return manager_.Dispatch(parent_, WM_NOTIFY, static_cast<WPARAM>(id_), reinterpret_cast<LPARAM>(&header));
}

void Window::Invalidate() { manager_.InvalidateArea(handle_, nullptr, true); }

void Window::AddUpdateArea(const gfx::Rect& area, bool erase) {
  if (area.Empty()) return;
  if (updateArea_.Empty()) {
    updateArea_ = area;
  } else {
    // Keeps one bounding rectangle: 0, 0, 10, 10 and 20, 5, 30, 15 become 0, 0, 30, 15, including
    // the gap between them.
    updateArea_ = {std::min(updateArea_.left, area.left), std::min(updateArea_.top, area.top),
                   std::max(updateArea_.right, area.right), std::max(updateArea_.bottom, area.bottom)};
  }
  // One request to erase holds until Validate, even if later areas ask for none.
  eraseRequested_ = eraseRequested_ || erase;
}

void Window::Validate() {
  updateArea_ = {};
  eraseRequested_ = false;
}

// The capacity includes the terminator: "Hello" with a capacity of 4 stores "Hel" and answers 3.
// Zero is refused first because capacity - 1 would wrap around.
LRESULT CopyText(WStringView text, WPARAM capacity, LPARAM buffer) {
  auto* out = reinterpret_cast<WCHAR*>(buffer);
  if (out == nullptr || capacity == 0) return 0;
  const std::size_t count = std::min<std::size_t>(text.size(), capacity - 1);
  std::copy_n(text.begin(), count, out);
  out[count] = 0;
  return static_cast<LRESULT>(count);
}

}  // namespace zl::posix::ui
