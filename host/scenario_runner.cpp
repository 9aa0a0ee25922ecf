#include "scenario_runner.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "colour_statements.h"
#include "common/utf8.h"
#include "devmode_report.h"
#include "driver_install.h"
#include "host_error.h"
#include "host_platform.h"
#include "interface/window_messages.h"
#include "driver_session.h"
#include "json_text.h"
#include "picture_checks.h"
#include "platform/platform.h"
#include "plugin_calls.h"
#include "event_statements.h"
#include "printer_statements.h"
#include "properties_session.h"
#include "platform/installation.h"
#include "scenario_checks.h"
#include "scenario_list_steps.h"
#include "scenario_script.h"
#include "user_interface.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// A step that could not be done or an expectation that did not hold, at the current line.
struct StepFailure {
  std::string message;
  int line = 0;  // the line inside a dialog block; 0: the statement's own
};

[[noreturn]] void Fail(const std::string& message) { throw StepFailure{message}; }

[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  Fail("expected " + expected + ", found " + found);
}

INT Number(const std::string& text) { return static_cast<INT>(std::stol(text)); }

std::string Text(const WString& text) { return "\"" + ToUtf8(text) + "\""; }

class ScenarioRun {
 public:
  ScenarioRun(const Scenario& scenario, const DriverSessionRequest& request, std::ostream& out)
      : scenario_(scenario), out_(out), request_(request), printerStatements_(out), eventStatements_(out) {
    request_.readOptions = true;
    request_.printer.installDriver = true;
    request_.printer.supportLibrary = DefaultSupportLibrary();
    request_.printer.networkLibrary = DefaultNetworkLibrary();
    calls_.ReportSystemVersion(10, 0);  // a scenario's system is a current one unless it says otherwise
  }

  // The sheet goes before the driver session whose plug-in it uses.
  ~ScenarioRun() { sheet_.reset(); }

