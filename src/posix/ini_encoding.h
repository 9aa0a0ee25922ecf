// The encodings of private-profile files on disk.
#pragma once

#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl::posix {

enum class IniEncoding {
  kAnsi,         // no byte-order mark: the ANSI code page (ansi_code_page.h)
  kUtf8WithBom,  // EF BB BF
  kUtf16Le,      // FF FE, then little-endian units
  kUtf16Be,      // FE FF, then big-endian units
};

struct DecodedIni {
  WString text;
  IniEncoding encoding;
};

// Decodes a file's bytes. A byte-order mark decides the encoding; without one the file is
// in the ANSI code page, as the system's profile functions read it (UTF-8 bytes without a
// mark are read as that code page's characters too). Losses, as on the system: a UTF-16
// file's odd last byte is dropped, the ill-formed bytes of a file marked as UTF-8 become
// U+FFFD, and bytes the code page makes no character of become '?'.
DecodedIni DecodeIni(std::string_view bytes);

// A file's bytes are the byte-order mark of its encoding (none for the ANSI code page),
// then its text encoded. In the ANSI code page a character the code page lacks becomes
// '?', as the system's conversion does. Text cut after line breaks encodes piece by piece
// to the same bytes as whole.
std::string_view ByteOrderMark(IniEncoding encoding);
std::string EncodeIniText(WStringView text, IniEncoding encoding);
// Bytes after the byte-order mark decoded as DecodeIni does.
WString DecodeIniText(std::string_view bytes, IniEncoding encoding);

}  // namespace zl::posix
