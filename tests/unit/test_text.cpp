/*
 * Converts test texts between encodings and makes descriptions usable as test-case names.
 */
#include "test_text.h"

#include <cctype>

#include "common/utf8.h"

namespace zl::testing {

WString W(const std::string& utf8) { return FromUtf8(utf8); }
std::string U8(WStringView text) { return ToUtf8(text); }

std::string CaseName(std::string description) {
  // Works bytewise, so a three-byte UTF-8 character becomes three underscores. The cast matters
  // because isalnum is undefined for negative values.
  for (char& c : description) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return description;
}

}  // namespace zl::testing
