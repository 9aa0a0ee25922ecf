#include "overlay/overlay_catalog.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "overlay/overlay_journal.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr const WCHAR* kSettingSection = u"OverlaySetting";

// A catalog read for a moment only, with room for every definition.
struct SavedRecords {
  OverlayCatalog catalog{};
  OverlayDefinition definitions[kMaxOverlayDefinitions]{};
};

// "Overlay_Info %d", "History %d", "Form_Name %d": a name followed by a position.
WString Numbered(const char* prefix, std::size_t position) {
  // Formats in narrow characters and widens them one by one, which holds because the prefixes and
  // digits are plain ASCII. The prefix carries its own trailing blank, so position 2 of "History "
  // gives "History 2".
  char text[32];
  std::snprintf(text, sizeof text, "%s%zu", prefix, position);
  return WString(text, text + std::char_traits<char>::length(text));
}

WString Decimal(std::size_t value) { return Numbered("", value); }

// A stored count: negative or damaged values read as 0, large ones as the table's size.
WORD ReadCount(const CatalogSource& source, const WCHAR* section, const WCHAR* key, std::size_t limit) {
  const auto value = static_cast<INT>(source.ReadInt(section, key));
  return static_cast<WORD>(std::clamp<INT>(value, 0, static_cast<INT>(limit)));
}

// A text field: cut to its capacity on a whole character.
void ReadText(const CatalogSource& source, const WCHAR* section, const WString& key, WCHAR* out, std::size_t capacity) {
  const DWORD copied = source.ReadString(section, key.c_str(), out, capacity);
  out[WholeCharacters(WStringView(out, copied), capacity - 1).size()] = 0;
}

// The history, and the number of defined overlays to read.
WORD ReadCatalogHead(const CatalogSource& source, OverlayCatalog& catalog) {
  catalog.historyCount = ReadCount(source, kSettingSection, u"History_Num", kMaxFormNameHistory);
  for (std::size_t i = 0; i < catalog.historyCount; ++i)
    ReadText(source, kSettingSection, Numbered("History ", i), catalog.history[i], kOverlayNameUnits);
  return ReadCount(source, kSettingSection, u"Overlay_Num", kMaxOverlayDefinitions);
}

void ReadDefinition(const CatalogSource& source, OverlayDefinition& definition, std::size_t position) {
  const WString name = Numbered("Overlay_Info ", position);
  const WCHAR* section = name.c_str();
  definition.formCount = ReadCount(source, section, u"Form_Num", kMaxOverlayForms);
  const UINT pageMode = source.ReadInt(section, u"PageMode");
  definition.pageMode = pageMode < kPageModeCount ? static_cast<WORD>(pageMode) : WORD{kAllPages};
  ReadText(source, section, u"Overlay_Name", definition.name, kOverlayNameUnits);
  ReadText(source, section, u"CustomPage", definition.customPages, kCustomPagesUnits);
  for (std::size_t k = 0; k < definition.formCount; ++k)
    ReadText(source, section, Numbered("Form_Name ", k), definition.formNames[k], kOverlayNameUnits);
}

WString FieldText(const WCHAR* field, std::size_t capacity) { return WString(field, BoundedLength(field, capacity)); }

// Every key a save writes, in the order it writes them: the counts last, so that a reader
// of the sections never sees a count larger than the sections written.
std::vector<ProfileEntry> CatalogEntries(const OverlayCatalog& catalog, const OverlayDefinition* const* definitions) {
  std::vector<ProfileEntry> entries;
  for (std::size_t i = 0; i < catalog.historyCount; ++i)
    entries.push_back({kSettingSection, Numbered("History ", i), FieldText(catalog.history[i], kOverlayNameUnits)});
  for (std::size_t j = 0; j < catalog.definedCount; ++j) {
    const OverlayDefinition& definition = *definitions[j];
    const WString section = Numbered("Overlay_Info ", j);
    entries.push_back({section, u"Overlay_Name", FieldText(definition.name, kOverlayNameUnits)});
    entries.push_back({section, u"PageMode", Decimal(definition.pageMode)});
    entries.push_back({section, u"CustomPage", FieldText(definition.customPages, kCustomPagesUnits)});
    for (std::size_t k = 0; k < definition.formCount; ++k)
      entries.push_back({section, Numbered("Form_Name ", k), FieldText(definition.formNames[k], kOverlayNameUnits)});
    entries.push_back({section, u"Form_Num", Decimal(definition.formCount)});
  }
  entries.push_back({kSettingSection, u"History_Num", Decimal(catalog.historyCount)});
  entries.push_back({kSettingSection, u"Overlay_Num", Decimal(catalog.definedCount)});
  return entries;
}

