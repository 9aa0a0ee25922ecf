// What the plug-in's document build made of the driver's items, as its IZlDocumentScan
// reports it: per feature its item and selection; and what the host sees in its own items:
// whether the feature's item is now hidden, and the paper sizes hidden in the paper-size
// item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/oemui.h"
#include "option_items.h"

namespace zl::host {

struct ScannedFeature {
  std::string name;           // the PPD keyword or the standard item's name
  std::optional<DWORD> item;  // nothing when absent
  DWORD selection = 0;
  bool hidden = false;  // the item has OPTIF_HIDE
};

struct ScanResult {
  std::vector<ScannedFeature> features;  // every feature the plug-in knows, in its order
  std::vector<std::string> hiddenPapers;
};

// Asks the plug-in object for IZlDocumentScan and reads the build of param; a HostError
// when the plug-in does not answer.
ScanResult ReadScan(IPrintOemUI& plugin, const OEMCUIPPARAM& param, const OptionItems& items);

// A table for people, and one JSON object:
// {"features": {NAME: {"item": INDEX or null, "selection": N, "hidden": BOOL}, …},
//  "hiddenPapers": [NAME, …]}
std::string DescribeScan(const ScanResult& scan);
std::string ScanAsJson(const ScanResult& scan);

}  // namespace zl::host
