#include "properties_session.h"

#include <algorithm>

#include "driver_items.h"
#include "host_error.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

void ExpectSuccess(HRESULT result, const std::string& call) {
  if (result != S_OK) throw HostError(call + " answered " + ResultName(result));
}

}  // namespace

PropertiesSession::PropertiesSession(PluginSession& plugin, const PropertiesRequest& request, const PpdModel& model,
                                     const InstalledOptions& installed)
    : plugin_(plugin),
      kind_(request.kind),
      printerName_(request.printerName),
      items_(kind_ == PropertiesKind::kDocument ? BuildDocumentItems(model) : BuildPrinterItems(model, installed)) {
  plugin_.Services().UseItems(&items_);
  const DWORD mode = kind_ == PropertiesKind::kDocument ? OEMCUIP_DOCPROP : OEMCUIP_PRNPROP;
  void* devmode = kind_ == PropertiesKind::kDocument ? request.devmode->data() : nullptr;

  common_.cbSize = sizeof common_;
  common_.poemuiobj = plugin_.Services().UiObject();
  common_.hPrinter = request.printer;
  common_.pPrinterName = printerName_.data();
  common_.hModule = plugin_.Library();
  common_.hOEMHeap = heap_.Handle();
  common_.pOEMDM = devmode;
  common_.pDrvOptItems = items_.Items();
  common_.cDrvOptItems = items_.Count();
  // The driver asks first how many items the plug-in adds, then passes that many.
  ExpectSuccess(plugin_.Plugin().CommonUIProp(mode, &common_), "CommonUIProp (item count)");
  if (common_.cOEMOptItems > 0xFFFF)
    throw HostError("the plug-in asked for " + std::to_string(common_.cOEMOptItems) + " items of its own");
  pluginItems_.resize(std::max<DWORD>(common_.cOEMOptItems, 1));
  common_.pOEMOptItems = pluginItems_.data();
  ExpectSuccess(plugin_.Plugin().CommonUIProp(mode, &common_), "CommonUIProp (items)");

  sheetParameters_.cbSize = sizeof sheetParameters_;
  sheetParameters_.poemuiobj = common_.poemuiobj;
  sheetParameters_.hPrinter = request.printer;
  sheetParameters_.pPrinterName = printerName_.data();
  sheetParameters_.hModule = plugin_.Library();
  sheetParameters_.hOEMHeap = heap_.Handle();
  sheetParameters_.pOEMDM = devmode;

  info_.cbSize = sizeof info_;
  info_.Version = PROPSHEETUI_INFO_VERSION;
  info_.hComPropSheet = reinterpret_cast<HANDLE>(this);
  info_.pfnComPropSheet = SheetFunction;
  info_.lParamInit = reinterpret_cast<LPARAM>(&sheetParameters_);
  const HRESULT init = CallSheets(PROPSHEETUI_REASON_INIT, 0);
  // The document method answers its PROPSHEETUI result (1 for success), the printer
  // method a COM result.
  if (kind_ == PropertiesKind::kDocument ? init <= 0 : init != S_OK)
    throw HostError("the sheet method's INIT answered " + ResultName(init));
  if (sheet_.PageCount() > 0 && !sheet_.Open(0)) throw HostError("the property sheet did not open");
}

PropertiesSession::~PropertiesSession() {
  if (!closed_) Destroy(CPSUI_CANCEL);
}

HRESULT PropertiesSession::CallSheets(WORD reason, LPARAM lParam) {
  info_.Reason = reason;
  IPrintOemUI& plugin = plugin_.Plugin();
  return kind_ == PropertiesKind::kDocument ? plugin.DocumentPropertySheets(&info_, lParam)
                                            : plugin.DevicePropertySheets(&info_, lParam);
}

LONG_PTR ZL_STDCALL PropertiesSession::SheetFunction(HANDLE sheet, UINT function, LPARAM lParam1, LPARAM) {
  auto* self = reinterpret_cast<PropertiesSession*>(sheet);
  if (self == nullptr) return 0;
  switch (function) {
    case CPSFUNC_ADD_PROPSHEETPAGEW: {
      const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(lParam1);
      if (page == nullptr) return 0;
      const int index = self->sheet_.AddPage(*page);
      if (index < 0) return 0;
      const UINT templateId = IsIntResource(page->pszTemplate) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(page->pszTemplate)) : 0;
      self->pages_.push_back({templateId, page->hInstance, index});
      // The page's handle: anything but null, unique within the sheet.
      return index + 1;
    }
    case CPSFUNC_SET_RESULT: return 1;
    default: return 0;
  }
}

void PropertiesSession::CallApplyNow() {
  if (common_.OEMCUIPCallback == nullptr) return;
  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = CPSUICB_REASON_APPLYNOW;
  callback.pOptItem = items_.Items();
  callback.cOptItem = static_cast<WORD>(items_.Count());
  callback.pCurItem = items_.Items();
  common_.OEMCUIPCallback(&callback, &common_);
}

void PropertiesSession::Destroy(LONG result) {
  CallSheets(PROPSHEETUI_REASON_DESTROY, result);
  closed_ = true;
}

bool PropertiesSession::PressOk() {
  if (sheet_.PageCount() > 0 && !sheet_.PressOk()) return false;
  CallApplyNow();
  Destroy(CPSUI_OK);
  return true;
}

bool PropertiesSession::PressApply() {
  if (sheet_.PageCount() > 0 && !sheet_.PressApply()) return false;
  CallApplyNow();
  return true;
}

void PropertiesSession::PressCancel() {
  if (sheet_.PageCount() > 0) sheet_.PressCancel();
  Destroy(CPSUI_CANCEL);
}

}  // namespace zl::host
