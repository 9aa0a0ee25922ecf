// What the plug-in's document scan made of the driver's items: per feature its item
// (FeatureIndexTable), its selection (FeatureSelectionTable) and whether the item is now
// hidden, and the paper sizes hidden in the paper-size item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "docui/document_context.h"
#include "option_items.h"

namespace zl::host {

struct ScannedFeature {
  std::string name;           // the PPD keyword or the standard item's name
  std::optional<DWORD> item;  // nothing when absent
  DWORD selection = 0;
  bool hidden = false;        // the item has OPTIF_HIDE
};

struct ScanResult {
  std::vector<ScannedFeature> features;  // every feature the plug-in knows, in its order
  std::vector<std::string> hiddenPapers;
};

ScanResult ReadScan(const DocumentContext& context, const OptionItems& items);

// A table for people, and one JSON object:
// {"features": {NAME: {"item": INDEX or null, "selection": N, "hidden": BOOL}, …},
//  "hiddenPapers": [NAME, …]}
std::string DescribeScan(const ScanResult& scan);
std::string ScanAsJson(const ScanResult& scan);

}  // namespace zl::host
