// The scenario expectation on what an owner-drawn control shows: which bitmap of the
// plug-in's resources was drawn into it.
#pragma once

#include <string>

#include "interface/win_types.h"

namespace zl::host {

// Whether the control of the page or dialog shows the bitmap bitmapId of module, drawn
// whole inside the control's two-pixel frame, as the pages draw their previews. The page
// is painted first, so its procedure draws what it draws now. Answers the transcript's
// line, or throws a std::runtime_error "expected …, found …".
std::string CheckControlShowsBitmap(HWND window, INT controlId, HMODULE module, UINT bitmapId);

}  // namespace zl::host
