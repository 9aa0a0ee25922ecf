// Pictures of what the user sees: a snapshot of a page or dialog, and the scenario
// expectation on what an owner-drawn control shows (which bitmap of the plug-in's resources
// was drawn into it). The headless toolkit paints them on Linux; on Windows they are
// captured from the real windows.
#pragma once

#include <string>

#include "interface/win_types.h"

namespace zl::host {

// Saves the page or dialog as the user sees it now as a PNG file; answers the transcript's
// line ("snapshot: FILE (W x H pixels)"), or throws a HostError.
std::string SaveSnapshot(HWND window, const std::string& file);

// Whether the control of the page or dialog shows the bitmap bitmapId of module, drawn
// whole inside the control's two-pixel frame, as the pages draw their previews. The page
// is painted first, so its procedure draws what it draws now. Answers the transcript's
// line, or throws a std::runtime_error "expected …, found …".
std::string CheckControlShowsBitmap(HWND window, INT controlId, HMODULE module, UINT bitmapId);

// Whether the icon control of the page or dialog shows the icon iconId of module (the
// shared icon the system loads for it). Answers the transcript's line, or throws a
// std::runtime_error "expected …, found …".
std::string CheckControlShowsIcon(HWND window, INT controlId, HMODULE module, UINT iconId);

}  // namespace zl::host
