/*
 * Plays the driver's part for one opening of the properties: it builds the items, runs the
 * plug-in's build, then calls the sheet method, which adds its pages by calling back into
 * SheetFunction. The constructor does all this in a fixed order, because each step uses pointers
 * set up by the one before. Afterwards items and plug-in meet through NotifyItem and CallApplyNow,
 * which share the build's parameters and callback. OK and Apply copy the results back to the
 * driver session; closing by OK, Cancel or destruction ends in a DESTROY call.
 */
#include "properties_session.h"

#include "driver_items.h"
#include "host_error.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

// The driver's items for an opening, from the PPD as it is now.
OptionItems BuildItems(DriverSession& driver, PropertiesKind kind) {
  // The PPD is read before the options are looked at, so the items come from the fresh model.
  driver.ReadPpdAgain();
  const DriverOptions& options = driver.Options();
  return kind == PropertiesKind::kDocument ? BuildDocumentItems(options.model)
                                           : BuildPrinterItems(options.model, options.installed);
}

// Whether a kept selection is one of the item's own: a PPD replaced since it was kept may
// offer fewer options or another range.
bool SelectionFits(const OPTITEM& item, LONG selection) {
  const OPTTYPE* type = item.pOptType;
  if (type == nullptr || type->pOptParam == nullptr) return false;
  // An up-down item keeps its lowest value in pOptParam[1].IconID and its highest in lParam, both
  // allowed. With 1 and 99, a kept 99 fits and 100 does not.
  if (type->Type == TVOT_UDARROW)
    return selection >= static_cast<LONG>(type->pOptParam[1].IconID) && selection <= type->pOptParam[1].lParam;
  if (type->Type == TVOT_CHKBOX) return selection == 0 || selection == 1;
  // Other types select by index: with a Count of 3, the selections 0 to 2 fit.
  return selection >= 0 && selection < type->Count;
}

}  // namespace

PropertiesSession::PropertiesSession(DriverSession& driver, PropertiesKind kind, DWORD sheetFlags)
    : driver_(driver),
      plugin_(driver.Plugin()),
      kind_(kind),
      devmode_(kind == PropertiesKind::kDocument ? driver.Devmode() : std::vector<unsigned char>()),
      items_(BuildItems(driver, kind)) {
  // The services get a pointer to items_, not a copy, and get it before the build calls the
  // plug-in.
  plugin_.Services().UseItems(&items_);
  const bool document = kind_ == PropertiesKind::kDocument;
  // Kept selections go in before the build, so the plug-in is handed the items as the document
  // last had them.
  if (document) SelectKeptDocumentSettings();
  // This points into devmode_ itself, and the build and the sheet parameters both receive it.
  // Resizing the vector while the sheet is open would leave them with a stale pointer.
  void* devmode = document ? devmode_.data() : nullptr;
  const WString& printerName = driver.Printer().PrinterName();
  build_ = std::make_unique<CommonUiBuild>(plugin_, document ? OEMCUIP_DOCPROP : OEMCUIP_PRNPROP, driver.Handle(),
                                           printerName, items_, devmode);
  OEMCUIPPARAM& common = build_->Parameters();

  sheetParameters_.cbSize = sizeof sheetParameters_;
  sheetParameters_.poemuiobj = common.poemuiobj;
  sheetParameters_.hPrinter = common.hPrinter;
  sheetParameters_.pPrinterName = common.pPrinterName;
  sheetParameters_.hModule = plugin_.Library();
  sheetParameters_.hOEMHeap = build_->Heap();
  sheetParameters_.pOEMDM = devmode;
  sheetParameters_.dwFlags = sheetFlags;

  info_.cbSize = sizeof info_;
  info_.Version = PROPSHEETUI_INFO_VERSION;
  // The handle is this object's address, which SheetFunction casts back. The object must stay
  // where it is while the sheet lives.
  info_.hComPropSheet = reinterpret_cast<HANDLE>(this);
  info_.pfnComPropSheet = SheetFunction;
  info_.lParamInit = reinterpret_cast<LPARAM>(&sheetParameters_);
  // INIT runs SheetFunction for the pages, so the page count below means something only after this
  // call.
  const HRESULT init = CallSheets(PROPSHEETUI_REASON_INIT, 0);
  // The document method answers its PROPSHEETUI result (1 for success), the printer
  // method a COM result. After a failed build the answer does not matter: the driver
  // shows its own pages either way.
  const bool initFailed = document ? init <= 0 : init != S_OK;
  if (initFailed && build_->Succeeded()) throw HostError("the sheet method's INIT answered " + ResultName(init));
  // Without pages the sheet is never opened, which is why the button methods test PageCount before
  // using it.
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
      // A template given by name rather than number is recorded as 0.
      const UINT templateId =
          IsIntResource(page->pszTemplate) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(page->pszTemplate)) : 0;
      self->pages_.push_back({templateId, page->hInstance, index});
      // The page's handle: anything but null, unique within the sheet.
      return index + 1;
    }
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

