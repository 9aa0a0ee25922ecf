// The overlay definitions of the driver's ConfigIni, the recently used form names and the
// document's current overlays, as the Overlay page and the overlay definition dialog work
// on them while one document sheet is open.
#pragma once

#include <vector>

#include "docui/document_context.h"
#include "overlay/overlay_journal.h"

namespace zl {

inline constexpr std::size_t kMaxCurrentOverlays = 4;
inline constexpr std::size_t kMaxFormNameHistory = 10;
inline constexpr std::size_t kMaxOverlayForms = 3;
inline constexpr std::size_t kOverlayNameUnits = 64;
inline constexpr std::size_t kCustomPagesUnits = 255;

enum PageMode : WORD { kAllPages, kFirstPage, kOddPages, kEvenPages, kCustomPages, kPageModeCount };

struct OverlayCatalog {
  WORD currentCount;
  WORD current[kMaxCurrentOverlays];  // positions in the defined list, in the order added
  WORD definedCount;
  WORD historyCount;
  WCHAR history[kMaxFormNameHistory][kOverlayNameUnits];  // most recent first
};

struct OverlayDefinition {
  WCHAR name[kOverlayNameUnits];
  WORD formCount;
  WCHAR formNames[kMaxOverlayForms][kOverlayNameUnits];
  WORD pageMode;
  WCHAR customPages[kCustomPagesUnits];  // meaningful only with kCustomPages
};

// What the ConfigIni holds as far as this sheet knows (since its load or its last save that
// succeeded): the keys of its catalog and the current overlays that name its positions.
struct StoredOverlays {
  std::vector<ProfileEntry> entries;
  WORD currentCount;
  WORD current[kMaxCurrentOverlays];
};

// Creates the catalog and the definitions from the context's ConfigIni and the current
// overlays from the private DEVMODE. Counts and positions are bounded by the tables they
// fill, so a damaged file never makes a reader go past one. False when memory ran out
// (the catalog is then empty).
bool LoadOverlayCatalog(DocumentContext& context);

// Writes the catalog and the definitions to the ConfigIni so that the next load sees the old
// catalog or the new one whole, even when the save is cut off. Nothing is written when no
// definition changed since the load or the last save, nor once the records are released.
// False when a write failed (the last error says why); the save stops there and the private
// DEVMODE's current overlays go back to those of the catalog the file still holds. After a
// save that wrote, the private DEVMODE holds the current overlays of the catalog saved.
bool SaveOverlayCatalog(DocumentContext& context);

// Writes the current overlays into the private DEVMODE, 255 in the places left free.
void StoreCurrentOverlays(DocumentContext& context);

// Frees the definitions, the catalog and what it knows of the file, and marks them
// released; safe to call again.
void ReleaseOverlayCatalog(DocumentContext& context);

// Puts a form name at the head of the history, moving it there when it is already in it;
// when the history is full the oldest entry falls off. The name is kept as the ConfigIni
// will give it back (see StoredName).
void RememberFormName(OverlayCatalog& catalog, const WCHAR* name);

// A name as a field of capacity units keeps it and as the ConfigIni gives it back after a
// save: cut to capacity - 1 units, surrounding blanks trimmed, one pair of enclosing quotes
// removed. Names are compared in this form, so two names that reload as one are one.
WString StoredName(const WCHAR* name, std::size_t capacity);

}  // namespace zl
