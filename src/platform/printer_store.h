// Where the spooler keeps its printers. On Windows that is the system's own spooler and
// nothing needs choosing; the POSIX stand-in keeps them in a folder (the printer store).
#pragma once

#include <string>

namespace zl {

// Makes the spooler use the printer store in folder (UTF-8 path), creating it if needed.
// Answers false where the platform's spooler has no choosable store.
bool UsePrinterStore(const std::string& folder);

// True where UsePrinterStore selects a store of our own.
bool HasPrinterStore();

}  // namespace zl
