// The printer initialisation event: the printer's "Protocol" value, and the driver's files
// opened to ordinary users as far as each needs (only the configuration INI, which the
// document pages write, is writable to them).
#include <cstring>

#include "core/driver_files.h"
#include "core/wide_text.h"
#include "interface/oemui.h"
#include "platform/platform.h"
#include "prnui/file_rights.h"
#include "prnui/printer_event.h"

namespace zl {
namespace {

constexpr const WCHAR* kProtocolValueName = u"Protocol";
constexpr DWORD kProtocol = 4;
constexpr DWORD kModelValueUnits = 262;

bool ProtocolIsSet(HANDLE printer) {
  PrinterDataValue value;
  if (Spooler().GetPrinterData(printer, kProtocolValueName, value) != ERROR_SUCCESS) return false;
  DWORD number = 0;
  if (value.type != REG_DWORD || value.bytes.size() != sizeof number) return false;
  std::memcpy(&number, value.bytes.data(), sizeof number);
  return number == kProtocol;
}

bool SetProtocol(HANDLE printer) {
  PrinterDataValue value{REG_DWORD, std::vector<BYTE>(sizeof kProtocol)};
  std::memcpy(value.bytes.data(), &kProtocol, sizeof kProtocol);
  return Spooler().SetPrinterData(printer, kProtocolValueName, value) == ERROR_SUCCESS;
}

// The INI becomes writable to the users, and loses its read-only attribute.
void PrepareConfigIni(const WCHAR* configIni) {
  SecureFile(configIni, GENERIC_READ | GENERIC_WRITE);
  const DWORD attributes = Files().GetAttributes(configIni);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    Files().SetAttributes(configIni, attributes & ~FILE_ATTRIBUTE_READONLY);
}

// Two paths of the driver's folder name the same file when their folders and names match
// without regard to case and to the separator used.
bool SameFile(WStringView a, WStringView b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool separators = (a[i] == u'\\' || a[i] == u'/') && (b[i] == u'\\' || b[i] == u'/');
    if (!separators && !EqualsIgnoringAsciiCase(a.substr(i, 1), b.substr(i, 1))) return false;
  }
  return true;
}

// The PPD beside the INI: the INI's file name with its extension replaced; nothing when the
// file name has no extension.
std::optional<WString> PpdBeside(const WCHAR* configIni) {
  const WString path = configIni;
  const std::size_t separator = path.find_last_of(u"\\/");
  const std::size_t name = separator == WString::npos ? 0 : separator + 1;
  const std::size_t dot = path.find_last_of(u'.');
  if (dot == WString::npos || dot < name) return std::nullopt;
  return path.substr(0, dot + 1) + u"PPD";
}

// The colour-settings file the model names, in the driver's folder; only a plain name. A
// model that names the configuration INI itself leaves it writable.
void PrepareColourSettings(HANDLE printer, const WCHAR* configIni) {
  WCHAR name[kModelValueUnits] = {};
  ReadModelString(printer, u"CCMInfoFile", name, kModelValueUnits);
  const WString path = DriverFolderFile(name, kModelValueUnits);
  if (!path.empty() && !SameFile(path, configIni)) SecureFile(path.c_str(), GENERIC_READ);
}

}  // namespace

BOOL PrinterInitEvent(const WCHAR* printerName, INT event, DWORD, LPARAM) {
  if (event != PRINTER_EVENT_INITIALIZE || printerName == nullptr) return FALSE;
  HANDLE printer = Spooler().OpenPrinter(printerName, PRINTER_ALL_ACCESS);
  if (printer == nullptr) return FALSE;
  if (!ProtocolIsSet(printer) && !SetProtocol(printer)) {
    Spooler().ClosePrinter(printer);
    return TRUE;
  }
  WCHAR configIni[kConfigIniUnits] = {};
  if (FindDriverFiles(printer, configIni) && configIni[0] != 0) {
    PrepareConfigIni(configIni);
    // The users only read the PPD and the colour settings.
    if (const std::optional<WString> ppd = PpdBeside(configIni)) SecureFile(ppd->c_str(), GENERIC_READ);
    PrepareColourSettings(printer, configIni);
  }
  Spooler().ClosePrinter(printer);
  return FALSE;
}

}  // namespace zl
