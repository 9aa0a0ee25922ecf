// Text helpers of the tests: UTF-8 and UTF-16 conversions and test-case names.
#pragma once

#include <string>

#include "interface/win_types.h"

namespace zl::testing {

WString W(const std::string& utf8);
std::string U8(WStringView text);
// A test-case name made of a description: letters and digits, the rest as underscores.
std::string CaseName(std::string description);

}  // namespace zl::testing
