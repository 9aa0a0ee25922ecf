// The plug-in's callback for the printer properties: detection when the push-button item is
// pressed, its state while the port cannot be queried, and its value at apply.
#pragma once

#include "interface/oemui.h"

namespace zl {

// The printer-data value that keeps the push-button item's selection.
inline constexpr const WCHAR* kDetectItemValueName = u"OEMUI_VALUE";

LONG ZL_STDCALL PrinterOptionCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param);

}  // namespace zl
