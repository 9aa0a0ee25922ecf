#include "posix/posix_spooler.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "interface/com.h"
#include "posix/file_security.h"
#include "posix/last_error.h"
#include "posix/native_path.h"

namespace zl::posix {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kHandleMagic = 0x5A4C5052;  // "ZLPR"

// Store files are small; their values never come near this.
constexpr DWORD kValueCapacity = 4096;

bool HasControlCharacter(WStringView name) {
  return std::any_of(name.begin(), name.end(), [](WCHAR unit) { return unit < 0x20 || unit == 0x7F; });
}

// The spooler's rules for names: printer names are not empty, at most 220 units long and
// hold no '\' or ','; driver names name a registry key, so they are not empty, at most
// 255 units long and hold no '\'. Neither holds control characters.
constexpr std::size_t kMaxPrinterName = 220;
constexpr std::size_t kMaxDriverName = 255;

bool IsValidPrinterName(WStringView name) {
  return !name.empty() && name.size() <= kMaxPrinterName && name.find_first_of(u"\\,") == WStringView::npos &&
         !HasControlCharacter(name);
}

bool IsValidDriverName(WStringView name) {
  return !name.empty() && name.size() <= kMaxDriverName && name.find(u'\\') == WStringView::npos &&
         !HasControlCharacter(name);
}

// A name as a file name: case folded (names compare without case) and with the
// characters a path cannot hold escaped.
std::string NameToFileName(WStringView name) {
  std::string out;
  for (char c : ToUtf8(name)) {
    if (c == '%' || c == '/' || c == '\\') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> EnvironmentFolder(WStringView environment) {
  if (environment == u"Windows NT x86") return "W32X86";
  if (environment == u"Windows x64") return "x64";
  return std::nullopt;
}

std::string ToHex(const std::vector<BYTE>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (BYTE b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::optional<std::vector<BYTE>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::vector<BYTE> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<BYTE>(high * 16 + low));
  }
  return bytes;
}

// The copy takes the place of an installed file by renaming, never by writing into it: a
// library of the driver's that a process has loaded keeps the content it was loaded from,
// as the spooler keeps a file that is in use.
bool CopyInto(const WString& source, const fs::path& folder) {
  if (source.empty()) return true;
  std::error_code error;
  const fs::path from = NativePath(source.c_str());
  const fs::path target = folder / from.filename();
  fs::path copy = target;
  copy += ".installing";
  fs::copy_file(from, copy, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(copy, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    SetLastError(error.value() == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
  }
  return !error;
}

WString FileNameOf(const WString& path) {
  return path.empty() ? WString() : FromUtf8(fs::path(NativePath(path.c_str())).filename().string());
}

}  // namespace

struct PosixSpooler::OpenedPrinter {
  std::uint32_t magic = kHandleMagic;
  std::string file;
  WString name;
  DWORD access = 0;
};

PosixSpooler::OpenedPrinter* PosixSpooler::Opened(HANDLE printer) {
  auto* opened = static_cast<OpenedPrinter*>(printer);
  if (opened == nullptr || opened->magic != kHandleMagic) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return opened;
}

WString PosixSpooler::ReadValue(const std::string& file, const WCHAR* section, const WCHAR* key) const {
  WCHAR buffer[kValueCapacity];
  const WString path = FromUtf8(file);
  records_.ReadString(section, key, u"", buffer, kValueCapacity, path.c_str());
  return buffer;
}

bool PosixSpooler::WriteValue(const std::string& file, const WCHAR* section, const WCHAR* key, const WString& value) {
  const WString path = FromUtf8(file);
  return records_.WriteString(section, key, value.c_str(), path.c_str());
}

// Names are kept in quotes, which reading removes, so that the blanks a name begins or ends
// with survive: the spooler keeps names exactly as given.
bool PosixSpooler::WriteName(const std::string& file, const WCHAR* section, const WCHAR* key, WStringView name) {
  return WriteValue(file, section, key, u'"' + WString(name) + u'"');
}

std::string PosixSpooler::PrinterFile(WStringView printerName) const {
  return root_ + "/printers/" + NameToFileName(printerName) + ".printer";
}

std::optional<std::string> PosixSpooler::DriverDirectoryPath(WStringView environment) const {
  const auto folder = EnvironmentFolder(environment);
  if (root_.empty() || !folder) return std::nullopt;
  return root_ + "/drivers/" + *folder;
}

HANDLE PosixSpooler::OpenPrinter(const WCHAR* name, DWORD access) {
  if (root_.empty() || name == nullptr || *name == 0) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  const std::string file = PrinterFile(name);
  if (::access(file.c_str(), R_OK) != 0) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  const bool wantsAdministration = (access & ~PRINTER_ACCESS_USE & 0xFFFF) != 0;
  // Administering a printer is for administrators.
  if (wantsAdministration && (ProcessUser() != ProcessAccount::kAdministrator || ::access(file.c_str(), W_OK) != 0)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return new OpenedPrinter{kHandleMagic, file, ReadValue(file, u"Printer", u"Name"), access};
}

bool PosixSpooler::ClosePrinter(HANDLE printer) {
  OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return false;
  opened->magic = 0;
  delete opened;
  return true;
}

std::optional<WString> PosixSpooler::DriverName(HANDLE printer) {
  const OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return std::nullopt;
  WString driver = ReadValue(opened->file, u"Printer", u"Driver");
  if (driver.empty()) {
    SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
    return std::nullopt;
  }
  return driver;
}

std::optional<std::string> PosixSpooler::DriverFile(const OpenedPrinter& printer) const {
  const WString environment = ReadValue(printer.file, u"Printer", u"Environment");
  const WString driver = ReadValue(printer.file, u"Printer", u"Driver");
  const auto directory = DriverDirectoryPath(environment.empty() ? WString(kDriverEnvironment) : environment);
  if (!directory || driver.empty()) return std::nullopt;
  return *directory + "/3/" + NameToFileName(driver) + ".driver";
}

std::optional<std::vector<WString>> PosixSpooler::DependentFiles(HANDLE printer) {
  const OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return std::nullopt;
  const auto driverFile = DriverFile(*opened);
  if (!driverFile || ::access(driverFile->c_str(), R_OK) != 0) {
    SetLastError(ERROR_UNKNOWN_PRINTER_DRIVER);
    return std::nullopt;
  }
  const std::string folder = fs::path(*driverFile).parent_path().string();
  std::vector<WString> files;
  for (int i = 1;; ++i) {
    const WString key = FromUtf8("DependentFile" + std::to_string(i));
    const WString name = ReadValue(*driverFile, u"Driver", key.c_str());
    if (name.empty()) break;
    files.push_back(FromUtf8(folder + "/") + name);
  }
  return files;
}

std::optional<WString> PosixSpooler::DriverDirectory(const WCHAR* environment, DWORD capacityUnits) {
  const auto directory = DriverDirectoryPath(environment == nullptr ? kDriverEnvironment : environment);
  if (!directory) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return std::nullopt;
  }
  WString path = FromUtf8(*directory);
  if (path.size() + 1 > capacityUnits) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return std::nullopt;
  }
  return path;
}

DWORD PosixSpooler::GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) {
  const OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return ERROR_INVALID_HANDLE;
  if (name == nullptr) return ERROR_INVALID_PARAMETER;
  const std::string stored = ToUtf8(ReadValue(opened->file, u"PrinterData", name));
  const std::size_t colon = stored.find(':');
  if (colon == std::string::npos) return ERROR_FILE_NOT_FOUND;
  auto bytes = FromHex(std::string_view(stored).substr(colon + 1));
  if (!bytes) return ERROR_FILE_NOT_FOUND;
  value.type = static_cast<DWORD>(std::strtoul(stored.substr(0, colon).c_str(), nullptr, 10));
  value.bytes = std::move(*bytes);
  return ERROR_SUCCESS;
}

DWORD PosixSpooler::SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) {
  const OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return ERROR_INVALID_HANDLE;
  if (name == nullptr || *name == 0) return ERROR_INVALID_PARAMETER;
  if ((opened->access & ~PRINTER_ACCESS_USE & 0xFFFF) == 0) return ERROR_ACCESS_DENIED;
  const WString stored = FromUtf8(std::to_string(value.type) + ":" + ToHex(value.bytes));
  if (!WriteValue(opened->file, u"PrinterData", name, stored)) return LastError();
  return ERROR_SUCCESS;
}

