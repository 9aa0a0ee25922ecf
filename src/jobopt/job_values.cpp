/*
 * Holds the character tests that the edit filters and the validity checks share, so text that has
 * passed its filter can fail the matching check only by its length.
 */
#include "jobopt/job_values.h"

#include <algorithm>

namespace zl {
namespace {

bool IsJobNameCharacter(WCHAR c) { return c >= 0x20 && c <= 0x7E && c != u'"'; }
bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

}  // namespace

FilteredText FilterJobName(WStringView text) { return KeepOnly(text, IsJobNameCharacter); }

FilteredText FilterDigits(WStringView text) { return KeepOnly(text, IsDigit); }

bool IsValidPin(WStringView pin) { return pin.size() == kPinDigits && std::all_of(pin.begin(), pin.end(), IsDigit); }

bool IsValidJobName(WStringView name) {
  return !name.empty() && name.size() <= kJobNameCharacters &&
         std::all_of(name.begin(), name.end(), IsJobNameCharacter);
}

bool HeldJobReady(const PrivateDevmode& record) {
  // An empty stored name still passes when the per-job request is set, but the PIN is required
  // either way.
  return IsValidPin(StoredText(record.jobPin)) &&
         (IsValidJobName(StoredText(record.jobName)) || record.requestJobName != 0);
}

}  // namespace zl
