#include "posix/ini_text.h"

#include "posix/case_fold.h"

namespace zl::posix {
namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

bool HasLineBreak(WStringView text) { return text.find_first_of(u"\r\n") != WStringView::npos; }

struct Line {
  std::size_t begin;  // first unit
  std::size_t end;    // end of the content, before the line break
  std::size_t next;   // first unit of the next line; the text's size after the last line
};

Line LineAt(WStringView text, std::size_t begin) {
  const std::size_t lf = text.find(u'\n', begin);
  if (lf == WStringView::npos) return {begin, text.size(), text.size()};
  const std::size_t end = lf > begin && text[lf - 1] == u'\r' ? lf - 1 : lf;
  return {begin, end, lf + 1};
}

enum class LineKind { kSection, kEntry, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  WStringView name;            // the section name or the key
  std::size_t valueBegin = 0;  // entries: the first unit after '=' and the blanks after it
};

ParsedLine ParseLine(WStringView text, const Line& line) {
  std::size_t start = line.begin;
  while (start < line.end && IsBlank(text[start])) ++start;
  const WStringView content = text.substr(start, line.end - start);
  if (content.empty() || content.front() == u';') return {};
  if (content.front() == u'[') {
    const std::size_t close = content.find(u']');
    if (close == WStringView::npos) return {};
    return {LineKind::kSection, TrimBlanks(content.substr(1, close - 1))};
  }
  const std::size_t equals = content.find(u'=');
  if (equals == WStringView::npos) return {};
  std::size_t valueBegin = start + equals + 1;
  while (valueBegin < line.end && IsBlank(text[valueBegin])) ++valueBegin;
  return {LineKind::kEntry, TrimBlanks(content.substr(0, equals)), valueBegin};
}

bool IsBlankLine(WStringView text, const Line& line) {
  for (std::size_t i = line.begin; i < line.end; ++i)
    if (!IsBlank(text[i])) return false;
  return true;
}

bool IsEntryNamed(const ParsedLine& parsed, WStringView key) {
  return parsed.kind == LineKind::kEntry && EqualsIgnoringCase(parsed.name, key);
}

WStringView ValueOf(WStringView text, const Line& line, const ParsedLine& entry) {
  WStringView value = text.substr(entry.valueBegin, line.end - entry.valueBegin);
  value = TrimBlanks(value.substr(0, value.find(u'\0')));
  const bool quoted =
      value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Calls visit(line, parsed) for each line of the sections named section, headers
// included, in file order, until visit answers false.
template <typename Visit>
void ForEachLineOfSection(WStringView text, WStringView section, Visit&& visit) {
  bool inSection = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const Line line = LineAt(text, pos);
    pos = line.next;
    const ParsedLine parsed = ParseLine(text, line);
    if (parsed.kind == LineKind::kSection) inSection = EqualsIgnoringCase(parsed.name, section);
    if (inSection && !visit(line, parsed)) return;
  }
}

}  // namespace

WStringView TrimBlanks(WStringView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsValidSectionName(WStringView name) { return !HasLineBreak(name) && name.find(u']') == WStringView::npos; }

bool IsValidKeyName(WStringView name) {
  if (HasLineBreak(name) || name.find(u'=') != WStringView::npos) return false;
  return name.empty() || (name.front() != u'[' && name.front() != u';');
}

std::optional<WStringView> IniText::Find(WStringView section, WStringView key) const {
  std::optional<WStringView> value;
  ForEachLineOfSection(text_, section, [&](const Line& line, const ParsedLine& parsed) {
    if (IsEntryNamed(parsed, key)) value = ValueOf(text_, line, parsed);
    return !value;
  });
  return value;
}

void IniText::Set(WStringView section, WStringView key, WStringView value) {
  value = value.substr(0, value.find_first_of(u"\r\n"));

  std::optional<Range> oldValue;
  std::optional<std::size_t> endOfFirstSection;  // after its last line that is not blank
  int headersSeen = 0;
  ForEachLineOfSection(text_, section, [&](const Line& line, const ParsedLine& parsed) {
    if (parsed.kind == LineKind::kSection) ++headersSeen;
    if (IsEntryNamed(parsed, key)) {
      oldValue = Range{parsed.valueBegin, line.end};
      return false;
    }
    if (headersSeen == 1 && !IsBlankLine(text_, line)) endOfFirstSection = line.next;
    return true;
  });

  if (oldValue) {
    text_.replace(oldValue->first, oldValue->second - oldValue->first, value);
    return;
  }
  const WString entry = WString(key) + u'=' + WString(value);
  if (endOfFirstSection)
    InsertLines(*endOfFirstSection, {entry});
  else
    InsertLines(text_.size(), {u"[" + WString(section) + u"]", entry});
}

bool IniText::RemoveKey(WStringView section, WStringView key) {
  std::vector<Range> entries;
  ForEachLineOfSection(text_, section, [&](const Line& line, const ParsedLine& parsed) {
    if (IsEntryNamed(parsed, key)) entries.emplace_back(line.begin, line.next);
    return true;
  });
  Erase(entries);
  return !entries.empty();
}

bool IniText::RemoveSection(WStringView section) {
  std::vector<Range> lines;
  ForEachLineOfSection(text_, section, [&](const Line& line, const ParsedLine&) {
    lines.emplace_back(line.begin, line.next);
    return true;
  });
  Erase(lines);
  return !lines.empty();
}

WStringView IniText::LineBreak() const {
  const std::size_t lf = text_.find(u'\n');
  const bool bareLf = lf != WString::npos && (lf == 0 || text_[lf - 1] != u'\r');
  return bareLf ? u"\n" : u"\r\n";
}

void IniText::InsertLines(std::size_t pos, std::initializer_list<WStringView> lines) {
  const WStringView lineBreak = LineBreak();
  WString inserted;
  // Inserting after a last line that has no line break: give it one first.
  if (pos == text_.size() && !text_.empty() && text_.back() != u'\n') inserted += lineBreak;
  for (WStringView line : lines) {
    inserted += line;
    inserted += lineBreak;
  }
  text_.insert(pos, inserted);
}

// Removes the ranges, which are in order and do not overlap, in one pass.
void IniText::Erase(const std::vector<Range>& ranges) {
  if (ranges.empty()) return;
  WString kept;
  kept.reserve(text_.size());
  std::size_t pos = 0;
  for (const auto& [begin, end] : ranges) {
    kept.append(text_, pos, begin - pos);
    pos = end;
  }
  kept.append(text_, pos);
  text_ = std::move(kept);
}

}  // namespace zl::posix