bool PosixSpooler::AddPrinterDriver(const DriverInstall& driver) {
  const WString environment = driver.environment.empty() ? WString(kDriverEnvironment) : driver.environment;
  const auto directory = DriverDirectoryPath(environment);
  if (!directory || !IsValidDriverName(driver.name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const fs::path folder = fs::path(*directory) / "3";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  for (const WString* file : {&driver.driverFile, &driver.configFile, &driver.dataFile, &driver.helpFile})
    if (!CopyInto(*file, folder)) return false;
  for (const WString& file : driver.dependentFiles)
    if (!CopyInto(file, folder)) return false;

  // A driver installed again replaces its whole record, as the spooler does: a file the
  // new installation no longer lists is no longer one of the driver's files.
  const std::string record = (folder / (NameToFileName(driver.name) + ".driver")).string();
  records_.WriteString(u"Driver", nullptr, nullptr, FromUtf8(record).c_str());
  bool written = WriteName(record, u"Driver", u"Name", driver.name) &&
                 WriteValue(record, u"Driver", u"DriverFile", FileNameOf(driver.driverFile)) &&
                 WriteValue(record, u"Driver", u"ConfigFile", FileNameOf(driver.configFile)) &&
                 WriteValue(record, u"Driver", u"DataFile", FileNameOf(driver.dataFile)) &&
                 WriteValue(record, u"Driver", u"HelpFile", FileNameOf(driver.helpFile));
  for (std::size_t i = 0; written && i < driver.dependentFiles.size(); ++i) {
    const WString key = FromUtf8("DependentFile" + std::to_string(i + 1));
    written = WriteValue(record, u"Driver", key.c_str(), FileNameOf(driver.dependentFiles[i]));
  }
  return written;
}

bool PosixSpooler::AddPrinter(const WCHAR* printerName, const WCHAR* driverName) {
  if (root_.empty() || printerName == nullptr || driverName == nullptr || !IsValidDriverName(driverName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (!IsValidPrinterName(printerName)) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return false;
  }
  std::error_code error;
  fs::create_directories(root_ + "/printers", error);
  const std::string file = PrinterFile(printerName);
  return !error && WriteName(file, u"Printer", u"Name", printerName) &&
         WriteName(file, u"Printer", u"Driver", driverName) &&
         WriteValue(file, u"Printer", u"Environment", kDriverEnvironment);
}

std::optional<DWORD> PosixSpooler::PrinterAttributes(HANDLE printer) {
  const OpenedPrinter* opened = Opened(printer);
  if (opened == nullptr) return std::nullopt;
  const WString path = FromUtf8(opened->file);
  return static_cast<DWORD>(records_.ReadInt(u"Printer", u"Attributes", 0, path.c_str()));
}

bool PosixSpooler::SetAttributes(const WCHAR* printerName, DWORD attributes) {
  const std::string file = PrinterFile(printerName);
  if (root_.empty() || ::access(file.c_str(), W_OK) != 0) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return false;
  }
  const std::string number = std::to_string(attributes);
  return WriteValue(file, u"Printer", u"Attributes", WString(number.begin(), number.end()));
}

}  // namespace zl::posix