OPTITEM* PropertiesSession::FindItem(const std::string& name) {
  // Driver items are searched first, so one actually called PLUGIN_1 would hide the plug-in's
  // first item.
  if (const std::optional<std::size_t> index = items_.Find(name)) return &items_[*index];
  const std::string prefix = "PLUGIN_";
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return nullptr;
  const std::string number = name.substr(prefix.size());
  // Allowing five digits at most keeps stoul and the DWORD in range: 99999 is the largest number
  // that gets through.
  if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5) return nullptr;
  const DWORD position = static_cast<DWORD>(std::stoul(number));
  // Names count from 1 and the array from 0: PLUGIN_1 is entry 0, and with three plug-in items
  // PLUGIN_4 gives null.
  if (position == 0 || position > build_->PluginItemCount()) return nullptr;
  return &build_->PluginItems()[position - 1];
}

LONG PropertiesSession::NotifyItem(WORD reason, OPTITEM& item, LONG oldSelection) {
  OEMCUIPPARAM& common = build_->Parameters();
  // The callback is used only after a successful build; otherwise the item change goes no further
  // than the sheet.
  if (!build_->Succeeded() || common.OEMCUIPCallback == nullptr) return CPSUICB_ACTION_NONE;
  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = reason;
  callback.pOptItem = items_.Items();
  callback.cOptItem = static_cast<WORD>(items_.Count());
  callback.pCurItem = &item;
  callback.OldSel = oldSelection;
  const LONG action = common.OEMCUIPCallback(&callback, &common);
  if (action == CPSUICB_ACTION_OPTIF_CHANGED) MarkDriverPageChanged();
  return action;
}

void PropertiesSession::KeepInstalledOptions() {
  if (kind_ == PropertiesKind::kPrinter)
    driver_.KeepInstalledOptions(InstalledFromPrinterItems(driver_.Options().model, items_));
}

void PropertiesSession::SelectKeptDocumentSettings() {
  // Names the current PPD no longer offers, and selections that no longer fit, are skipped; those
  // items keep the selection they were built with.
  for (const auto& [name, selection] : driver_.DocumentSelections())
    if (const std::optional<std::size_t> index = items_.Find(name); index && SelectionFits(items_[*index], selection))
      items_[*index].Sel = selection;
}

void PropertiesSession::KeepDocumentSettings() {
  if (kind_ != PropertiesKind::kDocument) return;
  driver_.Devmode() = devmode_;
  std::map<std::string, LONG>& kept = driver_.DocumentSelections();
  // Entries are overwritten by name and none are erased, so a selection for an item missing from
  // this opening stays kept.
  for (std::size_t index = 0; index < items_.Count(); ++index) kept[items_.NameOf(index)] = items_[index].Sel;
}

void PropertiesSession::CallApplyNow() {
  OEMCUIPPARAM& common = build_->Parameters();
  if (!build_->Succeeded() || common.OEMCUIPCallback == nullptr) return;
  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = CPSUICB_REASON_APPLYNOW;
  callback.pOptItem = items_.Items();
  callback.cOptItem = static_cast<WORD>(items_.Count());
  // The notice concerns the whole sheet rather than one item, so the first item stands in as the
  // current one. The answer is not used.
  callback.pCurItem = items_.Items();
  common.OEMCUIPCallback(&callback, &common);
}

void PropertiesSession::Destroy(LONG result) {
  CallSheets(PROPSHEETUI_REASON_DESTROY, result);
  closed_ = true;
}

bool PropertiesSession::PressOk() {
  // The pages are asked first, since a refusal must leave everything untouched. The callback comes
  // before the two keep steps so that what it changes in the items or the DEVMODE is kept too, and
  // DESTROY comes last.
  if (sheet_.PageCount() > 0 && !sheet_.PressOk()) return false;
  CallApplyNow();
  KeepInstalledOptions();
  KeepDocumentSettings();
  Destroy(CPSUI_OK);
  return true;
}

bool PropertiesSession::PressApply() {
  // With pages, the sheet decides whether there is anything to apply. Without them, only the
  // driver's own change flag can tell.
  const bool applied = sheet_.PageCount() > 0 ? sheet_.PressApply() : driverPageChanged_;
  if (!applied) return false;
  driverPageChanged_ = false;
  CallApplyNow();
  KeepInstalledOptions();
  KeepDocumentSettings();
  return true;
}

void PropertiesSession::PressCancel() {
  // Neither the callback nor a keep step runs here, so the driver session's settings stay as the
  // last Apply left them.
  if (sheet_.PageCount() > 0) sheet_.PressCancel();
  Destroy(CPSUI_CANCEL);
}

}  // namespace zl::host
