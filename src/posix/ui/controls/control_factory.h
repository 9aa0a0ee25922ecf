// Makes the control a dialog template's CONTROL statement asks for.
#pragma once

#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

// The control of spec.className (a class the resource reader accepts); null for another.
// A bordered control gets the sunken client edge that dialogs give their controls.
Window* CreateControl(WindowManager& manager, WindowSpec spec);

}  // namespace zl::posix::ui
