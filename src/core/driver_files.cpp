#include "core/driver_files.h"

#include <optional>
#include <vector>

#include "core/module_state.h"
#include "core/plain_file_name.h"
#include "core/wide_text.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl {
namespace {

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

// The capability file of this printer's own driver, found as FindDriverFiles finds it: the
// keys of a model are never read from the file of another driver searched for since.
WString CapabilityFileOf(HANDLE printer) {
  WString found;
  for (const WString& name : DependentFilesWithinWorkBuffer(printer))
    if (HasExtension(name, u".cap") && name.size() < kPathUnits) found = name;
  return found;
}

struct Model {
  WString capabilityFile;
  WString section;  // empty when the driver, the file or the entry is missing
};

Model ModelOf(HANDLE printer) {
  Model model{CapabilityFileOf(printer), {}};
  if (model.capabilityFile.empty()) return model;
  const auto driver = Spooler().DriverName(printer);
  if (!driver) return model;
  // One unit more than a section name may have, to tell a name that was cut from one that
  // fits: a cut name would select some other model's section.
  WCHAR section[kModelSectionUnits + 1];
  const DWORD length = Profile().ReadString(u"Capability", driver->c_str(), u"", section, kModelSectionUnits + 1,
                                            model.capabilityFile.c_str());
  if (length < kModelSectionUnits) model.section = section;
  return model;
}

}  // namespace

const WCHAR* CapabilityFilePath() { return Module().capabilityFile; }

const WCHAR* HelpFilePath() { return Module().helpFile; }

void BuildHelpFilePath(const WCHAR* configIni) {
  WCHAR name[kHelpNameUnits] = {};
  // Without a ConfigIni there is no name to read; an empty name still gives the folder.
  if (configIni != nullptr && configIni[0] != 0)
    Profile().ReadString(u"DependentFiles", u"HELP", u"", name, kHelpNameUnits, configIni);
  // Any user may write the ConfigIni, so a name that is not a help file's in the driver
  // folder reads as missing: WinHelp is never sent elsewhere.
  if (!IsHelpFileName(name)) name[0] = 0;
  WCHAR(&helpFile)[kPathUnits] = Module().helpFile;
  helpFile[0] = 0;
  DWORD size = sizeof helpFile;
  BuildFolderPath(helpFile, &size, name);
}

WCHAR* CopyHelpFilePath(HANDLE heap) {
  auto* copy = static_cast<WCHAR*>(Heap().Allocate(heap, sizeof(ModuleState::helpFile)));
  if (copy != nullptr) CopyTruncated(copy, kPathUnits, Module().helpFile);
  return copy;
}

BOOL FindDriverFiles(HANDLE printer, WCHAR* configIni) {
  WCHAR(&capabilityFile)[kPathUnits] = Module().capabilityFile;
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

WString ModelSectionName(HANDLE printer) { return ModelOf(printer).section; }

void ReadModelString(HANDLE printer, const WCHAR* key, WCHAR* out, DWORD capacity) {
  if (out == nullptr || capacity == 0) return;
  out[0] = 0;
  const Model model = ModelOf(printer);
  if (model.section.empty()) return;
  Profile().ReadString(model.section.c_str(), key, u"", out, capacity, model.capabilityFile.c_str());
}

UINT ReadModelInt(HANDLE printer, const WCHAR* key) {
  const Model model = ModelOf(printer);
  if (model.section.empty()) return 0;
  return Profile().ReadInt(model.section.c_str(), key, 0, model.capabilityFile.c_str());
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

WString DriverFolderFile(const WCHAR* name, std::size_t capacity) {
  if (name == nullptr || !IsPlainFileName(name) || capacity == 0) return {};
  std::vector<WCHAR> buffer(capacity, 0);
  DWORD size = static_cast<DWORD>(capacity * sizeof(WCHAR));
  if (!BuildFolderPath(buffer.data(), &size, name)) return {};
  const WString path = buffer.data();
  const WStringView folder = WStringView(path).substr(0, path.size() - WStringView(name).size());
  return PathInFolder(folder, name) ? path : WString();
}

}  // namespace zl
