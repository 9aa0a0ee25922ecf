// A window of the headless toolkit: a dialog, a property sheet or a control. Its state is
// what Windows keeps for a window (class, style, id, text, position, parent, children);
// Receive is its window procedure.
#pragma once

#include <vector>

#include "interface/win_types.h"
#include "interface/window_messages.h"
#include "posix/ui/gfx/geometry.h"

namespace zl::posix::ui {

class WindowManager;

struct WindowSpec {
  HWND parent = nullptr;  // the parent of a child window, the owner of a pop-up
  WString className;
  DWORD style = 0;
  DWORD exStyle = 0;
  INT id = 0;
  WString text;
  gfx::Rect rect;  // in the parent's client area; on the screen for a pop-up
};

class Window {
 public:
  Window(WindowManager& manager, HWND handle, WindowSpec spec);
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window procedure. The base answers what DefWindowProc answers for the messages
  // the toolkit models: text, context help passed on to the parent, and WM_PAINT, which
  // validates the update area.
  virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  // Called once the window is registered and placed among its parent's children.
  virtual void OnCreate() {}

  HWND Handle() const { return handle_; }
  HWND ParentHandle() const { return parent_; }
  bool IsChild() const;
  const WString& ClassName() const { return className_; }
  bool IsClass(WStringView name) const;
  INT Id() const { return id_; }
  void SetId(INT id) { id_ = id; }
  DWORD Style() const { return style_; }
  void SetStyle(DWORD style) { style_ = style; }
  DWORD ExStyle() const { return exStyle_; }
  void SetExStyle(DWORD style) { exStyle_ = style; }
  bool Enabled() const;
  bool VisibleFlag() const;
  const WString& Text() const { return text_; }
  const gfx::Rect& Rect() const { return rect_; }
  void SetRect(const gfx::Rect& rect) { rect_ = rect; }
  LONG_PTR UserData() const { return userData_; }
  void SetUserData(LONG_PTR value) { userData_ = value; }
  bool InputMethodDetached() const { return inputMethodDetached_; }
  void DetachInputMethod() { inputMethodDetached_ = true; }

  // The procedure a subclass put in front of Receive (GWLP_WNDPROC); null when none.
  WNDPROC Subclass() const { return subclass_; }
  void SetSubclass(WNDPROC procedure) { subclass_ = procedure; }

  // The part of the client area waiting for WM_PAINT (empty when none), and whether its
  // background is to be erased first. Validate marks it all drawn.
  const gfx::Rect& UpdateArea() const { return updateArea_; }
  bool EraseRequested() const { return eraseRequested_; }
  void AddUpdateArea(const gfx::Rect& area, bool erase);
  void Validate();

  // Children in z-order, which for a dialog is template order.
  const std::vector<HWND>& Children() const { return children_; }
  void AddChild(HWND child) { children_.push_back(child); }
  void RemoveChild(HWND child);

  bool Destroyed() const { return destroyed_; }
  void MarkDestroyed() { destroyed_ = true; }

 protected:
  WindowManager& Manager() const { return manager_; }
  // Replaces the text; answers whether it changed.
  bool StoreText(WStringView text);
  // WM_COMMAND to the parent with this window's id and handle.
  LRESULT NotifyCommand(WORD code);
  // WM_NOTIFY to the parent; fills in the header's sender.
  LRESULT NotifyParent(NMHDR& header);
  // Asks for the window to be drawn again.
  void Invalidate();

 private:
  WindowManager& manager_;
  HWND handle_;
  HWND parent_;
  WString className_;
  DWORD style_;
  DWORD exStyle_;
  INT id_;
  WString text_;
  gfx::Rect rect_;
  LONG_PTR userData_ = 0;
  bool inputMethodDetached_ = false;
  WNDPROC subclass_ = nullptr;
  gfx::Rect updateArea_;
  bool eraseRequested_ = false;
  bool destroyed_ = false;
  std::vector<HWND> children_;
};

// The text of a WM_GETTEXT answer: copies at most capacity - 1 units and a terminator into
// buffer; answers the units copied.
LRESULT CopyText(WStringView text, WPARAM capacity, LPARAM buffer);

}  // namespace zl::posix::ui
