/*
 * Starts a driver session, builds the common user-interface parameters from it, and has the
 * plug-in's sheet method hand over its pages through a callback that makes each record a system
 * page handle. Those handles open in one modeless sheet, which tests move about in by template id.
 * One state object keeps the session, items and parameters alive, because the plug-in is given
 * pointers into them from INIT to DESTROY. A separate window subclass logs a page's edit
 * notifications, and INI files are read back through the system's profile functions.
 */
#include "plugin_sheet.h"

#include <gtest/gtest.h>

#include "common/utf8.h"
#include "common_ui_build.h"
#include "driver_items.h"
#include "driver_session.h"
#include "real_sheet.h"

#include "win32/win32_handles.h"

#include <commctrl.h>
#include <prsht.h>
#include <winspool.h>

namespace zl::testing {

using win32::As;

// Member order matters here: items is built from driver, and build uses both, so they are declared
// in that order and destroyed in reverse.
struct PluginSheet::State {
  explicit State(const std::string& installed)
      : driver(Request(installed)), items(host::BuildDocumentItems(driver.Options().model)) {
    driver.Plugin().Services().UseItems(&items);
    // The same devmode pointer goes to the common build and to pOEMDM below, so both stages work
    // on one record.
    void* devmode = driver.Devmode().data();
    build = std::make_unique<host::CommonUiBuild>(driver.Plugin(), OEMCUIP_DOCPROP, driver.Handle(),
                                                  driver.Printer().PrinterName(), items, devmode);
    const OEMCUIPPARAM& common = build->Parameters();
    sheetParameters.cbSize = sizeof sheetParameters;
    sheetParameters.poemuiobj = common.poemuiobj;
    sheetParameters.hPrinter = common.hPrinter;
    sheetParameters.pPrinterName = common.pPrinterName;
    sheetParameters.hModule = driver.Plugin().Library();
    sheetParameters.hOEMHeap = build->Heap();
    sheetParameters.pOEMDM = devmode;
    info.cbSize = sizeof info;
    info.Version = PROPSHEETUI_INFO_VERSION;
    // The plug-in passes this value back as the first argument of SheetFunction, which is how the
    // static callback finds its State.
    info.hComPropSheet = this;
    info.pfnComPropSheet = SheetFunction;
    info.lParamInit = reinterpret_cast<LPARAM>(&sheetParameters);
  }

  // Runs while driver is being initialised, so the environment variable it sets is in place before
  // the session starts.
  static host::DriverSessionRequest Request(const std::string& installed) {
    // The host reads the sample PPD through the model the Linux build wrote of it.
    _wputenv_s(L"ZL_PPD_MODELS", ZL_PPD_MODEL_FOLDER);
    host::DriverSessionRequest request;
    request.readOptions = true;
    request.installed = installed;
    request.printer.printerName = "ZL Sheet Printer";
    request.printer.installDriver = true;  // fresh driver files, the configuration INI included
    request.printer.supportLibrary = BesideTests(L"zlsupport.dll");
    return request;
  }

  // A library built beside the tests, as the driver installs it beside the plug-in.
  static std::filesystem::path BesideTests(const wchar_t* name) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / name;
  }

  // INIT and DESTROY share one info record and only the reason changes, so whatever the plug-in
  // leaves in it at INIT is still there at DESTROY.
  HRESULT CallSheets(WORD reason, LPARAM lParam) {
    info.Reason = reason;
    return driver.Plugin().Plugin().DocumentPropertySheets(&info, lParam);
  }

  // Each page the plug-in adds becomes a system page at once, as the driver's sheet does.
  static LONG_PTR ZL_STDCALL SheetFunction(HANDLE sheet, UINT function, LPARAM lParam1, LPARAM) {
    auto* self = static_cast<State*>(sheet);
    if (function == CPSFUNC_SET_RESULT) return 1;
    // Functions other than these two, and an add without a record, are answered 0, which means
    // failure to the plug-in.
    if (function != CPSFUNC_ADD_PROPSHEETPAGEW || lParam1 == 0) return 0;
    const auto* record = reinterpret_cast<const ::PROPSHEETPAGEW*>(lParam1);
    // The system copies the record into the page, so the plug-in's own need not outlive this call.
    const HPROPSHEETPAGE page = CreatePropertySheetPageW(record);
    if (page == nullptr) return 0;
    self->pages.push_back(page);
    // The template is taken to be a resource id carried in the pointer's value, not a name. It is
    // pushed together with the page so that both vectors share one index.
    self->templates.push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(record->pszTemplate)));
    // The count serves as a nonzero page handle: the first page added answers 1, the second 2.
    return static_cast<LONG_PTR>(self->pages.size());
  }

  host::DriverSession driver;
  host::OptionItems items;
  std::unique_ptr<host::CommonUiBuild> build;
  OEMUIPSPARAM sheetParameters{};
  PROPSHEETUI_INFO info{};
  std::vector<HPROPSHEETPAGE> pages;
  std::vector<UINT> templates;
  ::HWND window = nullptr;
};

