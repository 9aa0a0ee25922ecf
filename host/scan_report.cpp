#include "scan_report.h"

#include <cstdio>

#include "common/utf8.h"
#include "json_text.h"

namespace zl::host {

ScanResult ReadScan(const DocumentContext& context, const OptionItems& items) {
  ScanResult scan;
  for (std::size_t slot = 0; slot < static_cast<std::size_t>(Feature::Count); ++slot) {
    const auto feature = static_cast<Feature>(slot);
    ScannedFeature scanned{std::string(FeatureName(feature)), std::nullopt, context.features.SelectionOf(feature)};
    if (context.features.Present(feature)) {
      scanned.item = context.features.IndexOf(feature);
      // The compression entry marks an offer of the model, not an item.
      const bool isItem = feature != Feature::Compression && *scanned.item < items.Count();
      scanned.hidden = isItem && (items[*scanned.item].Flags & OPTIF_HIDE) != 0;
    }
    scan.features.push_back(scanned);
  }

  const std::optional<std::size_t> papers = items.Find("DMPUB_FORMNAME");
  if (papers) {
    const OPTTYPE& type = *items[*papers].pOptType;
    for (WORD i = 0; i < type.Count; ++i)
      if ((type.pOptParam[i].Flags & OPTPF_HIDE) != 0 && type.pOptParam[i].pData != nullptr)
        scan.hiddenPapers.push_back(ToUtf8(type.pOptParam[i].pData));
  }
  return scan;
}

std::string DescribeScan(const ScanResult& scan) {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof line, "%-22s %-7s %-10s %s\n", "feature", "item", "selection", "hidden");
  out += line;
  for (const ScannedFeature& feature : scan.features) {
    const std::string item = feature.item ? std::to_string(*feature.item) : "absent";
    std::snprintf(line, sizeof line, "%-22s %-7s %-10u %s\n", feature.name.c_str(), item.c_str(),
                  static_cast<unsigned>(feature.selection), feature.hidden ? "yes" : "no");
    out += line;
  }
  out += "hidden papers:";
  for (std::size_t i = 0; i < scan.hiddenPapers.size(); ++i) out += (i == 0 ? " " : ", ") + scan.hiddenPapers[i];
  if (scan.hiddenPapers.empty()) out += " none";
  return out + "\n";
}

std::string ScanAsJson(const ScanResult& scan) {
  std::string out = "{\"features\": {";
  for (std::size_t i = 0; i < scan.features.size(); ++i) {
    const ScannedFeature& feature = scan.features[i];
    out += (i == 0 ? "" : ", ") + JsonString(feature.name) + ": {\"item\": " +
           (feature.item ? std::to_string(*feature.item) : "null") +
           ", \"selection\": " + std::to_string(feature.selection) +
           ", \"hidden\": " + (feature.hidden ? "true" : "false") + "}";
  }
  out += "}, \"hiddenPapers\": [";
  for (std::size_t i = 0; i < scan.hiddenPapers.size(); ++i)
    out += (i == 0 ? "" : ", ") + JsonString(scan.hiddenPapers[i]);
  return out + "]}\n";
}

}  // namespace zl::host
