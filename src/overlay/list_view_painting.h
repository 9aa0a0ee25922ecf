// A list view that redraws the full width of every dirty row: without it, a row whose
// text changed past the last column keeps its old pixels there.
#pragma once

#include "interface/win_types.h"

namespace zl {

// Subclasses the list view. Its previous procedure is kept in the list view's own user
// data, so each list view hands its messages on to its own class, whatever the others
// are. Answers false when the window cannot be subclassed; a second call changes nothing.
bool InstallFullWidthPainting(HWND listView);

}  // namespace zl
