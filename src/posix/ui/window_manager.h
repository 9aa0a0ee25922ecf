// The window system of the headless toolkit: it owns every window, hands out their
// handles, delivers messages to them synchronously, keeps the keyboard focus and the
// queue of posted messages, and notes which dialogs need drawing again.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "interface/window_styles.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

// The class name of dialogs and property sheets.
inline constexpr WStringView kDialogClass = u"#32770";

class WindowManager {
 public:
  // While a scope is open, destroyed windows stay in memory (unreachable through their
  // handles), so that code still running inside one of their procedures stays valid. Every
  // entry point that holds a Window* across a dispatch opens one.
  class Scope {
   public:
    explicit Scope(WindowManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    WindowManager& manager_;
  };

  // Makes a window of type T (constructed with this manager, its new handle, spec and
  // args), places a child among its parent's children and calls its OnCreate.
  template <typename T, typename... Args>
  T* Create(WindowSpec spec, Args&&... args) {
    const HWND handle = NextHandle();
    auto window = std::make_unique<T>(*this, handle, std::move(spec), std::forward<Args>(args)...);
    T* created = window.get();
    Register(std::move(window));
    created->OnCreate();
    return created;
  }

  // The live window of a handle; null for a destroyed or unknown one.
  Window* Find(HWND handle) const;
  template <typename T>
  T* FindAs(HWND handle) const {
    return dynamic_cast<T*>(Find(handle));
  }

  // SendMessage: the window's procedure (its subclass when it has one), at once; 0 with
  // ERROR_INVALID_WINDOW_HANDLE for an unknown window.
  LRESULT Dispatch(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own procedure, behind any subclass: what the toolkit's class procedure
  // answers.
  LRESULT DispatchToClass(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  // PostMessage, and the message loop's delivery of what was posted, in order.
  bool Post(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  void DeliverPosted();

  // DestroyWindow: WM_DESTROY to the window, then to its children, depth first.
  bool Destroy(HWND handle);
  // EnableWindow, ShowWindow, IsWindowVisible.
  bool Enable(HWND handle, bool enable);
  bool Show(HWND handle, INT command);
  bool IsVisible(HWND handle) const;
  // Visible and enabled, and so is every window it sits in: what a user can reach.
  bool IsReachable(HWND handle) const;

  // SetFocus and GetFocus.
  HWND SetFocus(HWND handle);
  HWND Focus() const { return focus_; }

  // The dialog (or other top window) whose picture shows the window.
  HWND PaintRoot(HWND handle) const;
  void Invalidate(HWND handle);
  // InvalidateRect: adds the area (client coordinates; the whole client area when null) to
  // the window's update area and notes its dialog for drawing.
  bool InvalidateArea(HWND handle, const gfx::Rect* area, bool erase);
  // WM_PAINT to every visible window with an update area, as the message loop sends it
  // when idle.
  void SendPaintMessages();
  // The windows noted as needing drawing, emptied.
  std::vector<HWND> TakeInvalidated();

 private:
  struct PostedMessage {
    HWND handle;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  HWND NextHandle();
  void Register(std::unique_ptr<Window> window);
  void DestroyTree(HWND handle);
  bool HoldsFocus(HWND handle) const;

  std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Window>> destroyed_;
  int depth_ = 0;
  HWND focus_ = nullptr;
  std::deque<PostedMessage> posted_;
  std::unordered_set<HWND> invalidated_;
  ULONG_PTR nextHandle_ = 0x10000;
};

}  // namespace zl::posix::ui
