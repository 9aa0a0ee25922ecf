// Dialog templates as the resource compiler stores them (DLGTEMPLATE or DLGTEMPLATEEX,
// each followed by its items), read into what the toolkit builds a dialog from.
#pragma once

#include <span>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix::ui {

// One control. Positions and sizes are dialog units.
struct ControlTemplate {
  WString text;  // empty when the template gives a resource number instead
  INT id = 0;
  // As stored (the resource compiler writes names in capitals, and classes match without
  // regard to case), or the name of a predefined class stored as its number: u"Button".
  WString className;
  DWORD style = 0;
  INT x = 0;
  INT y = 0;
  INT cx = 0;
  INT cy = 0;
};

struct DialogTemplate {
  UINT id = 0;
  DWORD style = 0;
  WString caption;
  WString fontName;   // with DS_SETFONT only
  WORD fontSize = 0;  // points
  INT x = 0;
  INT y = 0;
  INT cx = 0;
  INT cy = 0;
  std::vector<ControlTemplate> controls;  // template order, which is the tab order
};

// Reads the template of dialog id. Throws ResourceFormatError when a field lies past the
// data or a control names a predefined class by an unknown number.
DialogTemplate ReadDialogTemplate(UINT id, std::span<const BYTE> data);

}  // namespace zl::posix::ui
