/*
 * Reads a whole INI file into sections and entries that remember their line numbers. The bytes are
 * brought to UTF-8 first, then split into lines, and each entry is added to the section whose
 * header came last. Lookups walk the vectors in file order and return pointers into them, which
 * hold only while the owning object lives unchanged.
 */
#include "ini_lines.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "common/utf8.h"

namespace zl::host {
namespace {

std::string Trim(const std::string& text) {
  // The end is also trimmed of the carriage return, which std::getline leaves on the lines of a
  // CRLF file.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A UTF-16 little-endian file as UTF-8; other files as they are.
std::string AsUtf8(std::string bytes) {
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xFE)
    return bytes;
  WString text;
  // Starts after the two bytes of the mark and joins pairs low byte first: 41 00 becomes 0x0041,
  // "A". An odd last byte is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
    text.push_back(
        static_cast<WCHAR>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
  return ToUtf8(text);
}

// A value wrapped in matching single or double quotes loses them, as the system reads it.
std::string Unquote(std::string value) {
  // The size test keeps a value that is a single quote character from matching itself. Only the
  // outer pair goes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

const IniEntry* IniSection::Find(const std::string& key) const {
  for (const IniEntry& entry : entries)
    if (SameName(entry.key, key)) return &entry;
  return nullptr;
}

const IniSection* IniLines::Find(const std::string& name) const {
  for (const IniSection& section : sections)
    if (SameName(section.name, name)) return &section;
  return nullptr;
}

std::optional<IniLines> ReadIniLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::istringstream text(AsUtf8({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  IniLines lines;
  int number = 0;
  for (std::string raw; std::getline(text, raw);) {
    // Counted before any line is skipped, so the numbers agree with the file.
    ++number;
    const std::string line = Trim(raw);
    if (!line.empty() && line[0] == '[') {
      const auto close = line.rfind(']');
      // The last bracket closes the name, so "[a]b]" is section "a]b". Without one the line is
      // ignored and the section before it stays current.
      if (close != std::string::npos) lines.sections.push_back({number, Trim(line.substr(1, close - 1)), {}});
      continue;
    }
    const auto equals = line.find('=');
    // The first equals sign divides the line: "a=b=c" is key "a" with value "b=c".
    if (equals == std::string::npos || line[0] == ';' || lines.sections.empty()) continue;
    lines.sections.back().entries.push_back(
        {number, Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1)))});
  }
  return lines;
}

}  // namespace zl::host
