// Private-profile (INI) files, with the semantics of the Windows private-profile functions.
#pragma once

#include "interface/win_types.h"

namespace zl {

class ProfilePort {
 public:
  // Copies the value of [section] key from the file into out (capacity in UTF-16 units,
  // including the terminator), or the default when the file, section or key is missing.
  // A value longer than capacity - 1 is cut. Returns the number of units copied, without
  // the terminator. A capacity of 0 copies nothing and returns 0.
  virtual DWORD ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out, DWORD capacity,
                           const WCHAR* file) = 0;

  // Reads [section] key as an integer: leading blanks, an optional sign, then decimal digits
  // or a 0x (hexadecimal), 0o (octal) or 0b (binary) prefix; reading stops at the first
  // character that is not a digit. A missing or empty value gives the fallback.
  virtual UINT ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) = 0;

  // Sets [section] key to value, creating the file or section as needed; a null value
  // deletes the key. The file is replaced atomically. Returns false on failure (the last
  // error says why).
  virtual bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) = 0;

  // Replaces the keys of [section] with entries, a list of "key=value" strings each ended
  // by a NUL and the list by one more, in one change of the file; the section is created
  // at the end when missing, and strings without '=' are skipped. A null list deletes the
  // section. Returns false on failure (the last error says why), the file then unchanged.
  virtual bool WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) = 0;

 protected:
  ~ProfilePort() = default;
};

}  // namespace zl
