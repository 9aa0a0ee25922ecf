#include "overlay/overlay_journal.h"

#include "platform/platform.h"

namespace zl {
namespace {

constexpr const WCHAR* kJournalSection = u"OverlaySaving";
constexpr const WCHAR* kCompleteKey = u"Complete";

// The journal's key of an entry: its section and key, which hold no "|" of their own.
WString JournalKey(const WCHAR* section, const WCHAR* key) { return WString(section) + u"|" + key; }

bool WriteEntries(const std::vector<ProfileEntry>& entries, const WCHAR* file, bool toJournal) {
  for (const ProfileEntry& entry : entries) {
    const bool written =
        toJournal ? Profile().WriteString(kJournalSection, JournalKey(entry.section.c_str(), entry.key.c_str()).c_str(),
                                          entry.value.c_str(), file)
                  : Profile().WriteString(entry.section.c_str(), entry.key.c_str(), entry.value.c_str(), file);
    if (!written) return false;
  }
  return true;
}

bool RemoveJournal(const WCHAR* file) { return Profile().WriteString(kJournalSection, nullptr, nullptr, file); }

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
  // A journal left incomplete by an earlier save goes first, so that its keys cannot join
  // this one's.
  return RemoveJournal(file) && WriteEntries(entries, file, true) &&
         Profile().WriteString(kJournalSection, kCompleteKey, u"1", file) && FinishFromJournal(entries, file);
}

bool FinishFromJournal(const std::vector<ProfileEntry>& entries, const WCHAR* file) {
  return WriteEntries(entries, file, false) && RemoveJournal(file);
}

}  // namespace zl
