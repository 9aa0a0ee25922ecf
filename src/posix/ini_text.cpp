/*
 * Looks up and edits private-profile entries directly in the file's text, without building a model
 * of it, so that untouched lines keep their exact spelling. Each call scans afresh: LineAt finds
 * the line's bounds, ParseLine classifies it, and FirstSection narrows the scan to one section's
 * offsets. Edits first collect offsets and change the text only when the scan is over, because the
 * lines and names seen during it point into that text. For the same reason, views returned by the
 * lookups do not outlive the next edit.
 */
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

// In "a=1\r\nb" the line from 0 has its content end at 3 and the next line at 5. Taking CR LF as
// one break keeps an empty line from appearing between the two units.
Line LineAt(WStringView text, std::size_t begin) {
  const std::size_t end = text.find_first_of(u"\r\n", begin);
  if (end == WStringView::npos) return {begin, text.size(), text.size()};
  const bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
  return {begin, end, end + (crLf ? 2 : 1)};
}

enum class LineKind { kSection, kEntry, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  WStringView name;            // the section name or the key
  std::size_t valueBegin = 0;  // entries: the first unit after '=' and the blanks after it
};

// All offsets are relative to the whole text, so edits can use them directly. For " k = v" the
// content starts at 1 and '=' is at 2 within it; the value would begin at 4, and skipping the
// blank makes it 5. A line starting with '[' is never an entry, even with a '=' in it.
ParsedLine ParseLine(WStringView text, const Line& line) {
  std::size_t start = line.begin;
  while (start < line.end && IsBlank(text[start])) ++start;
  const WStringView content = text.substr(start, line.end - start);
  if (content.empty()) return {};
  if (content.front() == u'[') {
    const std::size_t close = content.rfind(u']');
    if (close == 0 || close == WStringView::npos) return {};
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

// The order matters: the value is cut at a NUL, then trimmed, then unquoted. Blanks inside the
// quotes therefore survive, and a lone quote character stays because a pair needs two units.
WStringView ValueOf(WStringView text, const Line& line, const ParsedLine& entry) {
  WStringView value = text.substr(entry.valueBegin, line.end - entry.valueBegin);
  value = TrimBlanks(value.substr(0, value.find(u'\0')));
  const bool quoted =
      value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Calls visit(line, parsed) for each line from begin to end, until visit answers false.
template <typename Visit>
void ForEachLine(WStringView text, std::size_t begin, std::size_t end, Visit&& visit) {
  // Both begin and end must be line boundaries, as LineAt searches on to the line's own break
  // without regard to end. An empty range visits nothing.
  for (std::size_t pos = begin; pos < end;) {
    const Line line = LineAt(text, pos);
    pos = line.next;
    if (!visit(line, ParseLine(text, line))) return;
  }
}

}  // namespace

WStringView TrimBlanks(WStringView text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsValidSectionName(WStringView name) { return !HasLineBreak(name); }

bool IsValidKeyName(WStringView name) {
  if (HasLineBreak(name) || name.find(u'=') != WStringView::npos) return false;
  // An empty key passes, and must be ruled out before front() is called. A line "=v" does parse as
  // an entry with an empty key.
  return name.empty() || (name.front() != u'[' && name.front() != u';');
}

// A section's lines: its header (none for the lines before the first header) and its body,
// which runs to the next header or the end of the text.
struct IniText::Section {
  std::size_t begin;      // the header line, or the body where there is no header
  std::size_t bodyBegin;  // the line after the header
  std::size_t end;
};

std::optional<IniText::Section> IniText::FirstSection(WStringView name) const {
  std::optional<Section> found;
  // The unnamed section always exists, if only as an empty range, and has no header, so both its
  // beginnings are 0.
  if (name.empty()) found = Section{0, 0, text_.size()};
  ForEachLine(text_, 0, text_.size(), [&](const Line& line, const ParsedLine& parsed) {
    if (parsed.kind != LineKind::kSection) return true;
    // This comes before the name comparison so that any header closes the section, even one
    // repeating its name. In "a=1\n[x]\nb=2\n" the unnamed section is 0..4, and "x" has its header
    // at 4, its body at 8 and its end at 12.
    if (found) {
      found->end = line.begin;
      return false;
    }
    if (EqualsIgnoringCase(parsed.name, name)) found = Section{line.begin, line.next, text_.size()};
    return true;
  });
  return found;
}

std::optional<WStringView> IniText::Find(WStringView section, WStringView key) const {
  const std::optional<Section> found = FirstSection(section);
  if (!found) return std::nullopt;
  std::optional<WStringView> value;
  ForEachLine(text_, found->bodyBegin, found->end, [&](const Line& line, const ParsedLine& parsed) {
    if (IsEntryNamed(parsed, key)) value = ValueOf(text_, line, parsed);
    // An entry with an empty value still counts as found and stops the scan; only a missing entry
    // gives nullopt.
    return !value;
  });
  return value;
}

std::vector<WStringView> IniText::SectionNames() const {
  std::vector<WStringView> names;
  ForEachLine(text_, 0, text_.size(), [&](const Line&, const ParsedLine& parsed) {
    if (parsed.kind == LineKind::kSection && !parsed.name.empty()) names.push_back(parsed.name);
    return true;
  });
  return names;
}

std::vector<WStringView> IniText::KeyNames(WStringView section) const {
  std::vector<WStringView> names;
  const std::optional<Section> found = FirstSection(section);
  if (!found) return names;
  ForEachLine(text_, found->bodyBegin, found->end, [&](const Line&, const ParsedLine& parsed) {
    if (parsed.kind == LineKind::kEntry && !parsed.name.empty() && parsed.name.front() != u';')
      names.push_back(parsed.name);
    return true;
  });
  return names;
}

void IniText::Set(WStringView section, WStringView key, WStringView value) {
  value = value.substr(0, value.find_first_of(u"\r\n"));
  const std::optional<Section> found = FirstSection(section);
  if (!found) {
    // Reached only for a named section, since FirstSection always finds the unnamed one.
    InsertLines(text_.size(), {u"[" + WString(section) + u"]", WString(key) + u'=' + WString(value)});
    return;
  }

  std::optional<std::pair<std::size_t, std::size_t>> oldValue;
  // Starting at the body puts the first entry of an empty section right below its header. In
  // "[x]\na=1\n\n[y]" it ends up at 8, so a new entry goes above the blank line. Lines that are
  // ignored but not blank count as content.
  std::size_t endOfContent = found->bodyBegin;  // after the last line that is not blank
  ForEachLine(text_, found->bodyBegin, found->end, [&](const Line& line, const ParsedLine& parsed) {
    // The old range runs to the end of the line, so quotes and anything after a NUL are replaced
    // too: "k= 'a'" set to b becomes "k= b".
    if (IsEntryNamed(parsed, key)) oldValue = {parsed.valueBegin, line.end};
    if (!IsBlankLine(text_, line)) endOfContent = line.next;
    return !oldValue;
  });
  if (oldValue)
    text_.replace(oldValue->first, oldValue->second - oldValue->first, value);
  else
    InsertLines(endOfContent, {WString(key) + u'=' + WString(value)});
}

bool IniText::RemoveKey(WStringView section, WStringView key) {
  const std::optional<Section> found = FirstSection(section);
  if (!found) return false;
  std::optional<Line> entry;
  ForEachLine(text_, found->bodyBegin, found->end, [&](const Line& line, const ParsedLine& parsed) {
    if (IsEntryNamed(parsed, key)) entry = line;
    return !entry;
  });
  // Erasing up to next takes the line break along, so no blank line is left behind.
  if (entry) text_.erase(entry->begin, entry->next - entry->begin);
  return entry.has_value();
}

bool IniText::RemoveSection(WStringView section) {
  const std::optional<Section> found = FirstSection(section);
  // Only the unnamed section can be an empty range; a named one contains at least its header.
  if (!found || found->begin == found->end) return false;
  text_.erase(found->begin, found->end - found->begin);
  return true;
}

WString IniText::LineBreak() const {
  const Line first = LineAt(text_, 0);
  if (first.end == text_.size()) return u"\r\n";
  return text_.substr(first.end, first.next - first.end);
}

// The position must be the start of a line or the end of the text. Each added line gets the break
// the text already uses: adding "b=2" to "a=1" gives "a=1\r\nb=2\r\n".
void IniText::InsertLines(std::size_t pos, std::initializer_list<WStringView> lines) {
  const WString lineBreak = LineBreak();
  WString inserted;
  // Inserting after a last line that has no line break: give it one first.
  if (pos == text_.size() && !text_.empty() && text_.back() != u'\n' && text_.back() != u'\r') inserted += lineBreak;
  for (WStringView line : lines) {
    inserted += line;
    inserted += lineBreak;
  }
  text_.insert(pos, inserted);
}

}  // namespace zl::posix