// Failures are recorded without throwing, and an early return leaves the window null, so a test
// has to check Window() before going on.
PluginSheet::PluginSheet(const std::string& installed, host::PluginCalls* calls)
    : state_(std::make_unique<State>(installed)) {
  if (!state_->build->Succeeded()) {
    ADD_FAILURE() << state_->build->Failure();
    return;
  }
  if (calls != nullptr) calls->Watch(state_->driver.Plugin().Library());
  const HRESULT init = state_->CallSheets(PROPSHEETUI_REASON_INIT, 0);
  // The sheet method counts as successful only with a positive answer; 0 is treated as a refusal,
  // although S_OK has that value.
  if (init <= 0 || state_->pages.empty()) {
    ADD_FAILURE() << "the sheet method's INIT answered " << init << " with " << state_->pages.size() << " pages";
    return;
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  // PSH_MODELESS makes PropertySheetW return the window at once instead of running its own loop.
  // PSH_PROPSHEETPAGE is absent because phpage holds handles, not records.
  header.dwFlags = PSH_MODELESS | PSH_NOCONTEXTHELP;
  header.pszCaption = L"zlui";
  header.nPages = static_cast<::UINT>(state_->pages.size());
  header.phpage = state_->pages.data();
  state_->window = reinterpret_cast<::HWND>(PropertySheetW(&header));
  PumpMessages();
}

// The window goes first and its messages are drained, so the page procedures see their own
// destruction before the plug-in is told DESTROY.
PluginSheet::~PluginSheet() {
  if (state_->window != nullptr) DestroyWindow(state_->window);
  PumpMessages();
  state_->CallSheets(PROPSHEETUI_REASON_DESTROY, CPSUI_CANCEL);
}

HWND PluginSheet::Window() const { return state_->window; }

HWND PluginSheet::ShowPage(UINT templateId) {
  for (std::size_t i = 0; i < state_->templates.size(); ++i) {
    if (state_->templates[i] != templateId) continue;
    // A sheet creates a page's window when the page is first selected, so the selection has to
    // come before the index is turned into a window.
    SendMessageW(state_->window, PSM_SETCURSEL, i, 0);
    PumpMessages();
    return reinterpret_cast<HWND>(SendMessageW(state_->window, PSM_INDEXTOHWND, i, 0));
  }
  return nullptr;
}

std::filesystem::path PluginSheet::DriverFile(const std::string& name) const {
  ::DWORD needed = 0;
  const ::HANDLE printer = state_->driver.Handle();
  // This first call only asks for the size; it fails by design and leaves the bytes required in
  // needed.
  GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed);
  if (needed == 0 || !GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed)) return {};
  const auto* info = reinterpret_cast<const DRIVER_INFO_3W*>(buffer.data());
  // The list is strings laid end to end and closed by an empty one: from "A.INI" the step is 5 + 1
  // characters to the next name.
  for (const wchar_t* file = info->pDependentFiles; file != nullptr && *file != 0; file += wcslen(file) + 1) {
    const std::filesystem::path path(file);
    if (_wcsicmp(path.filename().c_str(), std::filesystem::path(name).c_str()) == 0) return path;
  }
  return {};
}

namespace {

// The system identifies a subclass by procedure and id together, so setting and removing must use
// the same pair.
constexpr ::UINT_PTR kRecorderId = 0x5A18;

::LRESULT CALLBACK RecordEditNotification(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam, ::UINT_PTR,
                                          ::DWORD_PTR data) {
  if (message == WM_COMMAND && (HIWORD(wParam) == EN_UPDATE || HIWORD(wParam) == EN_CHANGE)) {
    auto* seen = reinterpret_cast<std::vector<std::string>*>(data);
    seen->push_back(std::string(HIWORD(wParam) == EN_UPDATE ? "EN_UPDATE " : "EN_CHANGE ") +
                    std::to_string(LOWORD(wParam)));
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The window keeps the address of seen_ until the destructor removes the subclass, so this object
// must not move.
EditNotifications::EditNotifications(HWND page) : page_(page) {
  SetWindowSubclass(As<::HWND>(page_), RecordEditNotification, kRecorderId, reinterpret_cast<::DWORD_PTR>(&seen_));
}

EditNotifications::~EditNotifications() {
  RemoveWindowSubclass(As<::HWND>(page_), RecordEditNotification, kRecorderId);
}

std::vector<std::string> EditNotifications::Take() { return std::exchange(seen_, {}); }

// The path class serves only to convert between narrow and wide text. A missing file, section or
// key yields the empty default, and a value over 511 characters is cut.
std::string IniValue(const std::filesystem::path& file, const std::string& section, const std::string& key) {
  wchar_t value[512] = {};
  GetPrivateProfileStringW(std::filesystem::path(section).c_str(), std::filesystem::path(key).c_str(), L"", value, 512,
                           file.c_str());
  return std::filesystem::path(value).string();
}

}  // namespace zl::testing
