// The string table as the resource compiler stores it: blocks of 16 strings, block n
// holding strings 16 * (n - 1) to 16 * n - 1, each a length and that many UTF-16 units.
#pragma once

#include <map>
#include <span>

#include "interface/win_types.h"
#include "posix/ui/byte_reader.h"

namespace zl::posix::ui {

// Adds the block's non-empty strings to strings (an empty one is a string not defined).
// Throws ResourceFormatError when the block's name is not a number from 1 to 4096, a
// string runs past the data or is already in strings.
void ReadStringBlock(const NameOrNumber& name, std::span<const BYTE> data, std::map<UINT, WString>& strings);

}  // namespace zl::posix::ui
