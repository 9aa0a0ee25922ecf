/*
 * Carries selections from the driver's and the plug-in's items into the private DEVMODE. The
 * document context supplies the item indexes found by the scan, while the call's own OEMCUIPPARAM
 * supplies the current selections and the record to write. Leaving the page keeps the plug-in's
 * item value; applying also copies the two feature selections.
 */
#include "docui/document_callback.h"

#include "core/boundary.h"
#include "core/page_activity.h"
#include "core/private_devmode.h"
#include "docui/document_context.h"

namespace zl {
namespace {

void CopySelection(const OEMCUIPPARAM& param, const FeatureTables& features, Feature feature, BYTE& target) {
  const DWORD index = features.IndexOf(feature);
  // An absent feature or an index past the item count leaves target as it was.
  if (index != kFeatureAbsent && index < param.cDrvOptItems)
    target = static_cast<BYTE>(param.pDrvOptItems[index].Sel & 0xFF);
}

void KeepPluginItemValue(const OEMCUIPPARAM& param, PrivateDevmode& devmode) {
  if (param.cOEMOptItems > 0 && param.pOEMOptItems != nullptr) devmode.optionItemValue = param.pOEMOptItems[0].Sel;
}

LONG HandleCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param) {
  if (callback == nullptr || param == nullptr) return CPSUICB_ACTION_NONE;
  auto* devmode = static_cast<PrivateDevmode*>(param->pOEMDM);
  switch (callback->Reason) {
    case CPSUICB_REASON_APPLYNOW:
      if (devmode == nullptr) break;
      // The indexes hold only for the parameters they were scanned from, so for another build both
      // selections are skipped while the item value below is still kept.
      if (const DocumentContext* context = DocumentContextBuiltFor(param)) {
        CopySelection(*param, context->features, Feature::PagesPerSheet, devmode->pagesPerSheet);
        CopySelection(*param, context->features, Feature::Orientation, devmode->orientation);
      }
      KeepPluginItemValue(*param, *devmode);
      break;
    case CPSUICB_REASON_KILLACTIVE:
      if (devmode != nullptr) KeepPluginItemValue(*param, *devmode);
      break;
    case CPSUICB_REASON_SETACTIVE: SetPageActivityFlag(kDriverPageVisited); return CPSUICB_ACTION_OPTIF_CHANGED;
    default: break;
  }
  return CPSUICB_ACTION_NONE;
}

}  // namespace

LONG ZL_STDCALL DocumentOptionCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param) {
  return GuardValue<LONG>(CPSUICB_ACTION_NONE, [&] { return HandleCallback(callback, param); });
}

}  // namespace zl
