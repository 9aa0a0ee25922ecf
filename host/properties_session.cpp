/*
 * Plays the driver's part towards the plug-in from the first item to DESTROY. The constructor
 * builds the items, runs the CommonUIProp build and hands its heap and parameters to the sheet
 * method's INIT, during which the plug-in calls back into SheetFunction to add pages. The buttons
 * ask the pages first, then the plug-in's callback, and OK and Cancel end with DESTROY. info_ and
 * sheetParameters_ live as long as the session because each call of the sheet method passes them
 * again.
 */
#include "properties_session.h"

#include "driver_items.h"
#include "host_error.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl::host {

PropertiesSession::PropertiesSession(DriverSession& driver, PropertiesKind kind, DWORD sheetFlags)
    : plugin_(driver.Plugin()),
      kind_(kind),
      items_(kind == PropertiesKind::kDocument
                 ? BuildDocumentItems(driver.Options().model)
                 : BuildPrinterItems(driver.Options().model, driver.Options().installed)) {
  // Set before the build, so the services have the items by the time the plug-in is called.
  plugin_.Services().UseItems(&items_);
  const bool document = kind_ == PropertiesKind::kDocument;
  // Printer properties belong to no document, so both the build and the sheet method get a null
  // DEVMODE.
  void* devmode = document ? driver.Devmode().data() : nullptr;
  const WString& printerName = driver.Printer().PrinterName();
  build_ = std::make_unique<CommonUiBuild>(plugin_, document ? OEMCUIP_DOCPROP : OEMCUIP_PRNPROP, driver.Handle(),
                                           printerName, items_, devmode);
  OEMCUIPPARAM& common = build_->Parameters();

  sheetParameters_.cbSize = sizeof sheetParameters_;
  // The sheet method gets the same objects CommonUIProp saw, so the build has to come first.
  sheetParameters_.poemuiobj = common.poemuiobj;
  sheetParameters_.hPrinter = common.hPrinter;
  sheetParameters_.pPrinterName = common.pPrinterName;
  sheetParameters_.hModule = plugin_.Library();
  sheetParameters_.hOEMHeap = build_->Heap();
  sheetParameters_.pOEMDM = devmode;
  sheetParameters_.dwFlags = sheetFlags;

  info_.cbSize = sizeof info_;
  info_.Version = PROPSHEETUI_INFO_VERSION;
  // SheetFunction is static and casts this handle back to the session, whose address stays fixed
  // because copying is deleted.
  info_.hComPropSheet = reinterpret_cast<HANDLE>(this);
  info_.pfnComPropSheet = SheetFunction;
  info_.lParamInit = reinterpret_cast<LPARAM>(&sheetParameters_);
  const HRESULT init = CallSheets(PROPSHEETUI_REASON_INIT, 0);
  // The document method answers its PROPSHEETUI result (1 for success), the printer
  // method a COM result. After a failed build the answer does not matter: the driver
  // shows its own pages either way.
  const bool initFailed = document ? init <= 0 : init != S_OK;
  // An answer of 1 passes for the document but fails for the printer, where only S_OK, which is 0,
  // will do.
  if (initFailed && build_->Succeeded()) throw HostError("the sheet method's INIT answered " + ResultName(init));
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
      // A numbered template carries its number in the pointer itself; one given by a string name
      // is recorded as 0.
      const UINT templateId = IsIntResource(page->pszTemplate) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(page->pszTemplate)) : 0;
      self->pages_.push_back({templateId, page->hInstance, index});
      // The page's handle: anything but null, unique within the sheet.
      return index + 1;
    }
    // Accepted without keeping the result.
    case CPSFUNC_SET_RESULT: return 1;
    default: return 0;
  }
}

void PropertiesSession::MarkDriverPageChanged() {
  driverPageChanged_ = true;
  // The sheet's Apply is offered once any page reports a change; the driver's own page is
  // not shown here, so the change is reported through the page on display.
  if (sheet_.IsOpen())
    Dialogs().Send(sheet_.Handle(), PSM_CHANGED, reinterpret_cast<WPARAM>(sheet_.PageWindow(sheet_.CurrentPage())), 0);
}

void PropertiesSession::CallApplyNow() {
  OEMCUIPPARAM& common = build_->Parameters();
  // Without a successful build or a callback there is nobody to tell, and OK or Apply goes on.
  if (!build_->Succeeded() || common.OEMCUIPCallback == nullptr) return;
  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = CPSUICB_REASON_APPLYNOW;
  callback.pOptItem = items_.Items();
  callback.cOptItem = static_cast<WORD>(items_.Count());
  callback.pCurItem = items_.Items();
  common.OEMCUIPCallback(&callback, &common);
}

void PropertiesSession::Destroy(LONG result) {
  CallSheets(PROPSHEETUI_REASON_DESTROY, result);
  closed_ = true;
}

bool PropertiesSession::PressOk() {
  if (sheet_.PageCount() > 0 && !sheet_.PressOk()) return false;
  // The plug-in hears APPLYNOW while its sheet still exists; DESTROY comes after it.
  CallApplyNow();
  Destroy(CPSUI_OK);
  return true;
}

bool PropertiesSession::PressApply() {
  // With pages, the sheet decides, having learned of a driver page change through PSM_CHANGED.
  // Without pages the flag alone decides, so a second Apply in a row answers false.
  const bool applied = sheet_.PageCount() > 0 ? sheet_.PressApply() : driverPageChanged_;
  if (!applied) return false;
  driverPageChanged_ = false;
  CallApplyNow();
  return true;
}

void PropertiesSession::PressCancel() {
  if (sheet_.PageCount() > 0) sheet_.PressCancel();
  Destroy(CPSUI_CANCEL);
}

}  // namespace zl::host
