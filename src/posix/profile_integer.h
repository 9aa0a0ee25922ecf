// The integer value of a private-profile string.
#pragma once

#include "interface/win_types.h"

namespace zl::posix {

// Converts text as the Windows integer conversion does with base 0: leading blanks, an
// optional '+' or '-', then decimal digits, or after a "0x", "0o" or "0b" prefix (lower
// case only: "0X1A" is 0) hexadecimal, octal or binary digits. Conversion stops at the
// first unit that is not a digit of the base; text without such digits gives 0. The value
// wraps around modulo 2^32, and a '-' negates it modulo 2^32.
UINT ParseProfileInteger(WStringView text);

}  // namespace zl::posix
