// The driver's two CommonUIProp calls for one opening of the properties: the first asks
// how many items the plug-in adds, the second passes that many and has the plug-in build
// its state for the sheet, in an OEM heap of this opening.
#pragma once

#include <string>
#include <vector>

#include "oem_heap.h"
#include "option_items.h"
#include "plugin_session.h"

namespace zl::host {

class CommonUiBuild {
 public:
  // mode is OEMCUIP_DOCPROP or OEMCUIP_PRNPROP; devmode the private DEVMODE for documents.
  // The items and devmode must outlive this.
  CommonUiBuild(PluginSession& plugin, DWORD mode, HANDLE printer, const WString& printerName, OptionItems& items,
                void* devmode);
  // The parameters keep their address: the plug-in may hold on to them.
  CommonUiBuild(const CommonUiBuild&) = delete;
  CommonUiBuild& operator=(const CommonUiBuild&) = delete;

  bool Succeeded() const { return failure_.empty(); }
  // Which call failed and what it answered, e.g. "CommonUIProp (items) answered E_FAIL (…)".
  const std::string& Failure() const { return failure_; }
  OEMCUIPPARAM& Parameters() { return param_; }
  HANDLE Heap() const { return heap_.Handle(); }
  // The items the plug-in added (as many as it asked for), after a successful build.
  OPTITEM* PluginItems() { return Succeeded() ? param_.pOEMOptItems : nullptr; }
  DWORD PluginItemCount() const { return Succeeded() ? param_.cOEMOptItems : 0; }

 private:
  WString printerName_;
  OemHeap heap_;
  OEMCUIPPARAM param_{};
  std::vector<OPTITEM> pluginItems_;
  std::string failure_;
};

}  // namespace zl::host
