// The POSIX stand-in for the Windows private-profile functions: a real INI reader and
// writer over the files that the paths name (see ini_text.h for the format it reads).
//
// Paths go through NativePath. Files are read in UTF-8 or UTF-16 LE or BE with its
// byte-order mark, or else in the ANSI code page; a write keeps the file's encoding and
// line-break style, creates new files in the ANSI code page with CR LF, and replaces the
// file atomically. Each file is parsed once and kept until it changes on disk
// (ini_file_cache.h); calls from several threads take turns. Failures set the thread's
// last error (last_error.h).
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/profile_port.h"
#include "posix/ini_file_cache.h"

namespace zl::posix {

class PosixProfile final : public ProfilePort {
 public:
  // Besides the port's contract: leading and trailing blanks of section and key names are
  // ignored. A null section lists the file's section names, a null key the keys of the
  // section (or gives the default when it has none), each name followed by a NUL and the
  // list by one more. The default loses its trailing blanks after being cut to capacity.
  // Whenever the default is returned the last error says why: ERROR_FILE_NOT_FOUND when
  // the file, section or key is missing; ERROR_INVALID_PARAMETER for a null file name;
  // else the error of reading the file, such as ERROR_ACCESS_DENIED. A null out copies
  // nothing and returns 0.
  DWORD ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out, DWORD capacity,
                   const WCHAR* file) override;

  // The value is read through a buffer of 30 units, as on Windows, so that only its first
  // 29 units count. A missing or empty value gives the fallback as an unsigned number.
  UINT ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) override;

  // Besides the port's contract: a null key deletes the first section of that name, and a
  // null value the first matching key; deleting what does not exist succeeds and leaves the
  // file as it is (or absent). Only the first line of a value is written. Errors:
  // ERROR_INVALID_PARAMETER for a null section, a null or empty file name, or a name the
  // file could not give back (ini_text.h); ERROR_PATH_NOT_FOUND when the folder is
  // missing; ERROR_ACCESS_DENIED when the file cannot be read or the folder not written.
  bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) override;

  // Besides the port's contract: keys lose their surrounding blanks and values their leading
  // ones, and every later section of that name loses the lines after its header (the first
  // keeps its place). The errors are WriteString's; a key the file could not give back
  // fails the whole call and writes nothing.
  bool WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) override;

  // A file named without a folder lies in the Windows directory, as the Windows functions
  // place it; this gives that folder (empty: the name is used as it is).
  void UseWindowsDirectory(std::function<std::string()> folder) { windowsDirectory_ = std::move(folder); }

 private:
  // The path of a file the plug-in names, as it names it (see NativePath).
  std::string FilePath(const WCHAR* file) const;
  // The file at FilePath, or where nothing is there, at the path whose names differ from it
  // only in case (NativePath's lookup, made only when needed); path becomes the path used.
  IniFile& OpenFile(const WCHAR* file, std::string& path);
  // Applies edit to the file's text and writes the file when it changed. An edit that sets
  // values still fails, unchanged, on a file that may not be written.
  bool Edit(const WCHAR* file, bool setsValues, const std::function<bool(IniText&)>& edit);

  std::mutex mutex_;  // guards files_
  IniFileCache files_;
  std::function<std::string()> windowsDirectory_;
};

}  // namespace zl::posix
