#include "posix/posix_profile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "posix/atomic_file.h"
#include "posix/file_security.h"
#include "posix/last_error.h"
#include "posix/native_path.h"
#include "posix/profile_integer.h"

namespace zl::posix {
namespace {

// The size of the buffer through which an integer's text is read.
constexpr DWORD kIntegerTextCapacity = 30;

DWORD CopyOut(WStringView text, WCHAR* out, DWORD capacity) {
  const auto count = static_cast<DWORD>(std::min<std::size_t>(text.size(), capacity - 1));
  std::copy_n(text.data(), count, out);
  out[count] = 0;
  return count;
}

// The default is cut to the capacity first and then loses its trailing blanks, as the
// system does by ending the copied string early.
DWORD CopyDefault(const WCHAR* fallback, WCHAR* out, DWORD capacity) {
  WStringView text = fallback != nullptr ? WStringView(fallback) : WStringView();
  text = text.substr(0, capacity - 1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return CopyOut(text, out, capacity);
}

// Copies names as a list: each name followed by a NUL, and one more NUL at the end.
// Answers the units copied without that last NUL. A list that does not fit is cut in
// the middle of a name, ends in two NULs and answers capacity - 2, as the system does;
// the system also treats a list that would fill the buffer exactly as one that does not
// fit.
DWORD CopyList(const std::vector<WStringView>& names, WCHAR* out, DWORD capacity) {
  std::size_t pos = 0;
  for (WStringView name : names) {
    const std::size_t room = capacity - 1 - pos;  // for the name and its NUL
    if (name.size() + 1 >= room) {
      if (capacity < 2) break;
      pos += CopyOut(name, out + pos, static_cast<DWORD>(room));
      out[pos + 1] = 0;
      return static_cast<DWORD>(pos);
    }
    pos += CopyOut(name, out + pos, static_cast<DWORD>(room)) + 1;
  }
  out[pos] = 0;
  return static_cast<DWORD>(pos);
}

bool Fail(DWORD error) {
  SetLastError(error);
  return false;
}

}  // namespace

DWORD PosixProfile::ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out,
                               DWORD capacity, const WCHAR* file) {
  if (capacity == 0) return 0;
  if (out == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (file == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return CopyDefault(fallback, out, capacity);
  }

  const std::lock_guard lock(mutex_);
  std::string path;
  const IniFile& held = OpenFile(file, path);
  if (held.readError != 0) {
    SetLastError(WindowsErrorFromErrno(held.readError));
    if (section == nullptr) return CopyList({}, out, capacity);
    return CopyDefault(fallback, out, capacity);
  }
  const IniText& text = held.text;
  if (section == nullptr) return CopyList(text.SectionNames(), out, capacity);
  if (key == nullptr) {
    const std::vector<WStringView> keys = text.KeyNames(TrimBlanks(section));
    if (!keys.empty()) return CopyList(keys, out, capacity);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return CopyDefault(fallback, out, capacity);
  }
  const std::optional<WStringView> value = text.Find(TrimBlanks(section), TrimBlanks(key));
  if (!value) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return CopyDefault(fallback, out, capacity);
  }
  return CopyOut(*value, out, capacity);
}

UINT PosixProfile::ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) {
  WCHAR text[kIntegerTextCapacity];
  const DWORD length = ReadString(section, key, u"", text, kIntegerTextCapacity, file);
  if (length == 0) return static_cast<UINT>(fallback);
  return ParseProfileInteger(WStringView(text, length));
}

bool PosixProfile::WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) {
  if (section == nullptr || file == nullptr || *file == 0) return Fail(ERROR_INVALID_PARAMETER);
  const WStringView sectionName = TrimBlanks(section);
  const WStringView keyName = key != nullptr ? TrimBlanks(key) : WStringView();
  if (!IsValidSectionName(sectionName) || !IsValidKeyName(keyName)) return Fail(ERROR_INVALID_PARAMETER);
  // Giving a key the value it has changes nothing, though a file that may not be written
  // still refuses it.
  return Edit(file, key != nullptr && value != nullptr, [&](IniText& text) {
    if (key == nullptr) return text.RemoveSection(sectionName);
    if (value == nullptr) return text.RemoveKey(sectionName, keyName);
    return text.Set(sectionName, keyName, value);
  });
}

bool PosixProfile::WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) {
  if (entries == nullptr) return WriteString(section, nullptr, nullptr, file);
  if (section == nullptr || file == nullptr || *file == 0) return Fail(ERROR_INVALID_PARAMETER);
  const WStringView sectionName = TrimBlanks(section);
  if (!IsValidSectionName(sectionName)) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<IniText::Entry> pairs;
  for (WStringView entry(entries); !entry.empty(); entry = WStringView(entry.data() + entry.size() + 1)) {
    const std::size_t equals = entry.find(u'=');
    if (equals == WStringView::npos) continue;
    const WStringView key = TrimBlanks(entry.substr(0, equals));
    if (!IsValidKeyName(key)) return Fail(ERROR_INVALID_PARAMETER);
    WStringView value = entry.substr(equals + 1);
    while (!value.empty() && (value.front() == u' ' || value.front() == u'\t')) value.remove_prefix(1);
    pairs.emplace_back(key, value);
  }
  // Like a key given the value it has, a section given the entries it has is left alone.
  return Edit(file, true, [&](IniText& text) { return text.ReplaceSection(sectionName, pairs); });
}

bool PosixProfile::Edit(const WCHAR* file, bool setsValues, const std::function<bool(IniText&)>& edit) {
  const std::lock_guard lock(mutex_);
  std::string path;
  IniFile& held = OpenFile(file, path);
  if (held.readError != 0 && held.readError != ENOENT) return Fail(WindowsErrorFromErrno(held.readError));
  // A read-only file is not written, whatever its folder allows; nor is a file whose access
  // entries do not let the process's user write it.
  const FileSecurity security = held.readError == 0 ? files_.Security(path) : FileSecurity{};
  if (!ProcessMayReplace(security)) return Fail(ERROR_ACCESS_DENIED);

  // Deleting what is not there leaves the file alone (or absent).
  const bool changed = edit(held.text);
  if (const int error = !changed && setsValues && held.readError == 0 ? files_.MayReplace(path) : 0; error != 0)
    return Fail(WindowsErrorFromErrno(error));
  if (!changed) return true;
  std::string bytes = held.text.Bytes();
  FileChanges::Watched watched;
  const auto watchNewFile = [&](const std::string& temporary) { watched = files_.Watch(temporary); };
  if (const int error = ReplaceFileAtomically(path, bytes, watchNewFile); error != 0) {
    files_.Forget(path);
    return Fail(error == ENOENT ? ERROR_PATH_NOT_FOUND : WindowsErrorFromErrno(error));
  }
  files_.Written(path, std::move(bytes), watched);
  return true;
}

IniFile& PosixProfile::OpenFile(const WCHAR* file, std::string& path) {
  path = FilePath(file);
  IniFile& held = files_.Open(path);
  if (held.readError != ENOENT) return held;
  std::string found = FoundIgnoringCase(path);
  if (found == path) return held;
  path = std::move(found);
  return files_.Open(path);
}

std::string PosixProfile::FilePath(const WCHAR* file) const {
  std::string path = SlashedPath(file);
  const std::string folder = windowsDirectory_ ? windowsDirectory_() : std::string();
  if (folder.empty() || path.empty() || path.find('/') != std::string::npos) return path;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder + "/" + path;
}

}  // namespace zl::posix
