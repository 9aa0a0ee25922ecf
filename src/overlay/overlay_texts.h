// The Overlay page's and the overlay definition dialog's texts from the plug-in's string
// table.
#pragma once

#include "core/plugin_text.h"

namespace zl {

// The name of a page mode ("all pages" … "custom"); the first mode's for one out of range.
WString PageModeName(WORD pageMode);

}  // namespace zl
