// "Static": text labels (left- or right-aligned) and icons.
#pragma once

#include "posix/ui/window.h"

namespace zl::posix::ui {

class StaticControl final : public Window {
 public:
  using Window::Window;

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool IsIcon() const;
  HICON Icon() const { return icon_; }

 private:
  HICON icon_ = nullptr;
};

}  // namespace zl::posix::ui
