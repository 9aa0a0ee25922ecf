#include "posix/ini_text.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "posix/case_fold.h"

namespace zl::posix {
namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

bool HasLineBreak(WStringView text) { return text.find_first_of(u"\r\n") != WStringView::npos; }

// The key of a name in an index: the name folded, so that names equal ignoring case meet.
std::u16string Folded(WStringView name) {
  std::u16string folded(name);
  for (char16_t& unit : folded) unit = FoldCase(unit);
  return folded;
}

enum class LineKind { kSection, kEntry, kOther };

WString Joined(std::initializer_list<WStringView> parts) {
  WString text;
  for (WStringView part : parts) text += part;
  return text;
}

}  // namespace

// One line: its text with its line break (none for a last line without one), and what it
// holds. Offsets count from the line's start.
struct IniText::Line {
  explicit Line(WStringView lineText) : text(lineText) { Parse(); }

  WStringView Content() const { return WStringView(text).substr(0, contentEnd); }
  WStringView Break() const { return WStringView(text).substr(contentEnd); }
  WStringView Name() const { return WStringView(text).substr(nameBegin, nameSize); }
  bool IsEntry() const { return kind == LineKind::kEntry; }
  bool IsBlankLine() const {
    const WStringView content = Content();
    return std::all_of(content.begin(), content.end(), IsBlank);
  }

  WStringView Value() const {
    WStringView value = Content().substr(valueBegin);
    value = TrimBlanks(value.substr(0, value.find(u'\0')));
    const bool quoted =
        value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  // Gives the entry the value, keeping everything before it.
  void SetValue(WStringView value) {
    text = Joined({WStringView(text).substr(0, valueBegin), value, Break()});
    Parse();
  }
  void SetBreak(WStringView lineBreak) {
    text = Joined({Content(), lineBreak});
    Parse();
  }

  // Gives the line its bytes, unless it has them; answers whether its text changed, read
  // back from them.
  bool Encode(IniEncoding encoding) {
    if (encoded) return false;
    std::string lineBytes = EncodeIniText(text, encoding);
    WString readBack = DecodeIniText(lineBytes, encoding);
    const bool changed = readBack != text;
    if (changed) {
      text = std::move(readBack);
      Parse();
    }
    bytes = std::move(lineBytes);
    encoded = true;
    return changed;
  }

  WString text;
  std::size_t contentEnd = 0;
  LineKind kind = LineKind::kOther;
  std::size_t nameBegin = 0;  // the section name or the key, without blanks
  std::size_t nameSize = 0;
  std::size_t valueBegin = 0;  // entries: the first unit after '=' and the blanks after it
  std::string bytes;           // the line in the file's encoding, once asked for
  bool encoded = false;

 private:
  void Parse() {
    encoded = false;
    bytes.clear();
    const WStringView whole(text);
    contentEnd = std::min(whole.find_first_of(u"\r\n"), whole.size());
    kind = LineKind::kOther;
    const WStringView content = Content();
    std::size_t start = 0;
    while (start < content.size() && IsBlank(content[start])) ++start;
    if (start == content.size()) return;
    if (content[start] == u'[') {
      const std::size_t close = content.rfind(u']');
      if (close == WStringView::npos || close == start) return;
      SetName(content, start + 1, close);
      kind = LineKind::kSection;
      return;
    }
    const std::size_t equals = content.find(u'=', start);
    if (equals == WStringView::npos) return;
    SetName(content, start, equals);
    valueBegin = equals + 1;
    while (valueBegin < content.size() && IsBlank(content[valueBegin])) ++valueBegin;
    kind = LineKind::kEntry;
  }
  // The name between begin and end, without the blanks around it.
  void SetName(WStringView content, std::size_t begin, std::size_t end) {
    const WStringView name = TrimBlanks(content.substr(begin, end - begin));
    nameBegin = static_cast<std::size_t>(name.data() - content.data());
    nameSize = name.size();
  }
};

// A section's lines, its header first where it has one, and its first entry of each key.
struct IniText::Section {
  std::vector<Line> lines;
  bool hasHeader = false;
  NameIndex firstEntry;  // folded key: the line of its first entry

