// What the Colour page and its dialogs share: their document context, the driver's items
// of the colour features and the lists that show an item's choices.
#pragma once

#include <optional>
#include "docui/document_context.h"

#include "interface/private_devmode.h"

namespace zl {

// The context a page or dialog keeps in its user data (DWLP_USER).
DocumentContext* ColourContextOf(HWND dialog);

// The driver's item of a feature; null when the feature is absent or its index is not one
// of the driver's items.
const OPTITEM* ColourItem(const DocumentContext& context, Feature feature);

// Adds the display names of the feature's choices to a drop-down list, in the driver's
// order, so that a list position is the driver's option index.
void FillChoices(HWND dialog, INT listId, const DocumentContext& context, Feature feature);

// The list's selected position; nothing when none is selected.
std::optional<DWORD> ChosenPosition(HWND dialog, INT listId);

// The document's private DEVMODE; null when the sheet has none.
PrivateDevmode* ColourRecord(const DocumentContext& context);

// Whether the sheet was opened without the right to change anything.
bool ColourWithoutPermission(const DocumentContext& context);

}  // namespace zl
