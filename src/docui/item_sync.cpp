#include "docui/item_sync.h"

namespace zl {
namespace {

constexpr DWORD kOverlayCreate = 2;

// The order in which the driver sees the document features.
constexpr Feature kPushOrder[] = {
    Feature::ZLControl,
    Feature::ZLSeparationorder,
    Feature::ZLOverPrint,
    Feature::ZLProcessMode,
    Feature::ZLBlackSubstitution,
    Feature::ZLAlwaysPrnHT,
    Feature::ZLColorRenderStyle,
    Feature::ZLColorRenderDict,
    Feature::ZLTargetColor,
    Feature::ZLTone,
    Feature::PrintQuality,
    Feature::ZLOutputMode,
    Feature::Scale,
    Feature::ZLJobType,
    Feature::Copies,
    Feature::ZLCollate,
    Feature::String423Item,
    Feature::ZLHDDSpool,
    Feature::ZLDrumClean,
    Feature::ZLHairLine,
    Feature::OutputBin,
    Feature::ZLStaple,
    Feature::ZLHalftoneMode,
    Feature::ZLOverlay,
};

// The installable-option tags, in the order of InstalledOptionValues.
constexpr BYTE kInstalledOptionTags[] = {3, 5, 6, 7, 8, 9, 10};

}  // namespace

bool ItemOffersSelection(const OPTITEM& item, DWORD selection) {
  const OPTTYPE* type = item.pOptType;
  if (type == nullptr) return true;
  switch (type->Type) {
    case TVOT_2STATES:
    case TVOT_3STATES:
    case TVOT_LISTBOX:
    case TVOT_COMBOBOX: return type->pOptParam != nullptr && selection < type->Count;
    default: return true;  // a value, not an option index: its range is the caller's to check
  }
}

BOOL SetDriverItemSelection(OEMCUIPPARAM& param, DWORD index, DWORD* wanted, DWORD mode) {
  if (index == kFeatureAbsent || wanted == nullptr) return FALSE;
  // An index past the driver's items, or a driver without its update function, cannot be
  // set; the wanted value stays as it is.
  if (param.pDrvOptItems == nullptr || index >= param.cDrvOptItems || param.poemuiobj == nullptr ||
      param.poemuiobj->pOemUIProcs == nullptr || param.poemuiobj->pOemUIProcs->DrvUpdateUISetting == nullptr)
    return FALSE;

  OPTITEM& item = param.pDrvOptItems[index];
  const LONG previous = item.Sel;
  // An option the item does not have is never handed to the driver: it is treated as a
  // refusal, so the caller's value falls back to what the item holds.
  if (!ItemOffersSelection(item, *wanted)) {
    *wanted = static_cast<DWORD>(previous);
    return FALSE;
  }
  const bool wasHidden = (item.Flags & OPTIF_HIDE) != 0;
  item.Flags &= ~OPTIF_HIDE;
  item.Sel = static_cast<LONG>(*wanted);
  item.Flags |= OPTIF_CHANGED;
  const BOOL accepted =
      param.poemuiobj->pOemUIProcs->DrvUpdateUISetting(param.poemuiobj, &item, static_cast<DWORD>(previous), mode);
  if (wasHidden) item.Flags |= OPTIF_HIDE;
  // A refused change leaves the item, and so what the driver stores from it, on the value
  // the driver accepted last; the caller's value follows it.
  if (!accepted) {
    item.Sel = previous;
    *wanted = static_cast<DWORD>(previous);
  }
  return accepted;
}

void PushFeatureSelections(DocumentContext& context) {
  OEMCUIPPARAM& param = *context.commonParameters;
  FeatureTables& features = context.features;
  // Features the scan did not find carry kFeatureAbsent and are passed over, and a refusal does
  // not stop the rest. Colour, orientation, duplex and pages per sheet are not in the list; the
  // scan leaves those items visible.
  for (Feature feature : kPushOrder)
    SetDriverItemSelection(param, features.IndexOf(feature), &features.SelectionOf(feature), OEMCUIP_DOCPROP);

  // Tested after the loop because a refused overlay choice has by then been replaced by the
  // previous one. The value sent is a local copy, so a refusal of it does not alter the tables.
  if (features.Present(Feature::ZLOverlay) && features.SelectionOf(Feature::ZLOverlay) == kOverlayCreate) {
    DWORD output = kOverlayCreate;
    SetDriverItemSelection(param, features.IndexOf(Feature::PostScriptOutput), &output, OEMCUIP_DOCPROP);
  }
}

void SelectInstalledOptions(OEMCUIPPARAM& param, InstalledOptionValues& values) {
  for (DWORD i = 0; param.pDrvOptItems != nullptr && i < param.cDrvOptItems; ++i) {
    // Tags and values are paired by position: an item tagged 7 takes values[3]. The values must
    // therefore not outnumber the tags. Two items with the same tag are both set from the same
    // value.
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
      if (param.pDrvOptItems[i].UserItemID == kInstalledOptionTags[slot]) {
        SetDriverItemSelection(param, i, &values[slot], OEMCUIP_PRNPROP);
        break;
      }
    }
  }
}

}  // namespace zl