  void Do(const Statement& statement) {
    const auto& a = statement.arguments;
    switch (statement.kind) {
      case StatementKind::kDriverSample: Setup(), printer().driverFolder.reset(), printer().dataFile.reset(); break;
      case StatementKind::kDriverFolder: Setup(), printer().driverFolder = Relative(a[0]); break;
      case StatementKind::kPpd: Setup(), printer().dataFile = Relative(a[0]); break;
      case StatementKind::kInstalled:
        Setup(), request_.installed += (request_.installed.empty() ? "" : ",") + a[0];
        break;
      case StatementKind::kRefuseUpdates: Setup(), refused_.push_back(a[0]); break;
      case StatementKind::kPrinterAccess: Setup(), request_.useOnly = a[0] == "use"; break;
      case StatementKind::kWithoutSupportLibrary: Setup(), printer().supportLibrary.reset(); break;
      case StatementKind::kOpenDocument: Open(PropertiesKind::kDocument); break;
      case StatementKind::kOpenPrinter: Open(PropertiesKind::kPrinter); break;
      case StatementKind::kSetDriverItem: SetDriverItem(a[0], a[1]); break;
      case StatementKind::kGoToPage: GoToPage(Number(a[0])); break;
      case StatementKind::kClick: Act(ui_->Click(CurrentPage(), Number(a[0])), "click", a[0]); break;
      case StatementKind::kType: Act(ui_->Type(CurrentPage(), Number(a[0]), FromUtf8(a[1])), "type into", a[0]); break;
      case StatementKind::kChoose:
        Act(ui_->Choose(CurrentPage(), Number(a[0]), Number(a[1])), "choose an entry of", a[0]);
        break;
      case StatementKind::kAnswerDialog: QueueDialog(statement); break;
      case StatementKind::kAnswerMessageBox: ui_->AnswerNextMessageBox(Answer(a[0])); break;
      case StatementKind::kPressOk: PressOk(); break;
      case StatementKind::kPressApply: PressApply(); break;
      case StatementKind::kPressCancel: PressCancel(); break;
      case StatementKind::kRemoveDriverFile: RemoveDriverFile(a[0]); break;
      case StatementKind::kReplaceDriverFile: ReplaceDriverFile(a[0], Relative(a[1])); break;
      case StatementKind::kReinstallDriverWithout: ReinstallDriverWithout(a); break;
      case StatementKind::kInstallProfile: InstallProfileFile(Relative(a[0])); break;
      case StatementKind::kExpectPages: ExpectPages(a); break;
      case StatementKind::kExpectControl: ExpectControl(Number(a[0]), a[1]); break;
      case StatementKind::kExpectText: ExpectText(Number(a[0]), a[1]); break;
      case StatementKind::kExpectUpdate: ExpectUpdate(a); break;
      case StatementKind::kExpectNoMoreUpdates: ExpectNoMoreUpdates(); break;
      case StatementKind::kExpectNoMoreMessageBoxes: ExpectNoMoreMessageBoxes(); break;
      case StatementKind::kExpectDevmode: ExpectDevmode(a[0], a[1]); break;
      case StatementKind::kExpectMessageBox: ExpectMessageBox(a[0]); break;
      case StatementKind::kExpectBeeps: ExpectBeeps(Number(a[0])); break;
      case StatementKind::kExpectIni: ExpectIni(a[0], a[1], a[2], a[3]); break;
      case StatementKind::kExpectFile: ExpectFile(a[0]); break;
      case StatementKind::kExpectSupportLibraryLoaded: ExpectSupportLibrary(true); break;
      case StatementKind::kExpectSupportLibraryReused: ExpectSupportLibrary(false); break;
      case StatementKind::kPrinterShared: Setup(), printer().attributes |= PRINTER_ATTRIBUTE_SHARED; break;
      case StatementKind::kPrinterNetwork: Setup(), printer().attributes |= PRINTER_ATTRIBUTE_NETWORK; break;
      case StatementKind::kSystemVersion: SystemVersion(a[0]); break;
      case StatementKind::kWithoutPermission: sheetFlags_ |= DM_NOPERMISSION; break;
      case StatementKind::kPaste:
        Act(ui_->Paste(CurrentPage(), Number(a[0]), FromUtf8(a[1])), "paste into", a[0]);
        break;
      case StatementKind::kAskHelp: Act(ui_->AskHelp(CurrentPage(), Number(a[0])), "ask help for", a[0]); break;
      case StatementKind::kRightClick: Act(ui_->RightClick(CurrentPage(), Number(a[0])), "right-click", a[0]); break;
      case StatementKind::kEnter: Act(ui_->PressEnter(CurrentPage()), "press Enter in", "the dialog"); break;
      case StatementKind::kEscape: Act(ui_->PressEscape(CurrentPage()), "press Esc in", "the dialog"); break;
      case StatementKind::kExpectFocus: out_ << CheckFocus(*ui_, CurrentPage(), Number(a[0])) << "\n"; break;
      case StatementKind::kExpectSelection:
        out_ << CheckSelection(*ui_, CurrentPage(), Number(a[0]), Number(a[1]), Number(a[2])) << "\n";
        break;
      case StatementKind::kExpectEntries:
        out_ << CheckEntries(*ui_, CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
        break;
      case StatementKind::kExpectSelectedEntry: out_ << CheckSelectedEntry(*ui_, CurrentPage(), Number(a[0]), a[1]) << "\n"; break;
      case StatementKind::kExpectMessageBoxDetails:
        out_ << CheckMessageBox(NextShown<MessageBoxShown>(checkedBoxes_, "message box"), a[0], a[1], a[2]) << "\n";
        break;
      case StatementKind::kExpectHelp:
        out_ << CheckHelp(NextShown<HelpShown>(checkedHelp_, "help"), Number(a[0]), a[1]) << "\n";
        break;
      case StatementKind::kExpectShellOpen: ExpectShellOpen(a[0]); break;
      case StatementKind::kExpectNoShellOpen: ExpectNoShellOpen(); break;
      case StatementKind::kGoToPageRefused:
        if (OpenSheet().Sheet().SelectPage(PageIndex(Number(a[0]))))
          Mismatch("the current page to refuse to be left", "page " + a[0] + " shown");
        out_ << "page " << a[0] << " refused\n";
        break;
      case StatementKind::kPressOkRefused:
        if (OpenSheet().PressOk()) Mismatch("a page to refuse OK", "the sheet closed");
        out_ << "OK refused; the sheet stays open\n";
        break;
      case StatementKind::kSnapshot: out_ << SaveSnapshot(CurrentPage(), a[0]) << "\n"; break;
      case StatementKind::kSelectText:
        Act(ui_->SelectText(CurrentPage(), Number(a[0]), Number(a[1]), Number(a[2])), "select in", a[0]);
        break;
      case StatementKind::kSimulatedPrinter: Simulate(a[0], a[1]); break;
      case StatementKind::kWithoutNetworkLibrary: Setup(), printer().networkLibrary.reset(); break;
      case StatementKind::kPressItem: printerStatements_.PressItem(OpenSheet(), a[0]), ReportUpdates(); break;
      case StatementKind::kFocusItem: printerStatements_.FocusItem(OpenSheet(), a[0]); break;
      case StatementKind::kExpectItem: printerStatements_.ExpectItem(LatestSheet(), a[0], a[1]); break;
      case StatementKind::kExpectItemSelection:
        printerStatements_.ExpectItemSelection(LatestSheet(), a[0], Number(a[1]));
        break;
      case StatementKind::kExpectPrinterData:
        EnsureDriver(), printerStatements_.ExpectPrinterData(driver_->Printer().Handle(), a[0], a[1]);
        break;
      case StatementKind::kExpectLibraryCall: printerStatements_.ExpectLibraryCall(DriverFolder(), a[0]); break;
      case StatementKind::kExpectNoMoreLibraryCalls: printerStatements_.ExpectNoMoreLibraryCalls(DriverFolder()); break;
      case StatementKind::kPrinterEvent: EnsureDriver(), eventStatements_.SendPrinterEvent(*driver_, a[0]); break;
      case StatementKind::kSetPrinterData:
        EnsureDriver(), EventStatements::SetPrinterData(driver_->Printer().Handle(), a[0], a[1], a[2]);
        break;
      case StatementKind::kSetDriverFileSecurity: EventStatements::SetFileSecurity(InstalledFile(a[0]), a[1], a[2]); break;
      case StatementKind::kTakeOwnershipPrivilege: EventStatements::SetTakeOwnershipPrivilege(a[0]); break;
      case StatementKind::kRunAsAdministrator: EventStatements::RunAsAdministrator(true); break;
      case StatementKind::kRunAsOrdinaryUser: EventStatements::RunAsAdministrator(false); break;
      case StatementKind::kExpectEventAnswer: eventStatements_.ExpectEventAnswer(a[0]); break;
      case StatementKind::kExpectDriverFileSecurity:
        eventStatements_.ExpectFileSecurity(DriverFolder() / a[0], a[1], a[2]);
        break;
      case StatementKind::kExpectTakeOwnershipPrivilege: eventStatements_.ExpectTakeOwnershipPrivilege(a[0]); break;
      case StatementKind::kExpectDriverSetting:
        EnsureDriver(), printerStatements_.ExpectDriverSetting(*driver_, a[0], a[1]);
        break;
      case StatementKind::kWriteIni:
        WriteIniStep(InstalledFile(a[0]), a[1], a[2], a[3]);
        out_ << a[0] << " [" << a[1] << "] " << a[2] << " set to \"" << a[3] << "\"\n";
        break;
      case StatementKind::kCurrentOverlays: SetCurrentOverlays(DevmodeBeforeOpening(), a); break;
      case StatementKind::kSelectRows:
        SelectRowsStep(*ui_, CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()});
        break;
      case StatementKind::kFocus: FocusStep(*ui_, CurrentPage(), Number(a[0])); break;
      case StatementKind::kDoubleClickRow: DoubleClickRowStep(*ui_, CurrentPage(), Number(a[0]), Number(a[1])); break;
      case StatementKind::kExpectRows: out_ << ExpectRows(*ui_, CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n"; break;
      case StatementKind::kExpectSelectedRows:
        out_ << ExpectSelected(*ui_, CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
        break;
      case StatementKind::kSelectAllText: Act(ui_->SelectText(CurrentPage(), Number(a[0]), 0, -1), "select the text of", a[0]); break;
      case StatementKind::kExpectIniAbsent: out_ << ExpectIniAbsent(DriverFolder() / a[0], a[1], a[2]) << "\n"; break;
      case StatementKind::kChooseText: colourStatements_.ChooseText(CurrentPage(), Number(a[0]), a[1]); break;
      case StatementKind::kAnswerOpenFile: calls_.QueueFileChoice(FromUtf8(Relative(a[0]).string())); break;
      case StatementKind::kCancelOpenFile: calls_.QueueFileChoice(std::nullopt); break;
      case StatementKind::kExpectOpenFile: colourStatements_.ExpectOpenFile(a[0], a[1], a[2]); break;
      case StatementKind::kExpectDataFile:
        EnsureDriver(), colourStatements_.ExpectDataFile(DriverFolder(), driver_->Printer().DriverName(), Number(a[0]), a[1]);
        break;
      case StatementKind::kExpectDataFileSize:
        EnsureDriver(), colourStatements_.ExpectDataFile(DriverFolder(), driver_->Printer().DriverName(), Number(a[0]),
                                                         "size", a[1]);
        break;
      case StatementKind::kExpectWindowsIni: colourStatements_.ExpectWindowsIni(a[0], a[1], a[2], a[3]); break;
      case StatementKind::kExpectWindowsIniAbsent: colourStatements_.ExpectWindowsIni(a[0], a[1], a[2], std::nullopt); break;
      case StatementKind::kWriteWindowsIni: EnsureDriver(), colourStatements_.WriteWindowsIni(a[0], a[1], a[2], a[3]); break;
      case StatementKind::kSkipOnWine: break;  // read before the scenario plays
      case StatementKind::kExpectBitmap:
        EnsureDriver();
        out_ << CheckControlShowsBitmap(CurrentPage(), Number(a[0]), driver_->Plugin().Library(), Number(a[1])) << "\n";
        break;
    }
    if (dialogFailure_) {
      StepFailure failure = *dialogFailure_;
      dialogFailure_.reset();
      throw failure;
    }
  }

  // What is left undone when the scenario ends: dialogs and answers nobody asked for.
  void Finish() {
    for (const std::string& error : ui_->AnswerErrors()) Fail(error);
    for (const std::string& error : calls_.AnswerErrors()) Fail(error);
    if (!ui_->AnswersUsed()) Fail("a queued dialog or message-box answer was never used");
    if (!calls_.AnswersUsed()) Fail("a queued open-file answer was never used");
  }

 private:
  static std::optional<fs::path> DefaultSupportLibrary() {
    const fs::path beside = fs::path(ToUtf8(DefaultPluginPath())).parent_path() / LibraryFileName("zlsupport");
    if (fs::exists(beside)) return beside;
    return std::nullopt;
  }

  PrinterSetupRequest& printer() { return request_.printer; }

  void Setup() const {
    if (driver_) Fail("the printer is set up before the first open");
  }

  fs::path Relative(const std::string& path) const {
    const fs::path given(path);
    return given.is_absolute() ? given : scenario_.file.parent_path() / given;
  }

  void EnsureDriver() {
    if (driver_) return;
    // An administrator installs the driver and the printer, whoever then uses them.
    const bool ordinaryUser = !EventStatements::RunsAsAdministrator();
    EventStatements::RunAsAdministrator(true);
    if (!request_.printer.store) ForgetPrinter(request_.printer.printerName);
    driver_ = std::make_unique<DriverSession>(request_);
    calls_.Watch(driver_->Plugin().Library());
    EventStatements::RunAsAdministrator(!ordinaryUser);
    for (const std::string& name : refused_) driver_->Plugin().Services().RefuseUpdatesOf(name);
    out_ << "printer: " << ToUtf8(driver_->Printer().PrinterName()) << ", driver "
         << ToUtf8(driver_->Printer().DriverName()) << (driver_->UseOnly() ? ", opened for use only" : "") << "\n";
    WriteSimulation();
  }

  void Simulate(const std::string& key, const std::string& value) {
    printerStatements_.Simulate(key, value);
    if (driver_) WriteSimulation();
  }

  void WriteSimulation() {
    if (printerStatements_.Simulating())
      printerStatements_.WriteSimulation(DriverFolder(), driver_->Printer().PrinterName());
  }

  // The latest sheet, open or closed: its items keep what the plug-in made of them.
  PropertiesSession& LatestSheet() {
    if (!sheet_) Fail("no property sheet was opened");
    return *sheet_;
  }

  void Open(PropertiesKind kind) {
    RequireNoOpenSheet("a property sheet is still open (press ok or cancel first)");
    EnsureDriver();
    sheet_.reset();
    const std::size_t loadsBefore = calls_.LoadsOf(kSupportFileName);
    sheet_ = std::make_unique<PropertiesSession>(*driver_, kind, sheetFlags_);
    if (!sheet_->PluginFailure().empty())
      out_ << sheet_->PluginFailure() << "; the driver goes on without the plug-in's pages\n";
    out_ << (kind == PropertiesKind::kDocument ? "document" : "printer") << " properties open; pages:";
    if (sheet_->Pages().empty()) out_ << " none";
    bool showsSupport = false;
    for (const AddedPage& page : sheet_->Pages()) {
      out_ << " " << page.templateId << " " << Text(sheet_->Sheet().PageTitle(page.index));
      showsSupport = showsSupport || page.templateId == kSupportTemplate;
    }
    out_ << "\n";
    if (showsSupport) supportLoads_.push_back(calls_.LoadsOf(kSupportFileName) - loadsBefore);
  }

  // Fails with message while a property sheet is open.
  void RequireNoOpenSheet(const std::string& message) const {
    if (sheet_ && !sheet_->Closed()) Fail(message);
  }

  PropertiesSession& OpenSheet() {
    if (!sheet_ || sheet_->Closed()) Fail("no property sheet is open");
    return *sheet_;
  }

  void SetDriverItem(const std::string& name, const std::string& choice) {
    OptionItems& items = OpenSheet().Items();
    const std::optional<std::size_t> index = items.Find(name);
    if (!index) Fail("the driver has no item " + name);
    OPTITEM& item = items[*index];
    const OPTTYPE* type = item.pOptType;
    std::string offered;
    for (WORD i = 0; type != nullptr && i < type->Count; ++i) {
      const WCHAR* data = type->pOptParam[i].pData;
      const std::string option = data == nullptr || IsIntResource(data) ? std::to_string(i) : ToUtf8(data);
      if (option == choice) {
        const LONG previous = item.Sel;
        item.Sel = i;
        OpenSheet().MarkDriverPageChanged();
        OpenSheet().NotifyItem(CPSUICB_REASON_SEL_CHANGED, item, previous);
        out_ << "driver item " << name << " set to \"" << choice << "\" (" << i << ")\n";
        return;
      }
      offered += (offered.empty() ? "" : ", ") + option;
    }
    Fail("item " + name + " has no option \"" + choice + "\" (" + offered + ")");
  }

  int PageIndex(INT templateId) {
    for (const AddedPage& page : OpenSheet().Pages())
      if (page.templateId == static_cast<UINT>(templateId)) return page.index;
    Fail("the sheet has no page " + std::to_string(templateId));
  }

  void GoToPage(INT templateId) {
    if (!OpenSheet().Sheet().SelectPage(PageIndex(templateId)))
      Fail("the current page refused to be left for page " + std::to_string(templateId));
    out_ << "page " << templateId << "\n";
  }

  // The window the user works in: the modal dialog of the block being played, else the
  // sheet's current page.
  HWND CurrentPage() {
    if (dialog_ != nullptr) return dialog_;
    PropertiesSession& sheet = OpenSheet();
    HWND page = sheet.Sheet().PageWindow(sheet.Sheet().CurrentPage());
    if (page == nullptr) Fail("the sheet shows no page");
    return page;
  }

  void Act(bool done, const char* what, const std::string& control) {
    if (!done) Fail("cannot " + std::string(what) + " control " + control + " (absent, hidden or disabled)");
  }

  static INT Answer(const std::string& word) {
    if (word == "yes") return IDYES;
    if (word == "no") return IDNO;
    if (word == "cancel") return IDCANCEL;
    return IDOK;
  }

  // The block's statements run while the dialog is open, inside the plug-in's call that
  // opened it; a failure among them is kept (the dialog is then closed as the user would,
  // with Esc) and reported once that call is back.
  void QueueDialog(const Statement& statement) {
    const std::vector<Statement>* steps = &statement.dialogStatements;
    ui_->AnswerNextDialog(static_cast<UINT>(Number(statement.arguments[0])), [this, steps](HWND dialog) {
      const HWND outer = dialog_;
      dialog_ = dialog;
      for (const Statement& step : *steps) {
        try {
          Do(step);
        } catch (const StepFailure& failure) {
          if (!dialogFailure_) dialogFailure_ = StepFailure{failure.message, failure.line != 0 ? failure.line : step.line};
        } catch (const std::exception& error) {
          if (!dialogFailure_) dialogFailure_ = StepFailure{error.what(), step.line};
        }
        if (dialogFailure_ || ui_->DialogEnded(dialog)) break;
      }
      dialog_ = outer;
    });
  }

  void SystemVersion(const std::string& version) {
    const std::size_t dot = version.find('.');
    calls_.ReportSystemVersion(static_cast<DWORD>(std::stoul(version.substr(0, dot))),
                    static_cast<DWORD>(std::stoul(version.substr(dot + 1))));
  }

  // The next event of a kind that the scenario has not checked yet.
  template <typename Event>
  Event NextShown(std::size_t& checked, const std::string& what) {
    const auto shown = calls_.Shown().All<Event>();
    if (checked >= shown.size()) Fail("expected a further " + what + ", found none");
    return shown[checked++];
  }

  void ExpectShellOpen(const std::string& address) {
    const ShellOpened opened = NextShown<ShellOpened>(checkedShellOpens_, "shell open");
    if (ToUtf8(opened.file) != address) Mismatch("shell open \"" + address + "\"", Text(opened.file));
    out_ << "shell open: " << Text(opened.file) << "\n";
  }

  void ExpectNoShellOpen() {
    const auto shown = calls_.Shown().All<ShellOpened>();
    if (checkedShellOpens_ < shown.size()) Mismatch("no shell open", "shell open " + Text(shown[checkedShellOpens_].file));
    out_ << "no shell open\n";
  }

  void PressOk() {
    if (!OpenSheet().PressOk()) Fail("a page refused OK; the sheet stays open");
    out_ << "OK pressed; the sheet closed\n";
    ReportUpdates();
  }

  void PressApply() {
    if (!OpenSheet().PressApply()) Fail("a page refused Apply");
    out_ << "Apply pressed\n";
    ReportUpdates();
  }

  void PressCancel() {
    OpenSheet().PressCancel();
    out_ << "Cancel pressed; the sheet closed\n";
    ReportUpdates();
  }

  static std::string Describe(const UpdateRecord& update) {
    return (update.item ? update.name : std::string("an address that is no item")) + " selection " +
           std::to_string(update.newSelection) + " mode " + std::to_string(update.mode);
  }

  void ReportUpdates() {
    const auto& updates = driver_->Plugin().Services().Updates();
    for (; reported_ < updates.size(); ++reported_)
      out_ << "driver update: " << Describe(updates[reported_]) << (updates[reported_].answer ? "" : " (refused)")
           << "\n";
  }

  void ExpectPages(const std::vector<std::string>& expected) {
    if (!sheet_) Fail("no property sheet was opened");
    std::string wanted, found;
    for (const std::string& id : expected) wanted += (wanted.empty() ? "" : " ") + std::to_string(Number(id));
    for (const AddedPage& page : sheet_->Pages()) found += (found.empty() ? "" : " ") + std::to_string(page.templateId);
    if (wanted != found) Mismatch("pages " + (wanted.empty() ? "none" : wanted), found.empty() ? "none" : found);
  }

  void ExpectControl(INT id, const std::string& state) {
    HWND page = CurrentPage();
    HWND control = ui_->Control(page, id);
    std::string found;
    if (control == nullptr)
      found = "absent";
    else if (state == "enabled" || state == "disabled")
      found = ui_->IsEnabled(control) ? "enabled" : "disabled";
    else if (state == "visible" || state == "hidden")
      found = ui_->IsVisible(control) ? "visible" : "hidden";
    else if (state == "checked" || state == "unchecked")
      found = ui_->IsChecked(page, id) ? "checked" : "unchecked";
    else
      found = "present";
    if (found != state) Mismatch("control " + std::to_string(id) + " " + state, found);
    out_ << "control " << id << ": " << found << "\n";
  }

  void ExpectText(INT id, const std::string& text) {
    HWND page = CurrentPage();
    if (ui_->Control(page, id) == nullptr) Mismatch("control " + std::to_string(id), "none");
    const WString found = ui_->Text(page, id);
    if (ToUtf8(found) != text) Mismatch("text \"" + text + "\" in control " + std::to_string(id), Text(found));
    out_ << "control " << id << " text: " << Text(found) << "\n";
  }

  void ExpectUpdate(const std::vector<std::string>& a) {
    if (!driver_) Fail("nothing was opened yet");
    const auto& updates = driver_->Plugin().Services().Updates();
    std::string wanted = a[0] + " selection " + a[1] + (a.size() > 2 ? " mode " + a[2] : "");
    if (checkedUpdates_ >= updates.size()) Mismatch("update " + wanted, "no further update");
    const UpdateRecord& update = updates[checkedUpdates_++];
    const bool same = update.item && update.name == a[0] && update.newSelection == Number(a[1]) &&
                      (a.size() < 3 || update.mode == static_cast<DWORD>(Number(a[2])));
    if (!same) Mismatch("update " + wanted, Describe(update));
  }

  void ExpectNoMoreUpdates() {
    const std::size_t count = driver_ ? driver_->Plugin().Services().Updates().size() : 0;
    if (checkedUpdates_ < count)
      Mismatch("no more updates", Describe(driver_->Plugin().Services().Updates()[checkedUpdates_]));
  }

  void ExpectDevmode(const std::string& field, const std::string& value) {
    if (!driver_) Fail("nothing was opened yet");
    PrivateDevmode record;
    std::memcpy(&record, driver_->Devmode().data(), sizeof record);
    const std::optional<std::string> found = DevmodeFieldValue(record, field);
    if (!found) Fail("the private DEVMODE has no field " + field + " (see zlhost devmode default)");
    const std::string wanted = !found->empty() && found->front() == '"' ? JsonString(value) : value;
    if (*found != wanted) Mismatch(field + " " + wanted, *found);
    out_ << "devmode " << field << ": " << *found << "\n";
  }

  void ExpectMessageBox(const std::string& text) {
    const auto shown = calls_.Shown().All<MessageBoxShown>();
    if (checkedBoxes_ >= shown.size()) Mismatch("message box \"" + text + "\"", "no further message box");
    const MessageBoxShown& box = shown[checkedBoxes_++];
    if (ToUtf8(box.text) != text) Mismatch("message box \"" + text + "\"", "message box " + Text(box.text));
    out_ << "message box: " << Text(box.text) << "\n";
  }

  void ExpectNoMoreMessageBoxes() {
    const auto shown = calls_.Shown().All<MessageBoxShown>();
    if (checkedBoxes_ < shown.size()) Mismatch("no more message boxes", "message box " + Text(shown[checkedBoxes_].text));
  }

  void ExpectBeeps(INT count) {
    const std::size_t beeps = calls_.Shown().All<BeepSounded>().size();
    if (beeps != static_cast<std::size_t>(count)) Mismatch(std::to_string(count) + " beeps", std::to_string(beeps));
  }

  // The folder the driver's files were installed into.
  fs::path DriverFolder() {
    if (!driver_) Fail("nothing was opened yet");
    const auto files = Spooler().DependentFiles(driver_->Printer().Handle());
    if (!files || files->empty()) Fail("the installed driver lists no files");
    return fs::path(ToUtf8(files->front())).parent_path();
  }

  void ExpectIni(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& value) {
    const WString path = FromUtf8((DriverFolder() / file).string());
    WCHAR buffer[1024] = {};
    Profile().ReadString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), u"", buffer, 1024, path.c_str());
    if (ToUtf8(buffer) != value) Mismatch(file + " [" + section + "] " + key + "=" + value, Text(buffer));
    out_ << file << " [" << section << "] " << key << "=" << ToUtf8(buffer) << "\n";
  }

