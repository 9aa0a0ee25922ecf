/*
 * Carries C-style callbacks from the plug-in to the host object that answers them. The constructor
 * fills a record with the two procedures and registers its address; a static procedure looks up
 * the pointer it receives in that registry, then hands the call to the owner stored behind it.
 * Updates are checked against the items given by UseItems and logged, while setting queries are
 * answered from the installed options. Most failures leave an error code for the caller to read
 * next to the FALSE.
 */
#include "driver_services.h"

#include <cstring>
#include <set>

#include "interface/compstui.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

// The poemuiobj of every live DriverServices.
std::set<const void*>& LiveObjects() {
  // Built on first use, inside the first constructor that registers, so it outlives even a
  // DriverServices with static lifetime.
  static std::set<const void*> objects;
  return objects;
}

BOOL Fail(DWORD error) {
  System().SetLastError(error);
  return FALSE;
}

// Whether the item's selection names one of its options. Only the list-like items select
// an option by its position; the other kinds hold a value of their own.
bool SelectsAnOption(const OPTITEM& item) {
  // An item without a type has no option count to check against, so its selection is accepted.
  const OPTTYPE* type = item.pOptType;
  if (type == nullptr) return true;
  switch (type->Type) {
    case TVOT_2STATES:
    case TVOT_3STATES:
    case TVOT_LISTBOX:
    // With a Count of 3, selections 0 to 2 pass while -1 and 3 do not. The cast keeps the
    // comparison signed.
    case TVOT_COMBOBOX: return item.Sel >= 0 && item.Sel < static_cast<LONG>(type->Count);
    default: return true;
  }
}

}  // namespace

DriverServices::DriverServices() {
  procs_.DrvGetDriverSetting = GetDriverSettingProc;
  procs_.DrvUpdateUISetting = UpdateUISettingProc;
  object_.base.cbSize = sizeof(OEMUIOBJ);
  object_.base.pOemUIProcs = &procs_;
  object_.owner = this;
  // The address of object_ is also that of its first member, base, so the pointer UiObject() gives
  // out matches this entry.
  LiveObjects().insert(&object_);
}

DriverServices::~DriverServices() { LiveObjects().erase(&object_); }

DriverServices* DriverServices::FromUiObject(void* poemuiobj) {
  if (LiveObjects().count(poemuiobj) == 0) return nullptr;
  return static_cast<HostUiObject*>(poemuiobj)->owner;
}

BOOL DriverServices::UpdateUISetting(void* item, DWORD previousSelection, DWORD mode) {
  UpdateRecord record;
  record.previousSelection = previousSelection;
  record.mode = mode;
  // Without items, or for an address that is none of them, record.item stays empty; the call is
  // still logged, with the answer FALSE.
  if (items_ != nullptr) record.item = items_->IndexOf(item);
  if (record.item) {
    record.name = items_->NameOf(*record.item);
    record.newSelection = (*items_)[*record.item].Sel;
    record.answer = refused_.count(record.name) == 0 && SelectsAnOption((*items_)[*record.item]) ? TRUE : FALSE;
  }
  updates_.push_back(record);
  // A selection past the item's options cannot be kept: it is refused, not dropped later.
  if (record.item && !record.answer && refused_.count(record.name) == 0) return Fail(ERROR_INVALID_PARAMETER);
  // An update refused by name returns FALSE here without setting an error code; an unknown item
  // sets ERROR_INVALID_PARAMETER.
  return record.item ? record.answer : Fail(ERROR_INVALID_PARAMETER);
}

BOOL DriverServices::GetDriverSetting(const char* feature, void* output, DWORD size, DWORD* needed,
                                      DWORD* optionsReturned) {
  if (feature == nullptr || needed == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // Small values name the driver's own settings (OEMGDS_…), which the host does not keep.
  if (IsIntResource(feature)) return Fail(ERROR_NOT_SUPPORTED);
  const std::optional<std::string> choice = installed_.ChoiceOf(feature);
  if (!choice) return Fail(ERROR_INVALID_PARAMETER);

  *needed = static_cast<DWORD>(choice->size() + 1);
  // The size is already stored in needed, so a null output works as a size query: the choice
  // "True" needs 5 bytes, and a size of 4 fails.
  if (output == nullptr || size < *needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(output, choice->c_str(), *needed);
  if (optionsReturned != nullptr) *optionsReturned = 1;
  return TRUE;
}

BOOL ZL_STDCALL DriverServices::GetDriverSettingProc(void* pdriverobj, const char* feature, void* output, DWORD size,
                                                     DWORD* needed, DWORD* optionsReturned) {
  DriverServices* services = FromUiObject(pdriverobj);
  if (services == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  return services->GetDriverSetting(feature, output, size, needed, optionsReturned);
}

BOOL ZL_STDCALL DriverServices::UpdateUISettingProc(void* pdriverobj, void* item, DWORD previousSelection, DWORD mode) {
  DriverServices* services = FromUiObject(pdriverobj);
  if (services == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  return services->UpdateUISetting(item, previousSelection, mode);
}

}  // namespace zl::host
