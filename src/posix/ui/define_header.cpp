/*
 * Reads names and numbers from a C header made up of plain #define lines, stopping at the first
 * line that fits no accepted form. ReadDefines strips the comments, splits each line into words
 * and decides by the directive and the word count. Conditionals are skipped without being
 * evaluated, so defines inside them count too. A failure leaves the names already read in the
 * table.
 */
#include "posix/ui/define_header.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace zl::posix::ui {
namespace {

// The header's text with its comments replaced by blanks (line breaks kept).
std::string WithoutComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inBlock = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (inBlock) {
      if (text.compare(i, 2, "*/") == 0) {
        inBlock = false;
        ++i;
      } else if (text[i] == '\n') {
        // Keeps the line numbers in error messages matching the header.
        out += '\n';
      }
    } else if (text.compare(i, 2, "/*") == 0) {
      inBlock = true;
      ++i;
    } else if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<long> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, hex ? 16 : 10);
  // Signs, suffixes and expressions fail here: 12L stops at the L, and -5 holds a non-digit.
  if (*end != '\0' || (!hex && text.find_first_not_of("0123456789") != std::string::npos)) return std::nullopt;
  return value;
}

}  // namespace

bool ReadDefines(std::string_view header, DefineTable& names, std::string* error) {
  std::istringstream lines(WithoutComments(header));
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    const std::string& directive = parts[0];
    const bool conditional = (directive == "#ifndef" || directive == "#ifdef") && parts.size() == 2;
    if (conditional || (directive == "#endif" && parts.size() == 1)) continue;
    if (directive == "#define" && parts.size() == 2) continue;  // a guard
    if (directive == "#define" && parts.size() == 3) {
      const auto value = ParseNumber(parts[2]);
      if (!value) {
        *error = "line " + std::to_string(lineNumber) + ": " + parts[1] + " is not defined as a number";
        return false;
      }
      // emplace keeps an existing value, so a repeated name passes only when the numbers agree, as
      // 16 and 0x10 do.
      const auto [it, added] = names.emplace(parts[1], *value);
      if (!added && it->second != *value) {
        *error = "line " + std::to_string(lineNumber) + ": " + parts[1] + " is defined again with another number";
        return false;
      }
      continue;
    }
    *error = "line " + std::to_string(lineNumber) + ": not a plain #define: " + line;
    return false;
  }
  return true;
}

}  // namespace zl::posix::ui
