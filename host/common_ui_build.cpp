/*
 * Calls the plug-in's CommonUIProp twice on the same parameter block, first to learn how many
 * items it wants and then with room for them, and keeps a failed answer as text instead of
 * throwing.
 */
#include "common_ui_build.h"

#include <algorithm>

#include "host_error.h"

namespace zl::host {

CommonUiBuild::CommonUiBuild(PluginSession& plugin, DWORD mode, HANDLE printer, const WString& printerName,
                             OptionItems& items, void* devmode)
    : printerName_(printerName) {
  param_.cbSize = sizeof param_;
  param_.poemuiobj = plugin.Services().UiObject();
  param_.hPrinter = printer;
  // Points into the member copy, so the name stays valid as long as this object does, whatever
  // happens to the caller's string.
  param_.pPrinterName = printerName_.data();
  param_.hModule = plugin.Library();
  param_.hOEMHeap = heap_.Handle();
  param_.pOEMDM = devmode;
  param_.pDrvOptItems = items.Items();
  param_.cDrvOptItems = items.Count();
  HRESULT result = plugin.Plugin().CommonUIProp(mode, &param_);
  if (result != S_OK) {
    failure_ = "CommonUIProp (item count) answered " + ResultName(result);
    return;
  }
  // Checked before the allocation, so a wild count from the plug-in cannot ask for an enormous
  // array.
  if (param_.cOEMOptItems > 0xFFFF)
    throw HostError("the plug-in asked for " + std::to_string(param_.cOEMOptItems) + " items of its own");
  // At least one element, so the second call gets a real pointer even for a count of 0. The vector
  // must not be resized afterwards, as param_ holds its address.
  pluginItems_.resize(std::max<DWORD>(param_.cOEMOptItems, 1));
  param_.pOEMOptItems = pluginItems_.data();
  result = plugin.Plugin().CommonUIProp(mode, &param_);
  if (result != S_OK) failure_ = "CommonUIProp (items) answered " + ResultName(result);
}

}  // namespace zl::host
