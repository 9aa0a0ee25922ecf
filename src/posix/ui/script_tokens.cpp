/*
 * Walks the line with one index that each branch leaves just past what it consumed, so separators
 * vanish and bars, literals and words come out in source order. A helper reads a literal and hands
 * back the position after its closing quote. One bad literal drops the whole line, tokens already
 * read included.
 */
#include "posix/ui/script_tokens.h"

namespace zl::posix::ui {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// Reads the literal starting at line[i] (the opening quote); answers where it ends.
std::optional<std::size_t> ReadLiteral(std::string_view line, std::size_t i, std::string& value, std::string* error) {
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      // A doubled quote is tested before a closing one: the source "a""b" gives a"b.
      if (i + 1 < line.size() && line[i + 1] == '"') {
        value += '"';
        ++i;
        continue;
      }
      return i + 1;
    }
    if (c != '\\') {
      value += c;
      continue;
    }
    // A backslash at the very end reads as '\0' and fails in the default case, so the index stays
    // inside the line.
    const char escape = i + 1 < line.size() ? line[i + 1] : '\0';
    switch (escape) {
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case '\\': value += '\\'; break;
      default:
        *error = std::string("unknown escape \\") + (escape == '\0' ? std::string() : std::string(1, escape)) +
                 " in a string";
        return std::nullopt;
    }
    ++i;
  }
  *error = "unterminated string";
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptToken>> TokenizeScriptLine(std::string_view line, std::string* error) {
  std::vector<ScriptToken> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsSeparator(c)) {
      ++i;
    } else if (c == '|') {
      tokens.push_back({ScriptToken::Kind::kBar, "|"});
      ++i;
    } else if (c == '"') {
      ScriptToken token{ScriptToken::Kind::kString, {}};
      const auto end = ReadLiteral(line, i, token.text, error);
      if (!end) return std::nullopt;
      tokens.push_back(std::move(token));
      i = *end;
    } else {
      // A bar or a quote also ends a word, so A|B gives three tokens without any blanks.
      const std::size_t start = i;
      while (i < line.size() && !IsSeparator(line[i]) && line[i] != '|' && line[i] != '"') ++i;
      tokens.push_back({ScriptToken::Kind::kWord, std::string(line.substr(start, i - start))});
    }
  }
  return tokens;
}

}  // namespace zl::posix::ui
