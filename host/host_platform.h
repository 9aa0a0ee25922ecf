// Where this host runs, as the scenario runs report it: "linux", "wine x64" or "wine x86"
// (the Windows build under Wine, which answers as Windows but differs in places) or
// "windows".
#pragma once

#include <filesystem>
#include <string>

namespace zl::host {

std::string HostPlatform();

// Removes the printer of this name with its data, so that a scenario starts from a printer of
// its own. Linux: each run's printer store is its own already, so nothing is done; Windows:
// the spooler keeps printers, and what earlier scenarios stored in them, across runs.
void ForgetPrinter(const std::string& printerName);

// The Windows directory, where INI files named without a folder lie: the printer store's
// "windows" folder on Linux, the system's own on Windows.
std::filesystem::path WindowsFolder(const std::filesystem::path& store);

// Refuses, with a HostError naming it, a setting the host's platform cannot run with
// (Linux: an ANSI code page the stand-ins do not have).
void CheckPlatformSettings();

}  // namespace zl::host
