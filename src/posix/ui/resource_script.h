// The dialog templates, string table, bitmaps and icons of a resource script, read from the
// small, regular subset of the resource-script language that our .rc files keep to (the
// comment at the top of resources/zlui.rc describes it).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix::ui {

// One CONTROL statement. Positions and sizes are dialog units.
struct ControlTemplate {
  WString text;
  INT id = 0;
  WString className;  // as written, e.g. u"Button"
  DWORD style = 0;    // with WS_CHILD | WS_VISIBLE, which the resource compilers add
  INT x = 0;
  INT y = 0;
  INT cx = 0;
  INT cy = 0;
};

struct DialogTemplate {
  UINT id = 0;
  DWORD style = 0;
  WString caption;
  WString fontName;
  WORD fontSize = 0;  // points
  INT x = 0;
  INT y = 0;
  INT cx = 0;
  INT cy = 0;
  std::vector<ControlTemplate> controls;  // template order, which is the tab order
};

struct ResourceScript {
  std::map<UINT, DialogTemplate> dialogs;
  std::map<UINT, WString> strings;
  std::map<UINT, std::string> bitmaps;  // file names as the script gives them
  std::map<UINT, std::string> icons;
};

// Answers the text of a file that #include "name" names; nullopt when there is none.
using IncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

// Reads a script. Anything outside the subset (another statement, an unknown name, id,
// style or control class, a malformed literal, a resource defined twice) is an error:
// nullopt, with "line N: ..." in error.
std::optional<ResourceScript> ParseResourceScript(std::string_view text, const IncludeReader& readInclude,
                                                  std::string* error);

}  // namespace zl::posix::ui
