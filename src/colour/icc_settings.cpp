/*
 * Keeps the ICC settings in the driver's INI file and holds list positions and data files in step.
 * The list section stores the count, and one numbered section per position stores that setting's
 * values. SettingValues defines what a setting looks like in the file; SaveIccSettings uses it
 * both to compare and to write, while LoadIccSettings names the same keys itself, so a new key
 * must be added in both places. Deleting a setting changes the list in memory and the data files
 * at once, but the INI only at the next save.
 */
#include "colour/icc_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "colour/crd_file.h"
#include "core/wide_text.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr const WCHAR* kListSection = u"ICCReadSetting";
constexpr const WCHAR* kCountKey = u"ICCRead_Num";
// A stored comment may take two units for each of its own.
constexpr std::size_t kStoredCommentUnits = 2 * kIccCommentUnits;

WString Decimal(long long value) {
  const std::string text = std::to_string(value);
  return WString(text.begin(), text.end());
}

// Positions count from 0, so the first setting is in "ICCRead_Info 0".
WString SettingSection(std::size_t position) { return u"ICCRead_Info " + Decimal(static_cast<long long>(position)); }

std::optional<WString> SettingsFile(HANDLE printer) {
  const auto driverName = Spooler().DriverName(printer);
  return driverName ? IccSettingsFileName(*driverName) : std::nullopt;
}

// Marks a comment stored with escapes; a comment without it is stored, and read, as it stands.
constexpr const WCHAR* kEscapedKey = u"CommentEscaped";
constexpr const WCHAR* kEscapedMark = u"1";

bool HasLineBreak(WStringView text) { return text.find_first_of(u"\r\n") != WStringView::npos; }

// The key/value pairs of one setting, in the order they are written; no value means the key
// is removed. Only a comment with line breaks needs escapes, so any other stays readable as
// it stands by whatever else reads the file.
std::vector<std::pair<const WCHAR*, std::optional<WString>>> SettingValues(const IccSetting& setting) {
  // The comment is measured within its array, so the view does not depend on a terminator being
  // present.
  const WStringView comment(setting.comment, BoundedLength(setting.comment, kIccCommentUnits));
  const bool escaped = HasLineBreak(comment);
  return {
      {u"DataName", WString(setting.name, BoundedLength(setting.name, kIccNameUnits))},
      {u"RdInputFile", WString(setting.inputProfile, BoundedLength(setting.inputProfile, kIccProfileUnits))},
      {u"RdOutputFile", WString(setting.outputProfile, BoundedLength(setting.outputProfile, kIccProfileUnits))},
      {u"Intent", Decimal(static_cast<INT>(setting.intent))},
      {u"Comment", escaped ? EncodeComment(comment) : WString(comment)},
      {kEscapedKey, escaped ? std::optional<WString>(kEscapedMark) : std::nullopt},
  };
}

// The longest comment has 255 units; if all were line breaks or backslashes, its escaped form
// would take 510, which fits the 513-unit buffer with its terminator. A missing key reads as
// empty, just like an empty value, and FileHolds relies on that for keys that are to be removed.
WString ReadValue(const WCHAR* section, const WCHAR* key, const WString& file) {
  WCHAR value[kStoredCommentUnits + 1] = {};
  const DWORD length =
      Profile().ReadString(section, key, u"", value, static_cast<DWORD>(std::size(value)), file.c_str());
  return WString(value, length);
}

// The file already holds exactly this list (sections past the count do not matter).
bool FileHolds(IccSetting* const* list, WORD count, const WString& file) {
  if (ReadValue(kListSection, kCountKey, file) != Decimal(count)) return false;
  for (WORD i = 0; i < count; ++i) {
    const WString section = SettingSection(i);
    for (const auto& [key, value] : SettingValues(*list[i]))
      if (ReadValue(section.c_str(), key, file) != value.value_or(WString())) return false;
  }
  return true;
}

}  // namespace

std::optional<WString> IccSettingsFileName(WStringView driverName) {
  if (!IsPlainName(driverName)) return std::nullopt;
  return WString(driverName) + u".ini";
}

// The backslash itself must be escaped, or a typed backslash followed by "n" would come back as a
// line break. Such a pair is stored as two backslashes and "n", three units, and decodes to the
// original two.
WString EncodeComment(WStringView comment) {
  WString stored;
  stored.reserve(comment.size());
  for (const WCHAR c : comment) {
    switch (c) {
      case u'\\': stored += u"\\\\"; break;
      case u'\r': stored += u"\\r"; break;
      case u'\n': stored += u"\\n"; break;
      default: stored += c;
    }
  }
  return stored;
}

