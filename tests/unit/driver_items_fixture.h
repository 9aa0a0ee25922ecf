// Hand-made driver option items, as the driver hands them to the plug-in, and a driver
// update function that records what it is told.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "interface/compstui.h"

namespace zl::testing {

struct ItemSpec {
  BYTE dmPubId = DMPUB_NONE;
  const char* keyword = nullptr;  // USERDATA pKeyWordName
  ULONG_PTR itemId = 0;           // USERDATA dwItemID
  bool userData = true;
  ULONG_PTR nameId = 0;  // pName as a string identifier, 0 for a text name
  LONG sel = 0;
  DWORD flags = 0;
  std::vector<std::u16string> options;  // OPTPARAM pData
};

struct UpdateCall {
  DWORD index;
  LONG sel;
  DWORD previous;
  DWORD mode;
  bool hiddenDuringCall;
};

// Owns the items and everything they point to.
class DriverItems {
 public:
  explicit DriverItems(const std::vector<ItemSpec>& specs);
  DriverItems(const DriverItems&) = delete;
  DriverItems& operator=(const DriverItems&) = delete;

  OPTITEM* Items() { return items_.data(); }
  DWORD Count() const { return static_cast<DWORD>(items_.size()); }
  OPTITEM& operator[](std::size_t i) { return items_[i]; }

  // An OEMCUIPPARAM for these items whose driver records every update and refuses the
  // indexes in refused.
  OEMCUIPPARAM Parameters(HANDLE printer, HANDLE heap);

  std::vector<UpdateCall> calls;
  std::set<DWORD> refused;

 private:
  static BOOL ZL_STDCALL Update(void* driver, void* item, DWORD previous, DWORD mode);

  struct Driver {
    OEMUIOBJ object;
    DriverItems* owner;
  };
  std::vector<OPTITEM> items_;
  std::deque<USERDATA> userData_;
  std::deque<std::string> keywords_;
  std::deque<OPTTYPE> types_;
  std::deque<std::vector<OPTPARAM>> params_;
  std::deque<std::u16string> texts_;
  OEMUIPROCS procs_{};
  Driver driver_{};
};

}  // namespace zl::testing
