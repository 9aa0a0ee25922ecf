// The ANSI code page of the stand-ins: the one code page in which the INI stand-in reads
// and writes files without a byte-order mark, the system port converts, the
// network-extension library passes printer names and paths, and the host writes the
// library's simulation file. It is 936, Simplified Chinese, as on the plug-in's users'
// systems, unless the environment variable ZL_ANSI_CODE_PAGE names 1252 (Western).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl::posix {

inline constexpr const char* kAnsiCodePageVariable = "ZL_ANSI_CODE_PAGE";

// The code page ZL_ANSI_CODE_PAGE names, 936 when it is unset or empty; nothing when it
// names one the stand-ins do not have.
std::optional<unsigned> ConfiguredAnsiCodePage();

// The code page in use: the configured one, or 936 when the setting is not one we have.
// It is read once, at the first use.
unsigned AnsiCodePage();

// As WideCharToMultiByte with CP_ACP and no flags: a character the code page lacks
// becomes '?' (a surrogate pair, one character, one '?').
std::string ToAnsi(WStringView text, unsigned codePage = AnsiCodePage());

// As MultiByteToWideChar with CP_ACP and no flags. In code page 936 a lead byte whose
// second byte makes no character, or that ends the text, becomes one '?' for both bytes;
// 0x80 is the euro sign and 0xFF U+F8F5. Windows-1252 maps its five undefined bytes to the
// control characters of the same value, so that every byte survives a round trip.
WString FromAnsi(std::string_view bytes, unsigned codePage = AnsiCodePage());

}  // namespace zl::posix
