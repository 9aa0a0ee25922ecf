// One opening of the document or printer properties, as the driver's user-interface
// module does it: the driver's items from the PPD, the two CommonUIProp calls, the sheet
// method's INIT with the sheet function adding pages to a property sheet, and at
// the end OK, Apply or Cancel with the driver's callback and the sheet's DESTROY. When the
// plug-in's CommonUIProp fails the driver goes on with its own pages: the sheet method is
// still called, and the plug-in is expected to add none.
#pragma once

#include <vector>

#include <memory>
#include <string>

#include "common_ui_build.h"
#include "driver_session.h"
#include "host_sheet.h"
#include "option_items.h"

namespace zl::host {

enum class PropertiesKind { kDocument, kPrinter };

// A page the plug-in added, by the dialog template it names.
struct AddedPage {
  UINT templateId = 0;
  HMODULE module = nullptr;
  int index = 0;
};

// A HostError from the constructor names a call of the sheet method that failed after a
// successful build.
class PropertiesSession {
 public:
  // The driver session must outlive this. A document opening works on a copy of the
  // document's settings kept in it (the private DEVMODE and the driver's item
  // selections); OK and Apply keep the copy as the document's, Cancel drops it.
  // sheetFlags are the OEMUIPSPARAM's dwFlags (DM_NOPERMISSION for a user who may change
  // nothing).
  PropertiesSession(DriverSession& driver, PropertiesKind kind, DWORD sheetFlags = 0);
  // Ends the sheet as the driver does when it goes (DESTROY) if OK or Cancel did not.
  ~PropertiesSession();
  PropertiesSession(const PropertiesSession&) = delete;
  PropertiesSession& operator=(const PropertiesSession&) = delete;

  PropertiesKind Kind() const { return kind_; }
  // The private DEVMODE this opening works on (the document's own once the sheet closed
  // with OK, or applied).
  const std::vector<unsigned char>& Devmode() const { return devmode_; }
  const std::vector<AddedPage>& Pages() const { return pages_; }
  HostSheet& Sheet() { return sheet_; }
  OptionItems& Items() { return items_; }
  bool Closed() const { return closed_; }
  // Empty when the plug-in's CommonUIProp succeeded, else what it answered.
  const std::string& PluginFailure() const { return build_->Failure(); }
  // Marks the driver's own page changed, as it does when the user picks one of its items.
  void MarkDriverPageChanged();

  // An item of the sheet by name: a driver item by its keyword or standard name, the
  // plug-in's items as PLUGIN_1, PLUGIN_2, …; null when there is none.
  OPTITEM* FindItem(const std::string& name);
  // Calls the plug-in's callback for an item as the driver does: CPSUICB_REASON_SEL_CHANGED
  // when the user changed its selection or pressed it (a push button), OPTITEM_SETFOCUS
  // when it takes the focus. Answers the plug-in's CPSUICB_ACTION, NONE without a callback;
  // a change it reports marks the driver's page changed.
  LONG NotifyItem(WORD reason, OPTITEM& item, LONG oldSelection);

  // The user's buttons. OK and Apply answer false when a page refused to be left or
  // applied (the sheet then stays as it was, and the driver's callback is not called);
  // Apply also when no page, the driver's included, changed since the last apply.
  bool PressOk();
  bool PressApply();
  void PressCancel();

 private:
  static LONG_PTR ZL_STDCALL SheetFunction(HANDLE sheet, UINT function, LPARAM lParam1, LPARAM lParam2);
  HRESULT CallSheets(WORD reason, LPARAM lParam);
  void CallApplyNow();
  void Destroy(LONG result);

  // OK and Apply of the printer properties keep the installable options the items select,
  // of the document properties the document's settings.
  void KeepInstalledOptions();
  void KeepDocumentSettings();
  // The driver's items of a document opening start from the kept selections.
  void SelectKeptDocumentSettings();

  DriverSession& driver_;
  PluginSession& plugin_;
  PropertiesKind kind_;
  std::vector<unsigned char> devmode_;
  OptionItems items_;
  // The pages go (sheet_, declared later) before the heap their context lives in.
  std::unique_ptr<CommonUiBuild> build_;
  OEMUIPSPARAM sheetParameters_{};
  PROPSHEETUI_INFO info_{};
  std::vector<AddedPage> pages_;
  bool closed_ = false;
  bool driverPageChanged_ = false;
  HostSheet sheet_;
};

}  // namespace zl::host
