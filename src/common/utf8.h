// UTF-8 and UTF-16 conversions; unpaired surrogates and invalid bytes become U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "interface/win_types.h"

namespace zl {

std::string ToUtf8(WStringView text);
WString FromUtf8(std::string_view text);

}  // namespace zl
