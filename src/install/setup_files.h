// What a driver host reads from Windows' own files before it installs a driver: the
// version resource of a DLL and the sections of a setup information (INF) file. The
// plug-in never calls these, so they are no port: only the Windows adapter implements them
// (in zlinstall, through the system's version and setup functions).
#pragma once

#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl {

// A DLL's version resource: the fixed numbers and the texts of its first translation.
struct FileVersion {
  DWORD fileVersionHigh = 0, fileVersionLow = 0;  // major << 16 | minor, build << 16 | revision
  DWORD productVersionHigh = 0, productVersionLow = 0;
  WString companyName, fileDescription, fileVersion, productName, productVersion, originalFilename;
};

// Nothing, with the last error set, when the file has no readable version resource.
std::optional<FileVersion> ReadFileVersion(const WCHAR* path);

// One line of an INF section: its key (empty when the line has none) and its fields, with
// the %strings% of the file's [Strings] section put in.
struct InfLine {
  WString key;
  std::vector<WString> fields;
};

enum class InfReading { kRead, kNoSection, kUnreadable };

// Reads the lines of section from the INF file path (a Windows NT style INF); on
// kUnreadable, errorLine is the line the setup functions stopped at (0 when unknown).
InfReading ReadInfSection(const WCHAR* path, const WCHAR* section, std::vector<InfLine>* lines, UINT* errorLine);

}  // namespace zl
