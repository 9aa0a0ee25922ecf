/*
 * Answers the property sheet's callbacks for the plug-in's push button. HandleCallback picks the
 * work by reason: a changed selection reads the installed options and selects them in the driver's
 * items, focus refreshes the button's enabled state, and apply stores its selection as printer
 * data. The button is entry 0 of pOEMOptItems, which PrinterCommonUIProp must have filled before.
 */
#include "prnui/printer_callback.h"

#include <cstring>

#include "core/boundary.h"
#include "platform/platform.h"
#include "prnui/detection.h"
#include "prnui/installable_items.h"

namespace zl {
namespace {

bool IsDetectItem(const OPTITEM* item) { return item != nullptr && item->UserItemID == kDetectItemTag; }

// Null when the driver left no room for the button; callers then do nothing.
OPTITEM* DetectItem(const OEMCUIPPARAM& param) {
  return param.cOEMOptItems > 0 && param.pOEMOptItems != nullptr ? &param.pOEMOptItems[0] : nullptr;
}

// The selecting step is skipped when the read fails, so the zeroed values never reach the driver's
// items.
void DetectInstalledOptions(OEMCUIPPARAM& param) {
  InstalledOptionValues values{};
  if (ReadInstalledOptions(param, values)) SelectInstalledOptions(param, values);
}

// The item is usable only while the library can reach the printer's port.
void FollowPortState(OEMCUIPPARAM& param) {
  OPTITEM* item = DetectItem(param);
  if (item == nullptr) return;
  if (QueryPortValid(param))
    item->Flags &= ~OPTIF_DISABLED;
  else
    item->Flags |= OPTIF_DISABLED;
  item->Flags |= OPTIF_CHANGED;
}

void KeepDetectItemValue(const OEMCUIPPARAM& param) {
  const OPTITEM* item = DetectItem(param);
  if (item == nullptr) return;
  PrinterDataValue value{REG_DWORD, std::vector<BYTE>(sizeof(DWORD))};
  const DWORD selection = static_cast<DWORD>(item->Sel);
  std::memcpy(value.bytes.data(), &selection, sizeof selection);
  Spooler().SetPrinterData(param.hPrinter, kDetectItemValueName, value);
}

LONG HandleCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param) {
  if (callback == nullptr || param == nullptr) return CPSUICB_ACTION_NONE;
  switch (callback->Reason) {
    case CPSUICB_REASON_SEL_CHANGED:
      if (!IsDetectItem(callback->pCurItem)) break;
      DetectInstalledOptions(*param);
      // Asks the sheet to redraw the items flagged OPTIF_CHANGED, since detection can alter items
      // other than the one pressed.
      return CPSUICB_ACTION_OPTIF_CHANGED;
    case CPSUICB_REASON_OPTITEM_SETFOCUS:
      if (IsDetectItem(callback->pCurItem)) FollowPortState(*param);
      break;
    case CPSUICB_REASON_APPLYNOW: KeepDetectItemValue(*param); break;
    default: break;
  }
  return CPSUICB_ACTION_NONE;
}

}  // namespace

LONG ZL_STDCALL PrinterOptionCallback(CPSUICBPARAM* callback, OEMCUIPPARAM* param) {
  return GuardValue<LONG>(CPSUICB_ACTION_NONE, [&] { return HandleCallback(callback, param); });
}

}  // namespace zl
