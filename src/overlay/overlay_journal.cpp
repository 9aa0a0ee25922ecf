#include "overlay/overlay_journal.h"

#include "platform/platform.h"

namespace zl {
namespace {

constexpr const WCHAR* kJournalSection = u"OverlaySaving";
constexpr const WCHAR* kCompleteKey = u"Complete";

// The journal's key of an entry: its section and key, which hold no "|" of their own.
WString JournalKey(const WCHAR* section, const WCHAR* key) { return WString(section) + u"|" + key; }

bool WriteEntries(const std::vector<ProfileEntry>& entries, const WCHAR* file) {
  for (const ProfileEntry& entry : entries)
    if (!Profile().WriteString(entry.section.c_str(), entry.key.c_str(), entry.value.c_str(), file)) return false;
  return true;
}

// The journal's keys and values as a section's list, "key=value" each ended by a NUL, the
// completion mark last; one more NUL ends the list. Replacing the section's keys with it
// also drops what a journal left incomplete by an earlier save held.
bool WriteJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file) {
  WString list;
  for (const ProfileEntry& entry : entries) {
    list += JournalKey(entry.section.c_str(), entry.key.c_str()) + u"=" + entry.value;
    list += u'\0';
  }
  list += WString(kCompleteKey) + u"=1";
  list += u'\0';
  return Profile().WriteSection(kJournalSection, list.c_str(), file);
}

// Whether the file still has a journal section with keys in it.
bool HasJournal(const WCHAR* file) {
  WCHAR keys[4] = {};
  return Profile().ReadString(kJournalSection, nullptr, u"", keys, 4, file) > 0;
}

// Removes the journal; a damaged file may hold the section more than once, and each
// removal takes one.
bool RemoveJournal(const WCHAR* file) {
  constexpr int kMostCopies = 64;
  for (int copy = 0; copy < kMostCopies && HasJournal(file); ++copy)
    if (!Profile().WriteString(kJournalSection, nullptr, nullptr, file)) return false;
  return true;
}

}  // namespace

CatalogSource::CatalogSource(const WCHAR* file)
    : file_(file), journal_(Profile().ReadInt(kJournalSection, kCompleteKey, 0, file) == 1) {}

DWORD CatalogSource::ReadString(const WCHAR* section, const WCHAR* key, WCHAR* out, std::size_t capacity) const {
  const auto units = static_cast<DWORD>(capacity);
  if (!journal_) return Profile().ReadString(section, key, u"", out, units, file_);
  return Profile().ReadString(kJournalSection, JournalKey(section, key).c_str(), u"", out, units, file_);
}

UINT CatalogSource::ReadInt(const WCHAR* section, const WCHAR* key) const {
  if (!journal_) return Profile().ReadInt(section, key, 0, file_);
  return Profile().ReadInt(kJournalSection, JournalKey(section, key).c_str(), 0, file_);
}

bool WriteThroughJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file) {
  return WriteJournal(entries, file) && FinishFromJournal(entries, file);
}

bool FinishFromJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file) {
  return WriteEntries(entries, file) && RemoveJournal(file);
}

}  // namespace zl
