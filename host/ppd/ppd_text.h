// The display texts of a PPD as the driver shows them, in UTF-16.
#pragma once

#include <string_view>

#include "interface/win_types.h"

namespace zl::host {

// libcups hands a PPD's texts over in UTF-8, converted from the PPD's *LanguageEncoding.
// A PPD that declares UTF-8 but holds ISO-8859-1 bytes still gets readable names: a text
// that is not UTF-8 is read as ISO-8859-1. A text that fills the reader's buffer
// (capacity bytes) may end in a character cut in two; that character is dropped.
WString PpdText(std::string_view utf8, std::size_t capacity);

}  // namespace zl::host
