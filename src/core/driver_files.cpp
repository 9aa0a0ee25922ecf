#include "core/driver_files.h"

#include <optional>
#include <vector>

#include "core/wide_text.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl {
namespace {

WCHAR capabilityFile[kPathUnits];
WCHAR helpFile[kPathUnits];
constexpr std::size_t kHelpNameUnits = 260;

bool HasExtension(WStringView name, WStringView extension) {
  return name.size() >= 4 && EqualsIgnoringAsciiCase(name.substr(name.size() - 4), extension);
}

bool IsConfigIni(const WString& path) {
  WCHAR marker[2] = {};
  Profile().ReadString(u"OEMFiles", u"OEMConfigFile1", u"", marker, 2, path.c_str());
  return marker[0] != 0;
}

// The dependent files as the spooler lists them, as far as they fit the work buffer: each
// name takes its length plus a terminator, and the list's own terminator one more. A name
// that would be cut is left out with everything after it.
std::vector<WString> DependentFilesWithinWorkBuffer(HANDLE printer) {
  std::vector<WString> kept;
  const auto files = Spooler().DependentFiles(printer);
  if (!files) return kept;
  std::size_t used = 1;
  for (const WString& file : *files) {
    if (file.empty()) break;
    used += file.size() + 1;
    if (used > kDependentListUnits) break;
    kept.push_back(file);
  }
  return kept;
}

}  // namespace

const WCHAR* CapabilityFilePath() { return capabilityFile; }

const WCHAR* HelpFilePath() { return helpFile; }

void BuildHelpFilePath(const WCHAR* configIni) {
  WCHAR name[kHelpNameUnits] = {};
  // Without a ConfigIni there is no name to read; an empty name still gives the folder.
  if (configIni != nullptr && configIni[0] != 0)
    Profile().ReadString(u"DependentFiles", u"HELP", u"", name, kHelpNameUnits, configIni);
  helpFile[0] = 0;
  DWORD size = sizeof helpFile;
  BuildFolderPath(helpFile, &size, name);
}

BOOL FindDriverFiles(HANDLE printer, WCHAR* configIni) {
  capabilityFile[0] = 0;
  BOOL found = FALSE;
  for (const WString& name : DependentFilesWithinWorkBuffer(printer)) {
    if (HasExtension(name, u".ini")) {
      // A path too long for the caller's buffer would name another file; it is not copied.
      if (IsConfigIni(name) && configIni != nullptr) CopyIfFits(configIni, kConfigIniUnits, name);
      found = TRUE;
    }
    if (HasExtension(name, u".cap")) {
      CopyIfFits(capabilityFile, kPathUnits, name);
      found = TRUE;
    }
  }
  return found;
}

WString DriverFolder(HANDLE printer) {
  WCHAR configIni[kConfigIniUnits] = {};
  if (!FindDriverFiles(printer, configIni) || configIni[0] == 0) return {};
  const WString path = configIni;
  const std::size_t separator = path.find_last_of(u"\\/");
  return separator == WString::npos ? WString() : path.substr(0, separator + 1);
}

WString ModelSectionName(HANDLE printer) {
  if (capabilityFile[0] == 0) return {};
  const auto model = Spooler().DriverName(printer);
  if (!model) return {};
  // One unit more than a section name may have, to tell a name that was cut from one that
  // fits: a cut name would select some other model's section.
  WCHAR section[kModelSectionUnits + 1];
  const DWORD length =
      Profile().ReadString(u"Capability", model->c_str(), u"", section, kModelSectionUnits + 1, capabilityFile);
  if (length >= kModelSectionUnits) return {};
  return section;
}

void ReadModelString(HANDLE printer, const WCHAR* key, WCHAR* out, DWORD capacity) {
  if (out == nullptr || capacity == 0) return;
  out[0] = 0;
  const WString section = ModelSectionName(printer);
  if (section.empty()) return;
  Profile().ReadString(section.c_str(), key, u"", out, capacity, capabilityFile);
}

UINT ReadModelInt(HANDLE printer, const WCHAR* key) {
  const WString section = ModelSectionName(printer);
  if (section.empty()) return 0;
  return Profile().ReadInt(section.c_str(), key, 0, capabilityFile);
}

BOOL BuildFolderPath(WCHAR* buffer, DWORD* size, const WCHAR* name) {
  if (buffer == nullptr || size == nullptr) return FALSE;
  const std::size_t capacity = *size / sizeof(WCHAR);
  const auto directory = Spooler().DriverDirectory(kDriverEnvironment, static_cast<DWORD>(capacity));
  if (!directory) return FALSE;

  WString path = *directory + u"\\3";
  if (!CopyIfFits(buffer, capacity, path)) CopyIfFits(buffer, capacity, *directory);
  const WStringView fileName = name == nullptr ? WStringView() : WStringView(name);
  path += u"\\";
  path += fileName;
  const bool fits = CopyIfFits(buffer, capacity, path);
  *size = static_cast<DWORD>(BoundedLength(buffer, capacity) * sizeof(WCHAR));
  return fits ? TRUE : FALSE;
}

}  // namespace zl
