// Texts in the host's JSON reports.
#pragma once

#include <string>

namespace zl::host {

// A UTF-8 text as a JSON string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace zl::host
