#include "docui/scan_report.h"

#include <algorithm>
#include <cstring>

#include "docui/document_context.h"

namespace zl {
namespace {

constexpr DWORD kReportedFeatures = static_cast<DWORD>(Feature::Count);

// The context built for param; null when param is not the latest build's or its sheet is
// gone, so that a host never reads the state of a build it did not make.
const DocumentContext* BuildOf(const OEMCUIPPARAM* param) { return DocumentContextBuiltFor(param); }

}  // namespace

HRESULT ScanFeatureCount(const OEMCUIPPARAM* param, DWORD* count) {
  if (param == nullptr || count == nullptr) return E_POINTER;
  if (BuildOf(param) == nullptr) return E_INVALIDARG;
  *count = kReportedFeatures;
  return S_OK;
}

HRESULT ScanFeature(const OEMCUIPPARAM* param, DWORD index, ZLSCANFEATURE* feature) {
  if (param == nullptr || feature == nullptr) return E_POINTER;
  const DocumentContext* context = BuildOf(param);
  if (context == nullptr || feature->cbSize < sizeof(ZLSCANFEATURE) || index >= kReportedFeatures) return E_INVALIDARG;

  const auto which = static_cast<Feature>(index);
  const std::string_view name = FeatureName(which);
  std::memset(feature->szName, 0, sizeof feature->szName);
  std::memcpy(feature->szName, name.data(), std::min(name.size(), sizeof feature->szName - 1));
  feature->bFound = context->features.Present(which) ? TRUE : FALSE;
  // The compression entry marks an offer of the model, not one of the driver's items.
  feature->bIsItem = feature->bFound && which != Feature::Compression ? TRUE : FALSE;
  feature->dwItem = context->features.IndexOf(which);
  feature->dwSelection = context->features.SelectionOf(which);
  return S_OK;
}

}  // namespace zl
