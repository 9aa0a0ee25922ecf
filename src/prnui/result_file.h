// The network-extension library's result file: an INI file with a section named after the
// printer, and what its values select in the driver's installable-option items.
#pragma once

#include <optional>

#include "docui/item_sync.h"

namespace zl {

// The values of the printer's section.
struct PrinterReport {
  UINT installed = 0;        // bits 0-3 trays, 4 multi-purpose feeder, 5 duplex (set: none), 6 finisher
  UINT memoryMegabytes = 0;  // "Random Access Memory"
  UINT hardDisk = 0;         // zero: none
  UINT punchType = 0;        // zero: none
};

// The path the library wrote into its buffer of size bytes; nothing when no terminator
// ends it within the buffer.
std::optional<WString> ResultFilePath(const char* buffer, std::size_t size);

// The printer's section of the result file; nothing when the file, the section or its
// "Installed" key is missing, so that a report that never came is not read as all zeros.
std::optional<PrinterReport> ReadPrinterReport(const WCHAR* path, const WCHAR* printerName);

// The selections the report gives the tagged items, in the order of the tags 3, 5, 6, 7,
// 8, 9 and 10. The memory item keeps its selection when none of its options matches.
InstalledOptionValues SelectionsFromReport(const PrinterReport& report, const OEMCUIPPARAM& param);

}  // namespace zl
