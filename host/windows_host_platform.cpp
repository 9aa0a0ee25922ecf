#include "host_platform.h"

#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "common/utf8.h"

namespace zl::host {

// Wine's own ntdll exports its version; the system's does not.
std::string HostPlatform() {
  const ::HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const bool wine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  return wine ? (sizeof(void*) == 8 ? "wine x64" : "wine x86") : "windows";
}

namespace {

// The files a driver lists: its driver, data, configuration and help files and its
// dependent files.
std::vector<std::wstring> DriverFiles(const DRIVER_INFO_3W& driver) {
  std::vector<std::wstring> files;
  for (const wchar_t* file : {driver.pDriverPath, driver.pDataFile, driver.pConfigFile, driver.pHelpFile})
    if (file != nullptr && *file != 0) files.emplace_back(file);
  for (const wchar_t* file = driver.pDependentFiles; file != nullptr && *file != 0; file += wcslen(file) + 1)
    files.emplace_back(file);
  return files;
}

std::wstring FolderOf(const std::wstring& file) { return file.substr(0, file.find_last_of(L"\\/") + 1); }

}  // namespace

void ForgetPrinter(const std::string& printerName) {
  const WString name = FromUtf8(printerName);
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ::HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(name.c_str())), &printer, &access)) return;
  ::DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  const bool known = needed != 0 && GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed);
  DeletePrinter(printer);
  ClosePrinter(printer);
  if (!known) return;
  const auto& driver = *reinterpret_cast<const DRIVER_INFO_3W*>(buffer.data());
  const std::vector<std::wstring> files = DriverFiles(driver);
  // The driver goes with the files no other driver uses, so that a scenario's driver never
  // finds a file an earlier one installed. Wine keeps them all, where Windows deletes them.
  DeletePrinterDriverExW(nullptr, nullptr, driver.pName, DPD_DELETE_ALL_FILES, 0);
  if (HostPlatform().rfind("wine", 0) == 0)
    for (const std::wstring& file : files) DeleteFileW(file.c_str());
  // What the network library's stand-in keeps beside it, and the driver's settings in the
  // Windows directory.
  if (!files.empty())
    for (const wchar_t* kept : {L"zlnetext.sim", L"zlnetext.calls", L"zlnetext-result.ini"})
      DeleteFileW((FolderOf(files.front()) + kept).c_str());
  wchar_t windows[MAX_PATH] = {};
  if (GetWindowsDirectoryW(windows, MAX_PATH) != 0)
    DeleteFileW((std::wstring(windows) + L"\\" + driver.pName + L".ini").c_str());
}

std::filesystem::path WindowsFolder(const std::filesystem::path&) {
  wchar_t windows[MAX_PATH] = {};
  if (GetWindowsDirectoryW(windows, MAX_PATH) == 0) return {};
  return std::filesystem::path(windows);
}

// The system's own code page is the one there is.
void CheckPlatformSettings() {}

}  // namespace zl::host
