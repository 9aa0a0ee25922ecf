// What the overlay definition dialog's edits keep of typed or pasted text.
#pragma once

#include "core/text_filter.h"

namespace zl {

// A custom page list keeps numbers of one to four digits without a leading zero, joined by
// at most one '-' per comma-separated item; a '-' or ',' only follows a digit. So the text
// is always of the form N, N-N and comma-separated sequences of these, a trailing '-' or
// ',' allowed.
FilteredText FilterCustomPages(WStringView text);

// A form name keeps printable ASCII other than the characters PostScript treats as
// delimiters and the backslash: no blanks, control or non-ASCII characters.
FilteredText FilterFormName(WStringView text);

}  // namespace zl
