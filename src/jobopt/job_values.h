// The rules of the job values the Job Options page and its dialogs keep: what their edits
// let through, and when a stored job name and PIN are good enough for a held job.
#pragma once

#include "core/text_filter.h"
#include "interface/private_devmode.h"

namespace zl {

inline constexpr std::size_t kJobNameCharacters = 16;
inline constexpr std::size_t kPinDigits = 4;

// A job name keeps printable ASCII (U+0020..U+007E) other than the double quote, which
// would end the name in the job's PostScript comments.
FilteredText FilterJobName(WStringView text);
// A PIN, the copies and the zoom keep decimal digits only.
FilteredText FilterDigits(WStringView text);

bool IsValidPin(WStringView pin);       // exactly four digits
bool IsValidJobName(WStringView name);  // one to sixteen characters a job name keeps

// A text field of the private DEVMODE read up to its terminator, but never past its last
// unit but one, whatever a stored record holds.
template <std::size_t Units>
WString StoredText(const WCHAR (&field)[Units]) {
  std::size_t length = 0;
  while (length + 1 < Units && field[length] != 0) ++length;
  return WString(field, length);
}

// Whether a held job (proof and print, secure print, store to hard disk) can go with what
// the record holds: a valid PIN, and a valid job name or the request for one per job.
bool HeldJobReady(const PrivateDevmode& record);

}  // namespace zl
