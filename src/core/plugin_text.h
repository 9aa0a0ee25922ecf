// Texts of the plug-in's own string table.
#pragma once

#include "interface/win_types.h"

namespace zl {

// A string of the plug-in's string table (up to 299 units); empty when it is missing.
WString PluginText(UINT id);

// A string whose one "%d" is replaced by value.
WString PluginTextWithNumber(UINT id, int value);

}  // namespace zl
