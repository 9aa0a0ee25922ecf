#include "json_text.h"

#include <cstdio>

namespace zl::host {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // Read as unsigned, since a negative char from a UTF-8 sequence would pass for a control
  // character below.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace zl::host