  void ExpectFile(const std::string& file) {
    if (!fs::exists(DriverFolder() / BuildFileName(file))) Mismatch("file " + file + " in the driver folder", "none");
  }

  // Scenarios name libraries as the Linux build does ("zlnetext.so"); this build's own
  // name for them ("zlnetext.dll" on Windows).
  static std::string BuildFileName(const std::string& file) {
    const fs::path name(file);
    return name.extension() == ".so" ? LibraryFileName(name.stem().string()) : file;
  }

  // The installed driver's file name, which must exist; only while no sheet is open. The
  // driver is installed first if no sheet was opened yet.
  fs::path InstalledFile(const std::string& file) {
    RequireNoOpenSheet("the driver's files change only while no property sheet is open");
    EnsureDriver();
    const fs::path path = DriverFolder() / BuildFileName(file);
    if (!fs::is_regular_file(path)) Fail("the installed driver has no file " + file);
    return path;
  }

  // The private DEVMODE the next opening hands to the plug-in; only while no sheet is open.
  std::vector<unsigned char>& DevmodeBeforeOpening() {
    RequireNoOpenSheet("the document's settings change only while no property sheet is open");
    EnsureDriver();
    return driver_->Devmode();
  }

  void RemoveDriverFile(const std::string& file) {
    std::error_code error;
    if (!fs::remove(InstalledFile(file), error)) Fail("cannot remove " + file + ": " + error.message());
    out_ << "driver file " << file << " removed\n";
  }