WString DecodeComment(WStringView stored) {
  WString comment;
  comment.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // A backslash in last place sees 0 as its next unit, matches no escape and is kept.
    const WCHAR next = i + 1 < stored.size() ? stored[i + 1] : 0;
    if (stored[i] == u'\\' && (next == u'\\' || next == u'r' || next == u'n')) {
      comment += next == u'r' ? u'\r' : next == u'n' ? u'\n' : u'\\';
      ++i;
    } else {
      comment += stored[i];
    }
  }
  return comment;
}

bool LoadIccSettings(HANDLE printer, HANDLE heap, IccSetting** list, WORD* count) {
  *count = 0;
  const auto file = SettingsFile(printer);
  if (!file) return true;
  const auto stored = static_cast<INT>(Profile().ReadInt(kListSection, kCountKey, 0, file->c_str()));
  // The count comes from an editable file, so it is clamped before it drives the loop: -1 gives no
  // settings and 20 gives 16. The caller's list must have room for kMaxIccSettings pointers.
  const auto wanted = static_cast<WORD>(std::clamp<INT>(stored, 0, static_cast<INT>(kMaxIccSettings)));
  for (WORD i = 0; i < wanted; ++i) {
    auto* setting = static_cast<IccSetting*>(Heap().Allocate(heap, sizeof(IccSetting)));
    if (setting == nullptr) return false;
    const WString section = SettingSection(i);
    CopyTruncated(setting->name, kIccNameUnits, ReadValue(section.c_str(), u"DataName", *file));
    CopyTruncated(setting->inputProfile, kIccProfileUnits, ReadValue(section.c_str(), u"RdInputFile", *file));
    CopyTruncated(setting->outputProfile, kIccProfileUnits, ReadValue(section.c_str(), u"RdOutputFile", *file));
    setting->intent = Profile().ReadInt(section.c_str(), u"Intent", 0, file->c_str());
    const WString comment = ReadValue(section.c_str(), u"Comment", *file);
    // Only a marked comment is decoded. An unmarked "C:\new" has to stay as it is, though its "\n"
    // looks like an escape.
    const bool escaped = ReadValue(section.c_str(), kEscapedKey, *file) == kEscapedMark;
    CopyTruncated(setting->comment, kIccCommentUnits, escaped ? DecodeComment(comment) : comment);
    list[i] = setting;
    *count = static_cast<WORD>(i + 1);
  }
  return true;
}

bool SaveIccSettings(HANDLE printer, IccSetting* const* list, WORD count) {
  const auto file = SettingsFile(printer);
  if (!file) {
    // No system call has failed here, so the last error is set by hand for callers that report it.
    System().SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  count = std::min<WORD>(count, kMaxIccSettings);
  if (FileHolds(list, count, *file)) return true;
  bool written = true;
  // After the first failed write the remaining ones are skipped, which also keeps a later call
  // from replacing its last error. The count goes last: when a list grows from 2 to 3, section 2
  // is written before the count makes it visible. A null value removes its key, so a comment that
  // lost its line breaks loses its old mark too.
  for (WORD i = 0; i < count && written; ++i) {
    const WString section = SettingSection(i);
    for (const auto& [key, value] : SettingValues(*list[i]))
      written = written && Profile().WriteString(section.c_str(), key, value ? value->c_str() : nullptr, file->c_str());
  }
  written = written && Profile().WriteString(kListSection, kCountKey, Decimal(count).c_str(), file->c_str());
  return written;
}

void DeleteIccSetting(HANDLE printer, DocumentContext& context, WORD position) {
  const WORD count = context.iccSettingCount;
  // This also covers an empty list, so count - 1 below cannot wrap.
  if (position >= count) return;
  // Positions must be taken in ascending order, because each move overwrites a file that is
  // already moved or no longer wanted. With 4 settings and position 1 deleted, file 2 goes to 1
  // and file 3 to 2, then file 3 is removed.
  for (WORD i = position; i + 1 < count; ++i) {
    context.iccSettings[i] = context.iccSettings[i + 1];
    const auto from = CrdFilePath(printer, i + 1);
    const auto to = CrdFilePath(printer, i);
    if (from && to && !Files().MoveOver(from->c_str(), to->c_str())) Files().RemoveFile(to->c_str());
  }
  // After the moves the last position has no file, unless it was the one deleted or its
  // move failed.
  if (const auto last = CrdFilePath(printer, count - 1)) Files().RemoveFile(last->c_str());
  context.iccSettings[count - 1] = nullptr;
  context.iccSettingCount = static_cast<WORD>(count - 1);
  context.selectedIccSetting = 0;
}

WORD ChosenIccSetting(const DocumentContext& context) {
  // An empty list also answers 0, where no setting exists, so a caller has to check the count as
  // well.
  return context.selectedIccSetting < context.iccSettingCount ? context.selectedIccSetting : WORD{0};
}

}  // namespace zl
