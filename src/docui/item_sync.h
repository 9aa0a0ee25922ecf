// Handing the pages' choices to the driver's option items through the driver's update
// function, so that the driver's own settings follow.
#pragma once

#include <array>

#include "docui/document_context.h"

namespace zl {

// Whether selection is one of the item's options. Items whose selection is a value rather
// than an option index (up-down, track and scroll bars, check boxes) offer any value here.
bool ItemOffersSelection(const OPTITEM& item, DWORD selection);

// Sets the driver's item at index to *wanted and tells the driver. A hidden item is shown
// for the call and hidden again. When the driver refuses, the item keeps its previous
// selection and that selection is written back into *wanted; an option the item lacks is
// refused without asking the driver. Answers the driver's answer; FALSE for an absent item.
BOOL SetDriverItemSelection(OEMCUIPPARAM& param, DWORD index, DWORD* wanted, DWORD mode);

// Sets every present document feature from the FeatureSelectionTable, in a fixed order.
void PushFeatureSelections(DocumentContext& context);

// The installable options found on the printer, in the order of the items' tags 3, 5, 6,
// 7, 8, 9 and 10.
using InstalledOptionValues = std::array<DWORD, 7>;

// Sets the printer-properties items tagged with those tags, in item order.
void SelectInstalledOptions(OEMCUIPPARAM& param, InstalledOptionValues& values);

}  // namespace zl
