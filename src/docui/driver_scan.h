// The scan of the driver's option items into the feature tables: which item stands for
// which feature, which items the plug-in's pages replace (hidden), which items' help opens
// the plug-in's help file, and which paper sizes the driver's configuration hides.
#pragma once

#include <vector>

#include "docui/document_context.h"

namespace zl {

inline constexpr std::size_t kMaxHiddenPapers = 12;
inline constexpr std::size_t kPaperNameUnits = 63;

void ScanDriverItems(DocumentContext& context);

// The paper names of a "HidePaperName" value: split at commas, left to right, into at most
// twelve names of at most 63 characters; empty texts between commas are empty names.
std::vector<WString> SplitPaperNames(WStringView list);

}  // namespace zl