// A save cut off after its journal was complete is finished before another begins, so that
// the sections never stay half written once the journal is gone.
bool FinishInterruptedSave(const WCHAR* file) {
  const CatalogSource source(file);
  if (!source.FromJournal()) return true;
  auto records = std::make_unique<SavedRecords>();
  const WORD defined = ReadCatalogHead(source, records->catalog);
  const OverlayDefinition* table[kMaxOverlayDefinitions] = {};
  for (WORD j = 0; j < defined; ++j) {
    ReadDefinition(source, records->definitions[j], j);
    table[j] = &records->definitions[j];
  }
  records->catalog.definedCount = defined;
  return FinishFromJournal(CatalogEntries(records->catalog, table), file);
}

// The private DEVMODE's current overlays up to the first free place, keeping only positions
// of defined overlays. When the document named more overlays than are defined, it prints
// the first defined ones instead.
void ReadCurrentOverlays(OverlayCatalog& catalog, const PrivateDevmode* devmode) {
  if (devmode == nullptr) return;
  std::size_t named = 0;
  while (named < kMaxCurrentOverlays && devmode->currentOverlays[named] != kNoOverlay) ++named;
  // With two overlays defined, stored places 0, 5, 1 name three, so the document gets 0 and 1.
  // With three defined the same places pass this test and the loop below drops only the 5, again
  // leaving 0 and 1.
  if (named > catalog.definedCount) {
    catalog.currentCount = catalog.definedCount;
    for (WORD k = 0; k < catalog.currentCount; ++k) catalog.current[k] = k;
    return;
  }
  for (std::size_t k = 0; k < named; ++k)
    if (devmode->currentOverlays[k] < catalog.definedCount)
      catalog.current[catalog.currentCount++] = devmode->currentOverlays[k];
}

// The sheet's parameters win over the common ones when both are set. The result is null when the
// context has neither, or when the one chosen holds no private DEVMODE, so callers test it.
PrivateDevmode* DocumentDevmode(const DocumentContext& context) {
  if (context.sheetParameters != nullptr) return static_cast<PrivateDevmode*>(context.sheetParameters->pOEMDM);
  if (context.commonParameters != nullptr) return static_cast<PrivateDevmode*>(context.commonParameters->pOEMDM);
  return nullptr;
}

// The catalog as the ConfigIni now holds it, and the current overlays that name its
// positions.
void RememberStoredCatalog(DocumentContext& context) {
  StoredOverlays* stored = context.storedOverlays;
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (stored == nullptr || catalog == nullptr) return;
  stored->entries = CatalogEntries(*catalog, context.overlayDefinitions);
  stored->currentCount = catalog->currentCount;
  std::copy_n(catalog->current, kMaxCurrentOverlays, stored->current);
}

// The private DEVMODE's current overlays: the positions in order, 255 in the places left.
void WriteCurrentOverlays(PrivateDevmode& devmode, const WORD* current, WORD count) {
  for (std::size_t k = 0; k < kMaxCurrentOverlays; ++k)
    devmode.currentOverlays[k] = k < count ? current[k] : kNoOverlay;
}

void RestoreStoredCurrentOverlays(DocumentContext& context) {
  PrivateDevmode* devmode = DocumentDevmode(context);
  const StoredOverlays* stored = context.storedOverlays;
  if (devmode != nullptr && stored != nullptr) WriteCurrentOverlays(*devmode, stored->current, stored->currentCount);
}

bool IsBlank(WCHAR c) { return c == u' ' || c == u'\t'; }

}  // namespace

