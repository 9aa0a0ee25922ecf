// The rights records name (GENERIC_ALL, GENERIC_READ, GENERIC_WRITE) of an access entry's
// mask, which holds them as written or as the file rights the system maps them to. Bits
// beyond them are kept, so that a reading shows them.
#pragma once

#include <windows.h>

namespace zl::host {

inline ACCESS_MASK RecordRights(ACCESS_MASK mask) {
  if ((mask & GENERIC_ALL) != 0 || (mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS)
    return GENERIC_ALL | (mask & ~(GENERIC_ALL | FILE_ALL_ACCESS));
  ACCESS_MASK rights = 0;
  ACCESS_MASK covered = 0;
  if ((mask & GENERIC_READ) != 0 || (mask & FILE_GENERIC_READ) == FILE_GENERIC_READ)
    rights |= GENERIC_READ, covered |= GENERIC_READ | FILE_GENERIC_READ;
  if ((mask & GENERIC_WRITE) != 0 || (mask & FILE_GENERIC_WRITE) == FILE_GENERIC_WRITE)
    rights |= GENERIC_WRITE, covered |= GENERIC_WRITE | FILE_GENERIC_WRITE;
  return rights | (mask & ~covered);
}

}  // namespace zl::host
