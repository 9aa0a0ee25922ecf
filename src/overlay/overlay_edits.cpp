/*
 * Edits the catalog's current list and the document's table of definitions. The current list holds
 * positions in that table, so deleting a definition has to renumber it, while adding and removing
 * current overlays leave the table alone. Adding is all or nothing, and removals close the gaps
 * they make.
 */
#include "overlay/overlay_edits.h"

#include <algorithm>
#include <array>

namespace zl {
namespace {

bool IsCurrent(const OverlayCatalog& catalog, INT position) {
  return std::find(catalog.current, catalog.current + catalog.currentCount, position) !=
         catalog.current + catalog.currentCount;
}

bool Contains(const std::vector<INT>& values, INT value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool CanAddCurrentOverlays(const OverlayCatalog& catalog, const std::vector<INT>& positions) {
  // With three current overlays and a limit of four, a request for two more is refused as a whole.
  if (positions.empty() || catalog.currentCount + positions.size() > kMaxCurrentOverlays) return false;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const INT position = positions[i];
    if (position < 0 || position >= catalog.definedCount || IsCurrent(catalog, position)) return false;
    // Searches only the positions before i, so a request of {2, 2} is refused at its second entry.
    if (std::find(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(i), position) !=
        positions.begin() + static_cast<std::ptrdiff_t>(i))
      return false;
  }
  return true;
}

bool AddCurrentOverlays(OverlayCatalog& catalog, const std::vector<INT>& positions) {
  if (!CanAddCurrentOverlays(catalog, positions)) return false;
  for (const INT position : positions) catalog.current[catalog.currentCount++] = static_cast<WORD>(position);
  return true;
}

void RemoveCurrentOverlays(OverlayCatalog& catalog, const std::vector<INT>& places) {
  WORD kept = 0;
  // kept never passes k, so compacting in place overwrites no entry that is still to be read.
  for (WORD k = 0; k < catalog.currentCount; ++k)
    if (!Contains(places, k)) catalog.current[kept++] = catalog.current[k];
  catalog.currentCount = kept;
}

void DeleteOverlayDefinitions(DocumentContext& context, const std::vector<INT>& positions) {
  OverlayCatalog* catalog = context.overlayCatalog;
  if (catalog == nullptr) return;
  constexpr INT kDeleted = -1;
  std::array<INT, kMaxOverlayDefinitions> newPosition;
  newPosition.fill(kDeleted);
  WORD kept = 0;
  for (WORD j = 0; j < catalog->definedCount; ++j) {
    if (Contains(positions, j)) {
      delete context.overlayDefinitions[j];
      context.overlayDefinitions[j] = nullptr;
      newPosition[j] = kDeleted;
      continue;
    }
    context.overlayDefinitions[kept] = context.overlayDefinitions[j];
    // A moved pointer is cleared at its old place, so that only one slot holds it. When kept
    // equals j nothing moved, and clearing would lose the definition.
    if (kept != j) context.overlayDefinitions[j] = nullptr;
    newPosition[j] = kept++;
  }
  catalog->definedCount = kept;

  // Deleting position 1 of four maps 0, 2, 3 to 0, 1, 2, so a current list of {3, 1} becomes {2}.
  WORD current = 0;
  for (WORD k = 0; k < catalog->currentCount; ++k) {
    const WORD old = catalog->current[k];
    if (old < newPosition.size() && newPosition[old] != kDeleted)
      catalog->current[current++] = static_cast<WORD>(newPosition[old]);
  }
  catalog->currentCount = current;
}

}  // namespace zl
