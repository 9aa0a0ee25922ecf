// Bounded UTF-16 text in fixed buffers, as the stored records and the Windows calls hold it.
#pragma once

#include "interface/win_types.h"

namespace zl {

// Length of a null-terminated text, never looking past capacity units.
std::size_t BoundedLength(const WCHAR* text, std::size_t capacity);

// Copies text with its terminator into a buffer of capacity units when it fits; otherwise
// leaves the buffer untouched and answers false.
bool CopyIfFits(WCHAR* buffer, std::size_t capacity, WStringView text);

// Copies as much of text as fits, always terminated (nothing is written when capacity is 0).
void CopyTruncated(WCHAR* buffer, std::size_t capacity, WStringView text);

// At most units units of text, cut on a whole character: a surrogate pair is kept whole or
// left out, never split, and a high surrogate left alone at the end goes too.
WStringView WholeCharacters(WStringView text, std::size_t units);

// ASCII-only case folding, enough for file extensions and registry-style names.
bool EqualsIgnoringAsciiCase(WStringView a, WStringView b);

}  // namespace zl
