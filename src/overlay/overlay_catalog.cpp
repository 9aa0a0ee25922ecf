/*
 * Moves overlay definitions, the form-name history and the document's current overlays between the
 * configuration INI, the private DEVMODE and the records held by the DocumentContext. Loading
 * first frees what the context held, reads history and definitions, and only then the DEVMODE's
 * choices, which are checked against the definitions just read. Saving goes back to the INI alone;
 * the choices return to the DEVMODE by a separate call. Saving relies on the first definedCount
 * places of the definition table being filled without gaps. Once the records are released, it
 * writes nothing and reports success.
 */
#include "overlay/overlay_catalog.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/private_devmode.h"
#include "core/profile_batch.h"
#include "core/wide_text.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr const WCHAR* kSettingSection = u"OverlaySetting";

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
WORD ReadCount(const WCHAR* section, const WCHAR* key, std::size_t limit, const WCHAR* file) {
  // The cast to a signed value lets a stored -1 arrive as -1 and clamp to 0, not as a huge count
  // clamped to the limit; a form count of 12 becomes 3.
  const auto value = static_cast<INT>(Profile().ReadInt(section, key, 0, file));
  return static_cast<WORD>(std::clamp<INT>(value, 0, static_cast<INT>(limit)));
}

void ReadText(const WCHAR* section, const WString& key, WCHAR* out, std::size_t capacity, const WCHAR* file) {
  Profile().ReadString(section, key.c_str(), u"", out, static_cast<DWORD>(capacity), file);
}

void ReadDefinition(OverlayDefinition& definition, const WCHAR* section, const WCHAR* file) {
  definition.formCount = ReadCount(section, u"Form_Num", kMaxOverlayForms, file);
  const UINT pageMode = Profile().ReadInt(section, u"PageMode", 0, file);
  definition.pageMode = pageMode < kPageModeCount ? static_cast<WORD>(pageMode) : WORD{kAllPages};
  ReadText(section, u"Overlay_Name", definition.name, kOverlayNameUnits, file);
  ReadText(section, u"CustomPage", definition.customPages, kCustomPagesUnits, file);
  for (std::size_t k = 0; k < definition.formCount; ++k)
    ReadText(section, Numbered("Form_Name ", k), definition.formNames[k], kOverlayNameUnits, file);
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

bool IsBlank(WCHAR c) { return c == u' ' || c == u'\t'; }

}  // namespace

WString StoredName(const WCHAR* name, std::size_t capacity) {
  if (name == nullptr || capacity == 0) return {};
  WStringView text(name, BoundedLength(name, capacity - 1));
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Two units are the least, since a lone quote would otherwise match itself as both ends. Blanks
  // inside the quotes stay, because the trimming is already done.
  const bool quoted = text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
  if (quoted) text = text.substr(1, text.size() - 2);
  return WString(text);
}

bool LoadOverlayCatalog(DocumentContext& context) {
  ReleaseOverlayCatalog(context);
  context.overlaysReleased = FALSE;
  auto* catalog = new (std::nothrow) OverlayCatalog{};
  if (catalog == nullptr) return false;
  context.overlayCatalog = catalog;
  const WCHAR* file = context.configIniPath;
  ProfileBatch batch;

  catalog->historyCount = ReadCount(kSettingSection, u"History_Num", kMaxFormNameHistory, file);
  for (std::size_t i = 0; i < catalog->historyCount; ++i)
    ReadText(kSettingSection, Numbered("History ", i), catalog->history[i], kOverlayNameUnits, file);

  const WORD defined = ReadCount(kSettingSection, u"Overlay_Num", kMaxOverlayDefinitions, file);
  for (WORD j = 0; j < defined; ++j) {
    auto* definition = new (std::nothrow) OverlayDefinition{};
    if (definition == nullptr) {
      ReleaseOverlayCatalog(context);
      return false;
    }
    context.overlayDefinitions[j] = definition;
    catalog->definedCount = static_cast<WORD>(j + 1);
    ReadDefinition(*definition, Numbered("Overlay_Info ", j).c_str(), file);
  }
  ReadCurrentOverlays(*catalog, DocumentDevmode(context));
  return true;
}

bool SaveOverlayCatalog(DocumentContext& context) {
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (context.overlaysReleased || catalog == nullptr) return true;
  const WCHAR* file = context.configIniPath;
  ProfileBatch batch;
  // The first failure ends the save: the counts, written last, then still describe the
  // sections as they were, and the last error still tells why.
  bool written = true;
  auto write = [&](const WCHAR* section, const WString& key, const WCHAR* value) {
    written = written && Profile().WriteString(section, key.c_str(), value, file);
  };

  for (std::size_t i = 0; i < catalog->historyCount; ++i)
    write(kSettingSection, Numbered("History ", i), catalog->history[i]);
  for (std::size_t j = 0; j < catalog->definedCount; ++j) {
    // Places below definedCount hold a definition: loading fills them in order and
    // DeleteOverlayDefinitions closes the gaps it makes.
    const OverlayDefinition& definition = *context.overlayDefinitions[j];
    const WString section = Numbered("Overlay_Info ", j);
    write(section.c_str(), u"Overlay_Name", definition.name);
    write(section.c_str(), u"PageMode", Decimal(definition.pageMode).c_str());
    write(section.c_str(), u"CustomPage", definition.customPages);
    for (std::size_t k = 0; k < definition.formCount; ++k)
      write(section.c_str(), Numbered("Form_Name ", k), definition.formNames[k]);
    write(section.c_str(), u"Form_Num", Decimal(definition.formCount).c_str());
  }
  write(kSettingSection, u"History_Num", Decimal(catalog->historyCount).c_str());
  write(kSettingSection, u"Overlay_Num", Decimal(catalog->definedCount).c_str());
  // End stands first so that it is called even after a failed write.
  return batch.End() && written;
}

void StoreCurrentOverlays(DocumentContext& context) {
  PrivateDevmode* devmode = DocumentDevmode(context);
  const OverlayCatalog* catalog = context.overlayCatalog;
  if (devmode == nullptr || catalog == nullptr) return;
  // Fills the free places too, so ReadCurrentOverlays later stops at the right place and no choice
  // from an earlier store survives.
  for (std::size_t k = 0; k < kMaxCurrentOverlays; ++k)
    devmode->currentOverlays[k] = k < catalog->currentCount ? catalog->current[k] : kNoOverlay;
}

void ReleaseOverlayCatalog(DocumentContext& context) {
  for (OverlayDefinition*& definition : context.overlayDefinitions) {
    delete definition;
    definition = nullptr;
  }
  delete context.overlayCatalog;
  context.overlayCatalog = nullptr;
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
