// The driver's helper functions as the host offers them to the plug-in: DrvUpdateUISetting
// and DrvGetDriverSetting, reached through the OEMUIOBJ (poemuiobj) of the driver's calls.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "installed_options.h"
#include "interface/oemui.h"
#include "option_items.h"

namespace zl::host {

// One DrvUpdateUISetting call, as the driver saw it.
struct UpdateRecord {
  std::optional<std::size_t> item;  // nothing when the address was none of the driver's items
  std::string name;                 // the item's keyword or standard name
  DWORD previousSelection = 0;
  LONG newSelection = 0;  // the item's Sel at the time of the call
  DWORD mode = 0;
  BOOL answer = FALSE;
};

class DriverServices {
 public:
  DriverServices();
  ~DriverServices();
  DriverServices(const DriverServices&) = delete;
  DriverServices& operator=(const DriverServices&) = delete;

  // The poemuiobj the driver hands the plug-in.
  OEMUIOBJ* UiObject() { return &object_.base; }
  // The services behind a poemuiobj; null for one that is no live host's (it is looked up,
  // not read, so that a foreign record is never read beyond its end).
  static DriverServices* FromUiObject(void* poemuiobj);

  // The items that updates refer to (the sheet being built); they must outlive the calls.
  void UseItems(OptionItems* items) { items_ = items; }
  // The printer's installable options, which DrvGetDriverSetting answers.
  void UseInstalledOptions(InstalledOptions installed) { installed_ = std::move(installed); }
  // Answers FALSE to every update of the item with this keyword or standard name.
  void RefuseUpdatesOf(const std::string& name) { refused_.insert(name); }

  // DrvUpdateUISetting: records the call and accepts it unless the item's updates are
  // refused (or the address is no item of the driver's).
  BOOL UpdateUISetting(void* item, DWORD previousSelection, DWORD mode);
  // DrvGetDriverSetting for a feature keyword: the choice keyword of an installable
  // option, NUL-terminated. A buffer too small gets nothing, FALSE and
  // ERROR_INSUFFICIENT_BUFFER, with the size it needs in needed.
  BOOL GetDriverSetting(const char* feature, void* output, DWORD size, DWORD* needed, DWORD* optionsReturned);

  const std::vector<UpdateRecord>& Updates() const { return updates_; }

 private:
  // What the plug-in receives as poemuiobj: the published record, then the way back here.
  struct HostUiObject {
    OEMUIOBJ base;
    DriverServices* owner;
  };

  static BOOL ZL_STDCALL GetDriverSettingProc(void* pdriverobj, const char* feature, void* output, DWORD size,
                                              DWORD* needed, DWORD* optionsReturned);
  static BOOL ZL_STDCALL UpdateUISettingProc(void* pdriverobj, void* item, DWORD previousSelection, DWORD mode);

  OEMUIPROCS procs_{};
  HostUiObject object_{};
  OptionItems* items_ = nullptr;
  InstalledOptions installed_;
  std::set<std::string> refused_;
  std::vector<UpdateRecord> updates_;
};

}  // namespace zl::host
