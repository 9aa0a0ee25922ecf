/*
 * Turns a list of ItemSpec into OPTITEM records with the USERDATA, option lists and texts they
 * point to, and plays the driver's part in DrvUpdateUISetting. The constructor builds these
 * records once, and Parameters hands out a view of them. Updates made through that view's
 * poemuiobj arrive in Update, which logs them in calls and answers from refused. The view holds
 * pointers into this object, so it is usable only while the object lives.
 */
#include "driver_items_fixture.h"

namespace zl::testing {

DriverItems::DriverItems(const std::vector<ItemSpec>& specs) {
  // Sized before any reference is taken: Update subtracts items_.data() to get an index, so the
  // items must stay where they are.
  items_.resize(specs.size());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const ItemSpec& spec = specs[i];
    OPTITEM& item = items_[i];
    item.cbSize = sizeof item;
    item.DMPubID = spec.dmPubId;
    item.Sel = spec.sel;
    item.Flags = spec.flags;
    item.pName = spec.nameId != 0 ? MakeIntResource(spec.nameId) : texts_.emplace_back(u"Item").data();
    if (spec.userData) {
      // A deque does not move its elements when it grows at the end, so the addresses stored in
      // earlier items stay valid.
      USERDATA& data = userData_.emplace_back();
      data.dwSize = sizeof data;
      data.dwItemID = spec.itemId;
      data.pKeyWordName = spec.keyword == nullptr ? nullptr : keywords_.emplace_back(spec.keyword).data();
      item.UserData = reinterpret_cast<ULONG_PTR>(&data);
    }
    std::vector<OPTPARAM>& params = params_.emplace_back(spec.options.size());
    for (std::size_t k = 0; k < spec.options.size(); ++k) {
      params[k].cbSize = sizeof(OPTPARAM);
      params[k].pData = texts_.emplace_back(spec.options[k]).data();
    }
    OPTTYPE& type = types_.emplace_back();
    type.cbSize = sizeof type;
    type.Type = TVOT_LISTBOX;
    type.Count = static_cast<WORD>(params.size());
    type.pOptParam = params.data();
    item.pOptType = &type;
  }
  procs_.DrvUpdateUISetting = &DriverItems::Update;
  driver_.object.cbSize = sizeof(OEMUIOBJ);
  driver_.object.pOemUIProcs = &procs_;
  driver_.owner = this;
}

OEMCUIPPARAM DriverItems::Parameters(HANDLE printer, HANDLE heap) {
  OEMCUIPPARAM param{};
  param.cbSize = sizeof param;
  param.poemuiobj = &driver_.object;
  param.hPrinter = printer;
  param.hOEMHeap = heap;
  param.pDrvOptItems = items_.data();
  param.cDrvOptItems = Count();
  return param;
}

BOOL ZL_STDCALL DriverItems::Update(void* driver, void* item, DWORD previous, DWORD mode) {
  // object is the first member of Driver, so the OEMUIOBJ address the plug-in passes back is also
  // the address of the Driver around it.
  DriverItems* owner = reinterpret_cast<Driver*>(driver)->owner;
  auto* changed = static_cast<OPTITEM*>(item);
  const auto index = static_cast<DWORD>(changed - owner->items_.data());
  // Sel and the hide flag are copied now, so later changes to the item do not alter the record.
  // Refused updates are logged too.
  owner->calls.push_back({index, changed->Sel, previous, mode, (changed->Flags & OPTIF_HIDE) != 0});
  return owner->refused.count(index) != 0 ? FALSE : TRUE;
}

}  // namespace zl::testing