  std::size_t BodyBegin() const { return hasHeader ? 1 : 0; }
  const Line* Entry(WStringView key) const {
    const auto found = firstEntry.find(Folded(key));
    return found != firstEntry.end() ? &lines[found->second] : nullptr;
  }
  // Adds the line at position to the index when it is the first entry of its key.
  void IndexLine(std::size_t position) {
    if (lines[position].IsEntry()) firstEntry.emplace(Folded(lines[position].Name()), position);
  }
  void IndexEntries() {
    firstEntry.clear();
    for (std::size_t i = BodyBegin(); i < lines.size(); ++i) IndexLine(i);
  }
  // A line ending in a lone CR that comes to stand before an empty line ending in LF reads
  // back as one line ending in CR LF: the two become that line. The empty line is no
  // entry, so the index stays as it is.
  void JoinBreaks(std::size_t position) {
    if (position + 1 >= lines.size() || lines[position].Break() != u"\r" || lines[position + 1].text != u"\n") return;
    lines[position].SetBreak(u"\r\n");
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(position) + 1);
  }
};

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

IniText::IniText(WStringView text, IniEncoding encoding) : encoding_(encoding) {
  sections_.emplace_back();
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t next = text.find_first_of(u"\r\n", begin);
    if (next == WStringView::npos)
      next = text.size();
    else
      next += text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
    Line line(text.substr(begin, next - begin));
    begin = next;
    if (line.kind == LineKind::kSection) {
      sections_.emplace_back();
      sections_.back().hasHeader = true;
    }
    sections_.back().lines.push_back(std::move(line));
  }
  IndexNames();
}

IniText::IniText(IniText&&) noexcept = default;
IniText& IniText::operator=(IniText&&) noexcept = default;
IniText::~IniText() = default;

void IniText::IndexNames() {
  for (Section& section : sections_) section.IndexEntries();
  IndexSections();
}

void IniText::IndexSections() {
  firstSection_.clear();
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    const WStringView name = sections_[i].lines.front().Name();
    if (!name.empty()) firstSection_.emplace(Folded(name), i);
  }
}

const IniText::Section* IniText::FirstSection(WStringView name) const {
  if (name.empty()) return &sections_.front();
  const auto found = firstSection_.find(Folded(name));
  return found != firstSection_.end() ? &sections_[found->second] : nullptr;
}

IniText::Section* IniText::FirstSection(WStringView name) {
  return const_cast<Section*>(static_cast<const IniText&>(*this).FirstSection(name));
}

std::optional<WStringView> IniText::Find(WStringView section, WStringView key) const {
  const Section* found = FirstSection(section);
  const Line* entry = found != nullptr ? found->Entry(key) : nullptr;
  if (entry == nullptr) return std::nullopt;
  return entry->Value();
}

std::vector<WStringView> IniText::SectionNames() const {
  std::vector<WStringView> names;
  for (std::size_t i = 1; i < sections_.size(); ++i)
    if (const WStringView name = sections_[i].lines.front().Name(); !name.empty()) names.push_back(name);
  return names;
}

std::vector<WStringView> IniText::KeyNames(WStringView section) const {
  std::vector<WStringView> names;
  const Section* found = FirstSection(section);
  if (found == nullptr) return names;
  for (std::size_t i = found->BodyBegin(); i < found->lines.size(); ++i) {
    const Line& line = found->lines[i];
    if (line.IsEntry() && !line.Name().empty() && line.Name().front() != u';') names.push_back(line.Name());
  }
  return names;
}

bool IniText::Set(WStringView section, WStringView key, WStringView value) {
  value = value.substr(0, value.find_first_of(u"\r\n"));
  const WString lineBreak = LineBreak();
  Section* found = FirstSection(section);
  if (found == nullptr) {
    EndLastLine(lineBreak);
    Section& added = sections_.emplace_back();
    added.hasHeader = true;
    added.lines.emplace_back(Joined({u"[", section, u"]", lineBreak}));
    added.lines.emplace_back(Joined({key, u"=", value, lineBreak}));
    added.IndexEntries();
    if (const WStringView name = added.lines.front().Name(); !name.empty())
      firstSection_.emplace(Folded(name), sections_.size() - 1);
    return true;
  }
  if (const auto entry = found->firstEntry.find(Folded(key)); entry != found->firstEntry.end()) {
    Line& line = found->lines[entry->second];
    if (line.Content().substr(line.valueBegin) == value) return false;
    line.SetValue(value);
    return true;
  }
  // After the last line that is not blank: the lines passed over are blank, so no entry
  // moves in the index.
  std::size_t position = found->lines.size();
  while (position > found->BodyBegin() && found->lines[position - 1].IsBlankLine()) --position;
  if (position == found->lines.size() && found == &sections_.back()) EndLastLine(lineBreak);
  found->lines.emplace(found->lines.begin() + static_cast<std::ptrdiff_t>(position),
                       Joined({key, u"=", value, lineBreak}));
  found->JoinBreaks(position);
  found->IndexLine(position);
  return true;
}