  void ReplaceDriverFile(const std::string& file, const fs::path& source) {
    const fs::path target = InstalledFile(file);
    std::error_code error;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) Fail("cannot replace " + file + " with " + source.string() + ": " + error.message());
    out_ << "driver file " << file << " replaced with " << source.filename().string() << "\n";
  }

  void ReinstallDriverWithout(const std::vector<std::string>& files) {
    if (files.empty()) Fail("name the files the driver is installed again without");
    RequireNoOpenSheet("the driver is installed again only while no property sheet is open");
    EnsureDriver();
    driver_->Printer().ReinstallWithout(files);
    out_ << "driver installed again without";
    for (const std::string& file : files) out_ << " " << file;
    out_ << "\n";
  }

  void InstallProfileFile(const fs::path& profile) {
    EnsureDriver();
    InstallProfile(profile);
    out_ << "colour profile " << profile.filename().string() << " installed\n";
  }

  // Whether the latest sheet with the support page loaded the support library for it
  // (loaded) or used the one an earlier sheet had loaded (reused).
  void ExpectSupportLibrary(bool loaded) {
    if (supportLoads_.empty()) Fail("no sheet showed the support page");
    if (!loaded && supportLoads_.size() < 2) Fail("fewer than two sheets showed the support page");
    const std::size_t loads = supportLoads_.back();
    if (loaded && loads == 0) Mismatch("the support library loaded for the latest sheet", "no load");
    if (!loaded && loads != 0)
      Mismatch("the support page from the library loaded before", std::to_string(loads) + " new load(s)");
    out_ << "support library " << (loaded ? "loaded" : "reused") << "\n";
  }

  static constexpr UINT kSupportTemplate = 800;
  const std::string kSupportFileName = LibraryFileName("zlsupport");

  const Scenario& scenario_;
  std::ostream& out_;
  // Made first and gone last: the windows and what the user answers in them.
  std::unique_ptr<UserInterface> ui_ = MakeUserInterface();
  PluginCalls calls_;
  DriverSessionRequest request_;
  std::vector<std::string> refused_;

  std::unique_ptr<DriverSession> driver_;
  std::unique_ptr<PropertiesSession> sheet_;
  // Per sheet that showed the support page: the support library's loads while it opened.
  std::vector<std::size_t> supportLoads_;
  std::size_t reported_ = 0;
  std::size_t checkedUpdates_ = 0;
  std::size_t checkedBoxes_ = 0;
  PrinterStatements printerStatements_;
  EventStatements eventStatements_;
  ColourStatements colourStatements_{out_, *ui_, calls_};
  std::size_t checkedHelp_ = 0;
  std::size_t checkedShellOpens_ = 0;
  DWORD sheetFlags_ = 0;
  HWND dialog_ = nullptr;  // the modal dialog whose block is being played
  std::optional<StepFailure> dialogFailure_;
};

