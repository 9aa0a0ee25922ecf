// One opening of the document or printer properties, as the driver's user-interface
// module does it: the driver's items from the PPD, the two CommonUIProp calls, the sheet
// method's INIT with the sheet function adding pages to a headless property sheet, and at
// the end OK, Apply or Cancel with the driver's callback and the sheet's DESTROY. When the
// plug-in's CommonUIProp fails the driver goes on with its own pages: the sheet method is
// still called, and the plug-in is expected to add none.
#pragma once

#include <vector>

#include <memory>
#include <string>

#include "common_ui_build.h"
#include "driver_session.h"
#include "option_items.h"
#include "posix/ui/headless_sheet.h"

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
  // The driver session must outlive this; its private DEVMODE is the document's.
  // sheetFlags: the sheet parameters' dwFlags (DM_NOPERMISSION for a user without rights).
  PropertiesSession(DriverSession& driver, PropertiesKind kind, DWORD sheetFlags = 0);
  // Ends the sheet as the driver does when it goes (DESTROY) if OK or Cancel did not.
  ~PropertiesSession();
  PropertiesSession(const PropertiesSession&) = delete;
  PropertiesSession& operator=(const PropertiesSession&) = delete;

  PropertiesKind Kind() const { return kind_; }
  const std::vector<AddedPage>& Pages() const { return pages_; }
  posix::ui::HeadlessSheet& Sheet() { return sheet_; }
  OptionItems& Items() { return items_; }
  bool Closed() const { return closed_; }
  // Empty when the plug-in's CommonUIProp succeeded, else what it answered.
  const std::string& PluginFailure() const { return build_->Failure(); }
  // Marks the driver's own page changed, as it does when the user picks one of its items.
  void MarkDriverPageChanged();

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

  PluginSession& plugin_;
  PropertiesKind kind_;
  OptionItems items_;
  // The pages go (sheet_, declared later) before the heap their context lives in.
  std::unique_ptr<CommonUiBuild> build_;
  OEMUIPSPARAM sheetParameters_{};
  PROPSHEETUI_INFO info_{};
  std::vector<AddedPage> pages_;
  bool closed_ = false;
  bool driverPageChanged_ = false;
  posix::ui::HeadlessSheet sheet_;
};

}  // namespace zl::host
