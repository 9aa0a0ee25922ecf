// What the preview drawing needs from a bitmap resource (a packed DIB): its size and the
// colours of its colour table, read without trusting a field.
#pragma once

#include <optional>
#include <vector>

#include "interface/win_types.h"
#include "platform/drawing_port.h"

namespace zl {

struct DibLayout {
  LONG width = 0;
  LONG height = 0;  // rows, whichever way they are stored
  std::vector<UiPaletteEntry> colours;
};

// The layout of a packed DIB: a BITMAPINFOHEADER (or a longer one) and its colour table,
// which holds biClrUsed entries, or 2 to the power biBitCount when biClrUsed is 0, and
// none above 8 bits per pixel. Nullopt for anything shorter than it says, a table of more
// than 256 entries, or no pixels.
std::optional<DibLayout> ReadDibLayout(const BYTE* dib, DWORD size);

}  // namespace zl
