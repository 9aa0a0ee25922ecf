#include "core/plain_file_name.h"

#include <array>
#include <vector>

#include "core/wide_text.h"

namespace zl {
namespace {

constexpr WStringView kRefusedCharacters = u"\\/:*?\"<>|";

bool IsSeparator(WCHAR c) { return c == u'\\' || c == u'/'; }

// The part of a name the system compares with its device names: up to the first full
// stop, without the blanks before it ("NUL .txt" opens the device too).
WStringView DeviceStem(WStringView name) {
  WStringView stem = name.substr(0, name.find(u'.'));
  while (!stem.empty() && stem.back() == u' ') stem.remove_suffix(1);
  return stem;
}

bool IsDeviceName(WStringView name) {
  const WStringView stem = DeviceStem(name);
  static constexpr std::array<WStringView, 6> kDevices = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
  for (const WStringView device : kDevices)
    if (EqualsIgnoringAsciiCase(stem, device)) return true;
  // COM1 to COM9 and LPT1 to LPT9, and the superscript digits newer systems also accept.
  if (stem.size() != 4) return false;
  const bool port =
      EqualsIgnoringAsciiCase(stem.substr(0, 3), u"COM") || EqualsIgnoringAsciiCase(stem.substr(0, 3), u"LPT");
  const WCHAR digit = stem[3];
  return port && ((digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3');
}

// The path's folder names with "." dropped and ".." taking the one before it away; the
// separators are unified to backslashes. Nothing when ".." would climb above the start.
std::optional<WString> Whole(WStringView path) {
  std::vector<WStringView> parts;
  WString prefix;
  std::size_t start = 0;
  // A UNC or drive prefix stays as it is; only what follows it is resolved.
  while (start < path.size() && IsSeparator(path[start])) {
    prefix += u'\\';
    ++start;
  }
  for (std::size_t end = start; start <= path.size(); start = end + 1) {
    end = path.find_first_of(u"\\/", start);
    if (end == WStringView::npos) end = path.size();
    const WStringView part = path.substr(start, end - start);
    if (part.empty() || part == u".") continue;
    if (part == u"..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  WString whole = prefix;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) whole += u'\\';
    whole += parts[i];
  }
  return whole;
}

}  // namespace

bool IsPlainFileName(WStringView name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  if (name.find(u"..") != WStringView::npos) return false;
  for (const WCHAR c : name)
    if (c < 0x20 || kRefusedCharacters.find(c) != WStringView::npos) return false;
  if (name.back() == u'.' || name.back() == u' ') return false;
  return !IsDeviceName(name);
}

bool IsHelpFileName(WStringView name) {
  return IsPlainFileName(name) && name.size() > 4 && EqualsIgnoringAsciiCase(name.substr(name.size() - 4), u".hlp");
}

std::optional<WString> PathInFolder(WStringView folder, WStringView name) {
  if (folder.empty() || !IsPlainFileName(name)) return std::nullopt;
  WString path(folder);
  if (!IsSeparator(path.back())) path += u'\\';
  path += name;
  const std::optional<WString> wholeFolder = Whole(folder);
  const std::optional<WString> wholePath = Whole(path);
  if (!wholeFolder || !wholePath || wholePath->size() <= wholeFolder->size() + 1) return std::nullopt;
  const WStringView head = WStringView(*wholePath).substr(0, wholeFolder->size());
  if (!EqualsIgnoringAsciiCase(head, *wholeFolder) || (*wholePath)[wholeFolder->size()] != u'\\') return std::nullopt;
  return path;
}

}  // namespace zl
