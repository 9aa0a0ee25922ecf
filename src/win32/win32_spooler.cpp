/*
 * Queries printers, their drivers and their stored data, mostly in two calls: one to learn the
 * size in bytes, one to fill a buffer of that size. The records hold pointers into their own
 * buffer, so texts are copied out before it is released. A handle from OpenPrinter belongs to the
 * caller until ClosePrinter.
 */
#include "win32/win32_spooler.h"

#include <cstdint>
#include <cwchar>
#include <utility>

#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

// Most printer data values are small; larger ones are read again at their size.
constexpr std::size_t kFirstDataBytes = 256;

// Driver information for the machine's own environment at a level: the size query, then a
// zero-filled buffer of that size. operator new aligns the buffer for the records the
// spooler writes at its start.
std::optional<std::vector<BYTE>> DriverInfo(HANDLE printer, DWORD level) {
  ::DWORD needed = 0;
  // This call is expected to fail for lack of a buffer; any other error ends the query.
  if (GetPrinterDriverW(printer, nullptr, level, nullptr, 0, &needed) == FALSE &&
      GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    return std::nullopt;
  std::vector<BYTE> buffer(needed, 0);
  // If the information has outgrown the buffer since the size query, this fails and the caller
  // gets nullopt; there is no second attempt.
  if (GetPrinterDriverW(printer, nullptr, level, buffer.data(), needed, &needed) == FALSE) return std::nullopt;
  return buffer;
}

}  // namespace

HANDLE Win32Spooler::OpenPrinter(const WCHAR* name, DWORD access) {
  if (name == nullptr || *name == 0) {
    ::SetLastError(ERROR_INVALID_PRINTER_NAME);
    return nullptr;
  }
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
  ::HANDLE printer = nullptr;
  if (OpenPrinterW(ApiText(name), &printer, &defaults) == FALSE) return nullptr;
  return printer;
}

bool Win32Spooler::ClosePrinter(HANDLE printer) { return ::ClosePrinter(printer) != FALSE; }

std::optional<WString> Win32Spooler::DriverName(HANDLE printer) {
  const auto info = DriverInfo(printer, 1);
  if (!info) return std::nullopt;
  // pName points into info's buffer, so the text is copied before info goes out of scope.
  return FromApi(reinterpret_cast<const DRIVER_INFO_1W*>(info->data())->pName);
}

std::optional<std::vector<WString>> Win32Spooler::DependentFiles(HANDLE printer) {
  const auto info = DriverInfo(printer, 3);
  if (!info) return std::nullopt;
  std::vector<WString> files;
  // A list of texts, each with its terminator, closed by an empty text.
  const wchar_t* file = reinterpret_cast<const DRIVER_INFO_3W*>(info->data())->pDependentFiles;
  // Each step skips one text and its terminator: after a.dll it moves 5 + 1 units. A null list
  // gives an empty vector, which differs from the nullopt of a failed query.
  for (; file != nullptr && *file != 0; file += std::wcslen(file) + 1) files.push_back(FromApi(file));
  return files;
}

std::optional<WString> Win32Spooler::DriverDirectory(const WCHAR* environment, DWORD capacityUnits) {
  ::DWORD needed = 0;
  if (GetPrinterDriverDirectoryW(nullptr, ApiText(environment), 1, nullptr, 0, &needed) == FALSE &&
      GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    return std::nullopt;
  // The system counts bytes and the caller units: a capacity of 260 allows 520 bytes, terminator
  // included. The product is taken in 64 bits so that a large capacity cannot wrap.
  if (needed > std::uint64_t{capacityUnits} * sizeof(WCHAR)) {
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return std::nullopt;
  }
  // The extra unit keeps the text terminated and covers an odd byte count: 100 bytes give 51
  // units.
  std::vector<wchar_t> directory(needed / sizeof(wchar_t) + 1, L'\0');
  if (GetPrinterDriverDirectoryW(nullptr, ApiText(environment), 1, reinterpret_cast<BYTE*>(directory.data()), needed,
                                 &needed) == FALSE)
    return std::nullopt;
  return FromApi(directory.data());
}

DWORD Win32Spooler::GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) {
  if (name == nullptr) return ERROR_INVALID_PARAMETER;
  ::DWORD type = 0;
  ::DWORD needed = 0;
  std::vector<BYTE> bytes(kFirstDataBytes);
  auto read = [&] {
    return GetPrinterDataW(printer, ApiText(name), &type, bytes.data(), static_cast<::DWORD>(bytes.size()), &needed);
  };
  ::DWORD status = read();
  // A value that grows again before the second read is reported as ERROR_MORE_DATA.
  if (status == ERROR_MORE_DATA && needed > bytes.size()) {
    // The lambda holds bytes by reference, so the second read sees the new address and size.
    bytes.resize(needed);
    status = read();
  }
  if (status != ERROR_SUCCESS) return status;
  // Cuts the buffer to the bytes really stored: a 4-byte value leaves 4 of the first 256. The
  // caller's value is changed only after a successful read.
  bytes.resize(needed);
  value.type = type;
  value.bytes = std::move(bytes);
  return ERROR_SUCCESS;
}

DWORD Win32Spooler::SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) {
  // The size is passed as a DWORD, so a larger value is refused rather than cut.
  if (name == nullptr || value.bytes.size() > MAXDWORD) return ERROR_INVALID_PARAMETER;
  return SetPrinterDataW(printer, ApiText(name), value.type, const_cast<BYTE*>(value.bytes.data()),
                         static_cast<::DWORD>(value.bytes.size()));
}

std::optional<DWORD> Win32Spooler::PrinterAttributes(HANDLE printer) {
  ::DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  // The result of the size query is not tested; a failure that leaves needed at 0 is caught here,
  // as is a size too small for the fixed record.
  if (needed < sizeof(PRINTER_INFO_2W)) return std::nullopt;
  std::vector<BYTE> buffer(needed, 0);
  if (GetPrinterW(printer, 2, buffer.data(), needed, &needed) == FALSE) return std::nullopt;
  return reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->Attributes;
}

}  // namespace zl::win32
