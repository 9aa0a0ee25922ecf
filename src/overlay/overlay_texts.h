// The Overlay page's and the overlay definition dialog's texts from the plug-in's string
// table.
#pragma once

#include "interface/win_types.h"

namespace zl {

// A string of the plug-in's string table; empty when it is missing.
WString PluginText(UINT id);

// The name of a page mode ("all pages" … "custom"); the first mode's for one out of range.
WString PageModeName(WORD pageMode);

// A string whose one "%d" is replaced by value.
WString PluginTextWithNumber(UINT id, int value);

}  // namespace zl