WString StoredName(const WCHAR* name, std::size_t capacity) {
  if (name == nullptr || capacity == 0) return {};
  WStringView text = WholeCharacters(WStringView(name, BoundedLength(name, capacity)), capacity - 1);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const bool quoted =
      text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
  if (quoted) text = text.substr(1, text.size() - 2);
  return WString(text);
}

bool LoadOverlayCatalog(DocumentContext& context) {
  ReleaseOverlayCatalog(context);
  context.overlaysReleased = FALSE;
  auto* catalog = new (std::nothrow) OverlayCatalog{};
  if (catalog == nullptr) return false;
  context.overlayCatalog = catalog;
  const CatalogSource source(context.configIniPath);

  const WORD defined = ReadCatalogHead(source, *catalog);
  for (WORD j = 0; j < defined; ++j) {
    auto* definition = new (std::nothrow) OverlayDefinition{};
    if (definition == nullptr) {
      ReleaseOverlayCatalog(context);
      return false;
    }
    context.overlayDefinitions[j] = definition;
    catalog->definedCount = static_cast<WORD>(j + 1);
    ReadDefinition(source, *definition, j);
  }
  ReadCurrentOverlays(*catalog, DocumentDevmode(context));
  context.storedOverlays = new StoredOverlays{};
  RememberStoredCatalog(context);
  return true;
}

bool SaveOverlayCatalog(DocumentContext& context) {
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (context.overlaysReleased || catalog == nullptr) return true;
  std::vector<ProfileEntry> entries = CatalogEntries(*catalog, context.overlayDefinitions);
  // A user who changed no definition writes nothing, so that a sheet without a ConfigIni
  // or without the right to write it can always be closed, and another sheet's save of the
  // same file is not undone.
  if (context.storedOverlays != nullptr && context.storedOverlays->entries == entries) {
    RememberStoredCatalog(context);
    return true;
  }
  const WCHAR* file = context.configIniPath;
  if (!FinishInterruptedSave(file) || !WriteThroughJournal(entries, file)) {
    // The document keeps printing the overlays of the catalog the file still holds.
    const DWORD error = System().LastError();
    RestoreStoredCurrentOverlays(context);
    System().SetLastError(error);
    return false;
  }
  // The current overlays name positions of the catalog just saved, also where an earlier
  // failed save put the old ones back.
  StoreCurrentOverlays(context);
  RememberStoredCatalog(context);
  return true;
}

void StoreCurrentOverlays(DocumentContext& context) {
  PrivateDevmode* devmode = DocumentDevmode(context);
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (devmode != nullptr && catalog != nullptr) WriteCurrentOverlays(*devmode, catalog->current, catalog->currentCount);
}

void ReleaseOverlayCatalog(DocumentContext& context) {
  for (OverlayDefinition*& definition : context.overlayDefinitions) {
    delete definition;
    definition = nullptr;
  }
  delete context.overlayCatalog;
  context.overlayCatalog = nullptr;
  delete context.storedOverlays;
  context.storedOverlays = nullptr;
  context.overlaysReleased = TRUE;
}

void RememberFormName(OverlayCatalog& catalog, const WCHAR* name) {
  const WString stored = StoredName(name, kOverlayNameUnits);
  // The entry the shift overwrites: the name's own place, or the end of the history.
  std::size_t last = 0;
  while (last < catalog.historyCount && StoredName(catalog.history[last], kOverlayNameUnits) != stored) ++last;
  // A new name takes a fresh place while there is room; in a full history of ten it takes place 9,
  // dropping the oldest.
  if (last == catalog.historyCount) {
    if (catalog.historyCount < kMaxFormNameHistory) ++catalog.historyCount;
    last = catalog.historyCount - 1;
  }
  // Runs from the back so that no entry is overwritten before it has moved down: with A, B, C and
  // the name C, place 2 gets B, place 1 gets A, and C goes to the head.
  for (std::size_t i = last; i > 0; --i) CopyTruncated(catalog.history[i], kOverlayNameUnits, catalog.history[i - 1]);
  CopyTruncated(catalog.history[0], kOverlayNameUnits, stored);
}

}  // namespace zl
