// The encodings of private-profile files on disk.
#pragma once

#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl::posix {

enum class IniEncoding {
  kUtf8,         // no byte-order mark
  kUtf8WithBom,  // EF BB BF
  kUtf16Le,      // FF FE, then little-endian units
  kUtf16Be,      // FE FF, then big-endian units
  kAnsi,         // the ANSI code page, Windows-1252
};

struct DecodedIni {
  WString text;
  IniEncoding encoding;
};

// Decodes a file's bytes. A byte-order mark decides the encoding; without one, well-formed
// UTF-8 is UTF-8 and anything else is Windows-1252 (a UTF-16 file needs its mark). The
// text encodes back to the very same bytes, so lines that an edit does not touch stay byte
// for byte as they were. The losses: a UTF-16 file's odd last byte is dropped, and the
// ill-formed bytes of a file marked as UTF-8 become U+FFFD.
DecodedIni DecodeIni(std::string_view bytes);

// Encodes text, with the byte-order mark of its encoding. In Windows-1252 a character the
// code page lacks becomes '?', as the system's conversion does.
std::string EncodeIni(WStringView text, IniEncoding encoding);

}  // namespace zl::posix