enum class Outcome { kPassed, kFailed, kSkipped };

// Why the scenario cannot play on this platform; none when it plays.
std::optional<std::string> SkipReason(const Scenario& scenario, const std::string& platform) {
  if (platform.rfind("wine", 0) != 0) return std::nullopt;
  for (const Statement& statement : scenario.statements)
    if (statement.kind == StatementKind::kSkipOnWine) return statement.arguments[0];
  return std::nullopt;
}

// Plays one scenario: passed when every step was done and every expectation held.
Outcome Play(const Scenario& scenario, const DriverSessionRequest& request, const std::string& platform,
             std::ostream& out, std::ostream& errors) {
  out << "== " << scenario.file.string() << "\n";
  if (const std::optional<std::string> reason = SkipReason(scenario, platform)) {
    out << "skipped on " << platform << ": " << *reason << "\n";
    return Outcome::kSkipped;
  }
  EventStatements::SetTakeOwnershipPrivilege("held");
  EventStatements::RunAsAdministrator(true);
  int line = 0;
  try {
    ScenarioRun run(scenario, request, out);
    for (const Statement& statement : scenario.statements) {
      line = statement.line;
      run.Do(statement);
    }
    line = scenario.statements.empty() ? 0 : scenario.statements.back().line;
    run.Finish();
  } catch (const StepFailure& failure) {
    errors << "zlhost: " << scenario.file.string() << ":" << (failure.line != 0 ? failure.line : line) << ": "
           << failure.message << "\n";
    return Outcome::kFailed;
  } catch (const std::exception& error) {
    errors << "zlhost: " << scenario.file.string() << ":" << line << ": " << error.what() << "\n";
    return Outcome::kFailed;
  }
  out << "passed\n";
  return Outcome::kPassed;
}

}  // namespace

int RunScenarios(const Options& options, std::ostream& out) {
  if (options.Words().size() < 2) throw HostError("run needs at least one scenario file");
  std::vector<Scenario> scenarios;
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    try {
      scenarios.push_back(ReadScenario(options.Words()[i]));
    } catch (const ScenarioSyntaxError& error) {
      throw HostError(error.what());
    }
  }
  // Each file plays with a driver session, and so a plug-in, of its own.
  DriverSessionRequest request;
  if (auto store = options.Value("--store")) request.printer.store = *store;
  if (auto printer = options.Value("--printer")) request.printer.printerName = *printer;
  request.pluginPath = FromUtf8(options.Value("--plugin").value_or(""));
  const std::string platform = HostPlatform();
  std::size_t counts[3] = {};
  for (const Scenario& scenario : scenarios)
    ++counts[static_cast<int>(Play(scenario, request, platform, out, std::cerr))];
  const std::size_t failed = counts[static_cast<int>(Outcome::kFailed)];
  out << "scenarios on " << platform << ": " << scenarios.size() << ", passed "
      << counts[static_cast<int>(Outcome::kPassed)] << ", failed " << failed << ", skipped "
      << counts[static_cast<int>(Outcome::kSkipped)] << "\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace zl::host