bool IniText::ReplaceSection(WStringView section, const std::vector<Entry>& entries) {
  const WString lineBreak = LineBreak();
  std::vector<Line> body;
  for (const auto& [key, value] : entries)
    body.emplace_back(Joined({key, u"=", value.substr(0, value.find_first_of(u"\r\n")), lineBreak}));
  Section* first = FirstSection(section);
  if (first == nullptr) {
    if (entries.empty()) return false;
    EndLastLine(lineBreak);
    Section& added = sections_.emplace_back();
    added.hasHeader = true;
    added.lines.emplace_back(Joined({u"[", section, u"]", lineBreak}));
    std::move(body.begin(), body.end(), std::back_inserter(added.lines));
    added.IndexEntries();
    if (const WStringView name = added.lines.front().Name(); !name.empty())
      firstSection_.emplace(Folded(name), sections_.size() - 1);
    return true;
  }
  const auto bodyBegin = [](Section& of) { return of.lines.begin() + static_cast<std::ptrdiff_t>(of.BodyBegin()); };
  const bool same = std::equal(bodyBegin(*first), first->lines.end(), body.begin(), body.end(),
                               [](const Line& a, const Line& b) { return a.text == b.text; });
  bool changed = !same;
  if (!same) {
    if (!body.empty() && first->hasHeader && first->lines.front().Break().empty())
      first->lines.front().SetBreak(lineBreak);
    first->lines.erase(bodyBegin(*first), first->lines.end());
    std::move(body.begin(), body.end(), std::back_inserter(first->lines));
    first->IndexEntries();
  }
  if (section.empty()) return changed;
  const std::u16string folded = Folded(section);
  for (Section* later = first + 1; later != sections_.data() + sections_.size(); ++later) {
    if (!later->hasHeader || later->lines.size() == 1 || Folded(later->lines.front().Name()) != folded) continue;
    later->lines.erase(bodyBegin(*later), later->lines.end());
    later->IndexEntries();
    changed = true;
  }
  return changed;
}

bool IniText::RemoveKey(WStringView section, WStringView key) {
  Section* found = FirstSection(section);
  if (found == nullptr) return false;
  const auto entry = found->firstEntry.find(Folded(key));
  if (entry == found->firstEntry.end()) return false;
  const std::size_t position = entry->second;
  found->lines.erase(found->lines.begin() + static_cast<std::ptrdiff_t>(position));
  if (position > 0) found->JoinBreaks(position - 1);
  found->IndexEntries();
  return true;
}

bool IniText::RemoveSection(WStringView section) {
  Section* found = FirstSection(section);
  if (found == nullptr || found->lines.empty()) return false;
  if (found == &sections_.front()) {
    *found = Section();
    return true;
  }
  sections_.erase(sections_.begin() + (found - sections_.data()));
  IndexSections();
  return true;
}

std::string IniText::Bytes() {
  std::string bytes(ByteOrderMark(encoding_));
  bool readBackChanged = false;
  for (Section& section : sections_)
    for (Line& line : section.lines) {
      readBackChanged = line.Encode(encoding_) || readBackChanged;
      bytes += line.bytes;
    }
  // A name may have changed with its line.
  if (readBackChanged) IndexNames();
  return bytes;
}

WString IniText::LineBreak() const {
  for (const Section& section : sections_) {
    if (section.lines.empty()) continue;
    const WStringView lineBreak = section.lines.front().Break();
    return lineBreak.empty() ? WString(u"\r\n") : WString(lineBreak);
  }
  return u"\r\n";
}

void IniText::EndLastLine(const WString& lineBreak) {
  for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
    if (section->lines.empty()) continue;
    Line& last = section->lines.back();
    if (last.Break().empty()) last.SetBreak(lineBreak);
    return;
  }
}

}  // namespace zl::posix
