/*
 * Keeps the live windows by handle and runs their procedures synchronously, so a procedure may
 * re-enter the manager and destroy windows, even its own. Destruction therefore takes a window out
 * of the map at once but parks the object until the outermost Scope closes. Changes to state or
 * focus send their messages through Dispatch, while drawing requests collect as a set of root
 * windows that TakeInvalidated hands over.
 */
#include "posix/ui/window_manager.h"

#include "posix/last_error.h"
#include "posix/ui/ui_errors.h"
#include "posix/ui/window_geometry.h"

namespace zl::posix::ui {

WindowManager::Scope::~Scope() {
  // Only the outermost scope frees the parked windows; a nested one closing must leave them,
  // because procedures further up the stack may still be running in them.
  if (--manager_.depth_ == 0) manager_.destroyed_.clear();
}

HWND WindowManager::NextHandle() {
  // Handles are never used twice, so a stale handle never reaches a newer window.
  const HWND handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += 4;
  return handle;
}

void WindowManager::Register(std::unique_ptr<Window> window) {
  Window* created = window.get();
  // The window has to be in the map before Invalidate, which finds it by handle.
  windows_.emplace(created->Handle(), std::move(window));
  if (created->IsChild())
    if (Window* parent = Find(created->ParentHandle())) parent->AddChild(created->Handle());
  Invalidate(created->Handle());
}

Window* WindowManager::Find(HWND handle) const {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second.get();
}

LRESULT WindowManager::Dispatch(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = Find(handle);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  Scope scope(*this);
  // A subclass replaces Receive entirely; it reaches the class's own procedure through
  // DispatchToClass, since Dispatch would call the subclass again.
  if (const WNDPROC subclass = window->Subclass()) return subclass(handle, message, wParam, lParam);
  return window->Receive(message, wParam, lParam);
}

LRESULT WindowManager::DispatchToClass(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = Find(handle);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  Scope scope(*this);
  return window->Receive(message, wParam, lParam);
}

bool WindowManager::Post(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (Find(handle) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  posted_.push_back({handle, message, wParam, lParam});
  return true;
}

void WindowManager::DeliverPosted() {
  while (!posted_.empty()) {
    // Copied and removed before delivery, because the procedure may post more. Those messages join
    // the end of the queue and are delivered by this same call.
    const PostedMessage next = posted_.front();
    posted_.pop_front();
    // A message whose window has been destroyed since it was posted is dropped without setting an
    // error.
    if (Find(next.handle) != nullptr) Dispatch(next.handle, next.message, next.wParam, next.lParam);
  }
}

bool WindowManager::Destroy(HWND handle) {
  if (Find(handle) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  Scope scope(*this);
  DestroyTree(handle);
  return true;
}

void WindowManager::DestroyTree(HWND handle) {
  // Sent while the window and its children are still registered, so the procedure can still look
  // them up.
  Dispatch(handle, WM_DESTROY, 0, 0);
  Window* window = Find(handle);
  if (window == nullptr) return;  // its procedure destroyed it already
  // A copy, because each child destroyed below removes itself from the parent's own list.
  const std::vector<HWND> children = window->Children();
  for (HWND child : children)
    if (Find(child) != nullptr) DestroyTree(child);

  window->MarkDestroyed();
  if (Window* parent = Find(window->ParentHandle()); parent != nullptr && window->IsChild()) {
    parent->RemoveChild(handle);
    Invalidate(parent->Handle());
  }
  // Cleared without a WM_KILLFOCUS; otherwise Focus() would go on returning a handle that no
  // longer resolves.
  if (focus_ == handle) focus_ = nullptr;
  invalidated_.erase(handle);
  // Moves ownership without moving the object, so pointers held by callers inside a Scope stay
  // valid although Find no longer returns the window.
  auto node = windows_.extract(handle);
  destroyed_.push_back(std::move(node.mapped()));
}

bool WindowManager::Enable(HWND handle, bool enable) {
  Window* window = Find(handle);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const bool wasDisabled = !window->Enabled();
  // Equality here means a change: enabling a disabled window (true, true) or disabling an enabled
  // one (false, false). Otherwise no message is sent.
  if (enable == wasDisabled) {
    Scope scope(*this);
    window->SetStyle(enable ? window->Style() & ~WS_DISABLED : window->Style() | WS_DISABLED);
    Invalidate(handle);
    if (!enable && HoldsFocus(handle)) SetFocus(nullptr);  // a disabled window cannot keep the focus
    Dispatch(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled;
}

bool WindowManager::Show(HWND handle, INT command) {
  Window* window = Find(handle);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const bool wasVisible = window->VisibleFlag();
  const bool show = command != SW_HIDE;
  if (show != wasVisible) {
    Scope scope(*this);
    // Sent before the style changes, so the procedure still sees the old visibility.
    Dispatch(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    window->SetStyle(show ? window->Style() | WS_VISIBLE : window->Style() & ~WS_VISIBLE);
    Invalidate(handle);
    // A child dialog is its own paint root, so the picture of the parent around it has to be noted
    // separately.
    if (window->IsChild()) Invalidate(window->ParentHandle());
    // Hiding the focus moves it to the parent of a child window.
    if (!show && HoldsFocus(handle)) SetFocus(window->IsChild() ? window->ParentHandle() : nullptr);
  }
  return wasVisible;
}

bool WindowManager::IsVisible(HWND handle) const {
  // Climbs until the first window that is not a child, so a pop-up's owner has no say in its
  // visibility. An unknown handle, or a child whose parent is gone, counts as hidden.
  for (const Window* window = Find(handle); window != nullptr; window = Find(window->ParentHandle())) {
    if (!window->VisibleFlag()) return false;
    if (!window->IsChild()) return true;
  }
  return false;
}

bool WindowManager::IsReachable(HWND handle) const {
  if (!IsVisible(handle)) return false;
  for (const Window* window = Find(handle); window != nullptr; window = Find(window->ParentHandle())) {
    if (!window->Enabled()) return false;
    if (!window->IsChild()) return true;
  }
  return false;
}

HWND WindowManager::SetFocus(HWND handle) {
  if (handle != nullptr && Find(handle) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  const HWND previous = focus_;
  if (previous == handle) return previous;
  Scope scope(*this);
  // Set before either message goes out, so a procedure that asks for the focus during WM_KILLFOCUS
  // gets the new window.
  focus_ = handle;
  if (Find(previous) != nullptr) Dispatch(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
  // The WM_KILLFOCUS procedure may have moved the focus again or destroyed the new window; then
  // focus_ no longer matches and WM_SETFOCUS is not sent.
  if (handle != nullptr && focus_ == handle) Dispatch(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

// True for the focused window itself and for the windows it sits in, so disabling or hiding a
// dialog also takes the focus from a control inside it.
bool WindowManager::HoldsFocus(HWND handle) const {
  for (HWND window = focus_; window != nullptr;) {
    if (window == handle) return true;
    const Window* found = Find(window);
    if (found == nullptr || !found->IsChild()) return false;
    window = found->ParentHandle();
  }
  return false;
}

HWND WindowManager::PaintRoot(HWND handle) const {
  const Window* window = Find(handle);
  // Stops at the nearest dialog, even one that is itself a child.
  while (window != nullptr && window->IsChild() && !window->IsClass(kDialogClass)) {
    const Window* parent = Find(window->ParentHandle());
    if (parent == nullptr) break;
    window = parent;
  }
  return window != nullptr ? window->Handle() : nullptr;
}

void WindowManager::Invalidate(HWND handle) {
  if (const HWND root = PaintRoot(handle)) invalidated_.insert(root);
}

bool WindowManager::InvalidateArea(HWND handle, const gfx::Rect* area, bool erase) {
  Window* window = Find(handle);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const Insets insets = NonClientInsets(*window);
  // Client coordinates start at 0, 0 inside the border: a 100 x 20 control with a 2-pixel client
  // edge has a 96 x 16 client area.
  const gfx::Rect client{0, 0, window->Rect().Width() - insets.left - insets.right,
                         window->Rect().Height() - insets.top - insets.bottom};
  window->AddUpdateArea(area != nullptr ? gfx::Intersect(*area, client) : client, erase);
  Invalidate(handle);
  return true;
}

void WindowManager::SendPaintMessages() {
  // Handles are gathered first because a paint procedure may create or destroy windows, which
  // would upset iteration over the map.
  std::vector<HWND> waiting;
  for (const auto& [handle, window] : windows_)
    if (!window->UpdateArea().Empty() && IsVisible(handle)) waiting.push_back(handle);
  Scope scope(*this);
  for (HWND handle : waiting) {
    Window* window = Find(handle);
    // An earlier procedure in this pass may have destroyed this window or already validated it.
    if (window == nullptr || window->UpdateArea().Empty()) continue;
    Dispatch(handle, WM_PAINT, 0, 0);
    // A procedure that draws nothing and passes nothing on leaves the area as it was;
    // the message loop then gives up on it, as it would not send WM_PAINT forever.
    if (Window* painted = Find(handle)) painted->Validate();
  }
}

std::vector<HWND> WindowManager::TakeInvalidated() {
  std::vector<HWND> roots(invalidated_.begin(), invalidated_.end());
  invalidated_.clear();
  return roots;
}

}  // namespace zl::posix::ui
