// The Colour page's "other" dialog: always the printer's halftone screens, black overprint
// and separation printing. It changes only the wanted selections of the document context,
// and only at OK.
#pragma once

#include "interface/win_types.h"

namespace zl {

INT_PTR ZL_STDCALL ColourOtherProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zl
