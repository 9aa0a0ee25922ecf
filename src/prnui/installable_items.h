// The driver's installable-option items in the printer properties: the tags that tell
// detection which item is which, and their help topics in the plug-in's help file.
#pragma once

#include "prnui/printer_context.h"

namespace zl {

// The plug-in's own push-button item.
inline constexpr BYTE kDetectItemTag = 2;
// The driver's memory item, whose options detection matches by their names.
inline constexpr BYTE kMemoryItemTag = 7;

// Collapses the driver's installable-options header, and tags each installable-option item
// of a known PPD keyword, pointing its help at the plug-in's help file through the
// printer's OIEXT (made here, kept in the context).
void ScanInstallableItems(PrinterContext& context);

}  // namespace zl
