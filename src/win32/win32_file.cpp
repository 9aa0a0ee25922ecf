#include "win32/win32_file.h"

#include <atomic>
#include <string>

#include "win32/windows_api.h"

namespace zl::win32 {
namespace {

bool WriteAll(HANDLE file, const BYTE* bytes, DWORD size) {
  while (size != 0) {
    ::DWORD written = 0;
    if (!WriteFile(file, bytes, size, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// A new file beside path, named after it, the process and a counter.
HANDLE CreateTemporaryBeside(const WCHAR* path, std::wstring& temporary) {
  static std::atomic<unsigned> counter{0};
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = reinterpret_cast<const wchar_t*>(path);
    temporary += L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(counter++);
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// The new file takes the place of the one at path. An existing file is replaced with
// ReplaceFileW, which gives the new file the old one's access entries; its attributes
// (hidden, system, archive …) are set again afterwards, as not every system carries them
// over. A rename would leave the folder's inherited entries and the temporary file's
// attributes.
bool TakePlace(const wchar_t* temporary, const wchar_t* path) {
  const ::DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  if (!::ReplaceFileW(path, temporary, nullptr, 0, nullptr, nullptr)) return false;
  if (GetFileAttributesW(path) != attributes) SetFileAttributesW(path, attributes);
  return true;
}

}  // namespace

bool Win32File::ReplaceFile(const WCHAR* path, const void* bytes, DWORD size) {
  if (path == nullptr || *path == 0 || (bytes == nullptr && size != 0)) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::wstring temporary;
  HANDLE file = CreateTemporaryBeside(path, temporary);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, static_cast<const BYTE*>(bytes), size) && FlushFileBuffers(file);
  DWORD error = ok ? ERROR_SUCCESS : GetLastError();
  if (!CloseHandle(file) && ok) {
    ok = false;
    error = GetLastError();
  }
  if (ok && !TakePlace(temporary.c_str(), reinterpret_cast<const wchar_t*>(path))) {
    ok = false;
    error = GetLastError();
  }
  if (!ok) {
    DeleteFileW(temporary.c_str());
    ::SetLastError(error);
  }
  return ok;
}

}  // namespace zl::win32

namespace zl::win32 {

bool Win32File::MoveOver(const WCHAR* from, const WCHAR* to) {
  return MoveFileExW(ApiText(from), ApiText(to), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool Win32File::RemoveFile(const WCHAR* path) { return DeleteFileW(ApiText(path)) != FALSE; }

DWORD Win32File::GetAttributes(const WCHAR* path) { return GetFileAttributesW(ApiText(path)); }

bool Win32File::SetAttributes(const WCHAR* path, DWORD attributes) {
  return SetFileAttributesW(ApiText(path), attributes) != FALSE;
}

}  // namespace zl::win32
