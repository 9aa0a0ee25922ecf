// The Overlay page's changes to the catalog: current overlays added and removed, defined
// overlays deleted. Each checks its conditions itself, whatever state the buttons show.
#pragma once

#include <vector>

#include "docui/document_context.h"
#include "overlay/overlay_catalog.h"

namespace zl {

// Whether the defined overlays at these positions can join the current list: at least
// one, each defined and not current yet, and the list keeps within its four places.
bool CanAddCurrentOverlays(const OverlayCatalog& catalog, const std::vector<INT>& positions);
// Appends them in order; nothing changes (false) unless CanAddCurrentOverlays.
bool AddCurrentOverlays(OverlayCatalog& catalog, const std::vector<INT>& positions);

// Drops the current overlays at these places of the current list, keeping the others in
// order.
void RemoveCurrentOverlays(OverlayCatalog& catalog, const std::vector<INT>& places);

// Frees the definitions at these positions and closes the gaps; the current list loses the
// deleted overlays and follows the others to their new positions. Positions that name no
// definition are ignored.
void DeleteOverlayDefinitions(DocumentContext& context, const std::vector<INT>& positions);

}  // namespace zl
