// One opening of the document or printer properties, as the driver's user-interface
// module does it: the driver's items from the PPD, the two CommonUIProp calls, the sheet
// method's INIT with the sheet function adding pages to a headless property sheet, and at
// the end OK, Apply or Cancel with the driver's callback and the sheet's DESTROY.
#pragma once

#include <vector>

#include "installed_options.h"
#include "oem_heap.h"
#include "option_items.h"
#include "plugin_session.h"
#include "posix/ui/headless_sheet.h"
#include "ppd/ppd_model.h"

namespace zl::host {

enum class PropertiesKind { kDocument, kPrinter };

// A page the plug-in added, by the dialog template it names.
struct AddedPage {
  UINT templateId = 0;
  HMODULE module = nullptr;
  int index = 0;
};

struct PropertiesRequest {
  PropertiesKind kind = PropertiesKind::kDocument;
  HANDLE printer = nullptr;  // the handle the driver opened the printer with
  WString printerName;
  // The private DEVMODE the driver keeps for the document; it must outlive the session.
  std::vector<unsigned char>* devmode = nullptr;
};

// A HostError from the constructor names the call the plug-in answered with a failure.
class PropertiesSession {
 public:
  PropertiesSession(PluginSession& plugin, const PropertiesRequest& request, const PpdModel& model,
                    const InstalledOptions& installed);
  // Ends the sheet as the driver does when it goes (DESTROY) if OK or Cancel did not.
  ~PropertiesSession();
  PropertiesSession(const PropertiesSession&) = delete;
  PropertiesSession& operator=(const PropertiesSession&) = delete;

  PropertiesKind Kind() const { return kind_; }
  const std::vector<AddedPage>& Pages() const { return pages_; }
  posix::ui::HeadlessSheet& Sheet() { return sheet_; }
  OptionItems& Items() { return items_; }
  bool Closed() const { return closed_; }

  // The user's buttons. OK and Apply answer false when a page refused to be left or
  // applied (the sheet then stays as it was, and the driver's callback is not called).
  bool PressOk();
  bool PressApply();
  void PressCancel();

 private:
  static LONG_PTR ZL_STDCALL SheetFunction(HANDLE sheet, UINT function, LPARAM lParam1, LPARAM lParam2);
  HRESULT CallSheets(WORD reason, LPARAM lParam);
  void CallApplyNow();
  void Destroy(LONG result);

  PluginSession& plugin_;
  PropertiesKind kind_;
  WString printerName_;
  OptionItems items_;
  std::vector<OPTITEM> pluginItems_;
  OEMCUIPPARAM common_{};
  OEMUIPSPARAM sheetParameters_{};
  PROPSHEETUI_INFO info_{};
  std::vector<AddedPage> pages_;
  bool closed_ = false;
  // Declared last so that the pages go before the heap their context lives in.
  OemHeap heap_;
  posix::ui::HeadlessSheet sheet_;
};

}  // namespace zl::host
