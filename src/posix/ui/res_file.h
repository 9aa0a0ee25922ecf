// The entries of a compiled resource file (.res), as the resource compiler writes them and
// the linker puts them into a module: per resource a header (sizes, type, name, memory
// flags, language) and its data, each aligned to four bytes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "posix/ui/byte_reader.h"

namespace zl::posix::ui {

// The numbered resource types the toolkit reads.
inline constexpr WORD kResourceIcon = 3;
inline constexpr WORD kResourceBitmap = 2;
inline constexpr WORD kResourceDialog = 5;
inline constexpr WORD kResourceString = 6;
inline constexpr WORD kResourceGroupIcon = 14;

struct ResourceEntry {
  NameOrNumber type;
  NameOrNumber name;
  std::span<const BYTE> data;  // inside the bytes given to ReadResFile
};

// Every resource of the file, in file order, without the empty entry that opens it.
// Throws ResourceFormatError when a header or its data does not fit the file.
std::vector<ResourceEntry> ReadResFile(std::span<const BYTE> bytes, const std::string& fileName);

}  // namespace zl::posix::ui
