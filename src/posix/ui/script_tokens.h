// Splitting one line of a resource script into words, string literals and the bars that
// join style names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl::posix::ui {

struct ScriptToken {
  enum class Kind { kWord, kString, kBar };
  Kind kind = Kind::kWord;
  std::string text;  // a word, or a string literal's UTF-8 text with its escapes resolved
};

// Tokens are separated by blanks and commas. String literals know the escapes \n, \r, \t,
// \\ and "" (a double quote); any other backslash sequence or an unterminated literal is
// an error (nullopt, with the reason in error).
std::optional<std::vector<ScriptToken>> TokenizeScriptLine(std::string_view line, std::string* error);

}  // namespace zl::posix::ui
