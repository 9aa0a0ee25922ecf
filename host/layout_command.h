// zlhost layout: where each dialog template's controls land once the template is made into
// a dialog, in pixels and back in the dialog's own units. The Linux build measures the
// headless toolkit's dialogs, the Windows build real ones, so the two reports can be
// compared although the two sides' dialog fonts, and so their pixels, differ.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "driver_session.h"
#include "interface/win_types.h"
#include "options.h"

namespace zl::host {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ControlLayout {
  int id = 0;
  std::string className;
  PixelRect pixels;  // in the dialog's client area
};

struct DialogLayout {
  UINT templateId = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  // The pixels of 4 horizontal and 8 vertical dialog units, as MapDialogRect answers them.
  int baseX = 0;
  int baseY = 0;
  std::vector<ControlLayout> controls;  // in creation order
};

// Makes each template of the module (all its dialog templates when ids is empty) into a
// hidden dialog with a procedure that does nothing, and measures it. Each side's own file
// (headless_layout.cpp, windows_layout.cpp).
std::vector<DialogLayout> MeasureDialogs(const WString& modulePath, const std::vector<UINT>& ids);
// The client size, base units and direct children of a dialog that is open, such as a page
// of the property sheet (each side's file, as above). The template id is left 0.
DialogLayout MeasureOpenDialog(HWND dialog);

// zlhost layout [--module plugin|support] [TEMPLATE...]
int LayoutCommand(const Options& options, std::ostream& out);

// zlhost layout --sheet: the document properties of the printer opened in the platform's
// property sheet (the headless toolkit's, or the system's under Windows), and for each page
// the plug-in added its client size and every control's rectangle as the sheet shows them.
// A control that reaches past its page is cut off for the user: it is named CLIPPED, and
// the command then exits 1.
int SheetLayoutCommand(const DriverSessionRequest& request, std::ostream& out);

}  // namespace zl::host
