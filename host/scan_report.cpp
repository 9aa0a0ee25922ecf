/*
 * Reads the result of the plug-in's document build and prints it. ReadScan gets the features
 * through the plug-in's IZlDocumentScan interface, then looks into the host's own items for what
 * is hidden there. The ScanResult it fills is plain data, which DescribeScan and ScanAsJson format
 * without going back to the plug-in.
 */
#include "scan_report.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "common/utf8.h"
#include "host_error.h"
#include "interface/document_scan.h"
#include "json_text.h"
#include "plugin_session.h"

namespace zl::host {
namespace {

// Lets unique_ptr give back a COM reference: the object is released, not deleted, also when a
// HostError leaves ReadScan early.
struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

}  // namespace

ScanResult ReadScan(IPrintOemUI& plugin, const OEMCUIPPARAM& param, const OptionItems& items) {
  void* answer = nullptr;
  HRESULT result = plugin.QueryInterface(IID_IZlDocumentScan, &answer);
  if (result != S_OK || answer == nullptr)
    throw HostError("the plug-in offers no IZlDocumentScan: " + ResultName(result));
  const std::unique_ptr<IZlDocumentScan, Releaser> report(static_cast<IZlDocumentScan*>(answer));

  DWORD count = 0;
  result = report->GetFeatureCount(&param, &count);
  if (result != S_OK) throw HostError("GetFeatureCount answered " + ResultName(result));
  ScanResult scan;
  for (DWORD index = 0; index < count; ++index) {
    // The structure is zeroed and its size filled in anew for each call, so no value of the
    // previous feature carries over.
    ZLSCANFEATURE feature{};
    feature.cbSize = sizeof feature;
    result = report->GetFeature(&param, index, &feature);
    if (result != S_OK) throw HostError("GetFeature " + std::to_string(index) + " answered " + ResultName(result));
    // strnlen stops at the end of the array, so a name that fills szName without a terminating
    // zero is still read within bounds.
    ScannedFeature scanned{std::string(feature.szName, strnlen(feature.szName, sizeof feature.szName)), std::nullopt,
                           feature.dwSelection};
    // A feature that was not found keeps an empty item and hidden false; its selection is copied
    // all the same.
    if (feature.bFound) {
      scanned.item = feature.dwItem;
      // dwItem indexes the host's items only when bIsItem is set and the index is below Count();
      // the order of the tests keeps the access in range.
      scanned.hidden =
          feature.bIsItem && feature.dwItem < items.Count() && (items[feature.dwItem].Flags & OPTIF_HIDE) != 0;
    }
    scan.features.push_back(scanned);
  }

  // Paper sizes are choices within one item, so their hide flag is OPTPF_HIDE on the parameter,
  // not OPTIF_HIDE on the item. Without a DMPUB_FORMNAME item the list stays empty.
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
    // The cast matches the %u of the format whatever integer type DWORD is on the platform.
    std::snprintf(line, sizeof line, "%-22s %-7s %-10u %s\n", feature.name.c_str(), item.c_str(),
                  static_cast<unsigned>(feature.selection), feature.hidden ? "yes" : "no");
    out += line;
  }
  out += "hidden papers:";
  for (std::size_t i = 0; i < scan.hiddenPapers.size(); ++i) out += (i == 0 ? " " : ", ") + scan.hiddenPapers[i];
  if (scan.hiddenPapers.empty()) out += " none";
  return out + "\n";
}

// Feature names become the keys of the inner object. An absent item is written as null, where the
// table says "absent".
std::string ScanAsJson(const ScanResult& scan) {
  std::string out = "{\"features\": {";
  for (std::size_t i = 0; i < scan.features.size(); ++i) {
    const ScannedFeature& feature = scan.features[i];
    out += (i == 0 ? "" : ", ") + JsonString(feature.name) +
           ": {\"item\": " + (feature.item ? std::to_string(*feature.item) : "null") +
           ", \"selection\": " + std::to_string(feature.selection) +
           ", \"hidden\": " + (feature.hidden ? "true" : "false") + "}";
  }
  out += "}, \"hiddenPapers\": [";
  for (std::size_t i = 0; i < scan.hiddenPapers.size(); ++i)
    out += (i == 0 ? "" : ", ") + JsonString(scan.hiddenPapers[i]);
  return out + "]}\n";
}

}  // namespace zl::host
