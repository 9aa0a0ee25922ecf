// One scenario file being played: the printer and driver it sets up, the sheet it opens,
// the user interface it acts on and what it has checked so far. The statement table's rows
// play themselves on it (scenario_statements.h); failures are StepFailure at the line.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>

#include "colour_statements.h"
#include "common/utf8.h"
#include "devmode_report.h"
#include "driver_install.h"
#include "driver_session.h"
#include "event_statements.h"
#include "folder_check.h"
#include "host_error.h"
#include "host_platform.h"
#include "indented_output.h"
#include "install/installation.h"
#include "interface/window_messages.h"
#include "json_text.h"
#include "picture_checks.h"
#include "platform/platform.h"
#include "plugin_calls.h"
#include "printer_statements.h"
#include "properties_session.h"
#include "resource_names.h"
#include "scenario_checks.h"
#include "scenario_list_steps.h"
#include "scenario_observer.h"
#include "scenario_record.h"
#include "scenario_script.h"
#include "scenario_statements.h"
#include "user_interface.h"
#include "user_session.h"
#include "written_files.h"

namespace zl::host {
namespace fs = std::filesystem;

// A step that could not be done or an expectation that did not hold, at the current line.
struct StepFailure {
  std::string message;
  int line = 0;  // the line inside a dialog block; 0: the statement's own
};

[[noreturn]] inline void Fail(const std::string& message) { throw StepFailure{message}; }

[[noreturn]] inline void Mismatch(const std::string& expected, const std::string& found) {
  Fail("expected " + expected + ", found " + found);
}

inline INT Number(const std::string& text) { return static_cast<INT>(std::stol(text)); }

inline std::string ControlLabel(INT id) { return ResourceLabel(ResourceKind::kControl, id); }

inline std::string Text(const WString& text) { return "\"" + ToUtf8(text) + "\""; }

class ScenarioRun {
 public:
  ScenarioRun(const Scenario& scenario, const DriverSessionRequest& request, std::ostream& out,
              ScenarioObserver& observer);

  // The sheet goes before the driver session whose plug-in it uses.
  ~ScenarioRun() { sheet_.reset(); }

  // Plays one statement; a failure of a dialog block's step, or anything the step left
  // unanswered, fails it.
  void Do(const Statement& statement);

  // Plays a statement as this platform meets it. Under Wine a statement marked todo on
  // wine has its failure printed with the mark's reason and the file plays on; one that
  // holds is kept, to be reported. A marked answer (a dialog block, a message box's answer)
  // stands for a window Wine does not open: it is not queued, so that a window Wine does
  // open after all fails the step that opened it, unanswered.
  void Play(const Statement& statement);

  // The lines of statements marked todo on wine that held under Wine.
  const std::vector<int>& PassingTodos() const { return passingTodos_; }

  // What is left undone when the scenario ends: answers nobody asked for.
  void Finish();

  PrinterSetupRequest& printer() { return request_.printer; }

  void Setup() const;

  fs::path Relative(const std::string& path) const;

  void EnsureDriver();

  // From the installed driver on, each step's transcript names the files it wrote and the
  // fields of the document's private DEVMODE it changed.
  void WatchWhatStepsWrite();

  // An installable option the PPD does not have, or a choice it does not offer, is the
  // fault of the "installed" line that named it, not of the open that found it out.
  void FailAtInstalledLine(const std::string& message) const;

  // The plug-in this file plays with, loaded with the driver if nothing was opened yet.
  HMODULE PluginLibrary();

  void Simulate(const std::string& key, const std::string& value);

  void WriteSimulation();

  // The latest sheet, open or closed: its items keep what the plug-in made of them.
  PropertiesSession& LatestSheet();

  void Open(PropertiesKind kind);

  // Fails with message while a property sheet is open.
  void RequireNoOpenSheet(const std::string& message) const;

  PropertiesSession& OpenSheet();

  void SetDriverItem(const std::string& name, const std::string& choice);

  int PageIndex(INT templateId);

  void GoToPage(INT templateId);

  // The window the user works in: the modal dialog of the block being played, else the
  // sheet's current page.
  HWND CurrentPage();

  // A step the user could not do fails, saying why: the control is absent (and on which
  // other page it is, if any), hidden or disabled.
  void Act(bool done, const char* what, const std::string& control);

  std::string WhyUnreachable(INT id);

  static std::string DialogLabel(UINT templateId);

  static INT Answer(const std::string& word);

  // The block's statements run while the dialog is open, inside the plug-in's call that
  // opened it; a failure among them is kept (the dialog is then closed as the user would,
  // with Esc) and reported once that call is back.
  // A step after the one that closed the dialog (click 2, enter, escape or the plug-in
  // ending it) fails: it would check or do nothing.
  void QueueDialog(const Statement& statement);

  // A dialog, message box or open-file dialog that came with no answer for it, or an answer
  // that did not fit what came, fails the step that made it.
  void FailOnUnanswered();

  void SystemVersion(const std::string& version);

  // The next event of a kind that the scenario has not checked yet.
  template <typename Event>
  Event NextShown(std::size_t& checked, const std::string& what) {
    const auto shown = calls_.Shown().All<Event>();
    if (checked >= shown.size()) Fail("expected a further " + what + ", found none");
    return shown[checked++];
  }

  void ExpectShellOpen(const std::string& address);

  void ExpectNoShellOpen();

  void PressOk();

  void PressApply();

  void PressCancel();

  static std::string Describe(const UpdateRecord& update);

  // What the step caused, under its line: driver updates, the private DEVMODE's fields it
  // changed, the files it wrote, modal dialogs, message boxes and open-file dialogs shown,
  // shell opens and help calls.
  void ReportCaused(std::size_t step);

  // The folder the driver's files were installed into; for a driver that lists no files,
  // the version-3 folder of the driver directory, where they would lie.
  fs::path WatchedDriverFolder();

  // The private DEVMODE's fields changed since the previous step's report.
  std::vector<std::string> DevmodeWrites();

  static std::optional<std::string> DescribeShown(const ShownEvent& event);

  // The snapshot step playing now saved its picture as file.
  void SnapshotSaved(const std::string& file);

  // The steps played so far, each with what it caused.
  const std::vector<StepRecord>& Steps() const { return steps_; }
  std::vector<StepRecord>& Steps() { return steps_; }

  void ExpectPages(const std::vector<std::string>& expected);

  void ExpectControl(INT id, const std::string& state);

  void ExpectText(INT id, const std::string& text);

  // Whether an update is the one NAME SEL [M] asks for.
  static bool IsUpdate(const UpdateRecord& update, const std::vector<std::string>& a);

  static std::string WantedUpdate(const std::vector<std::string>& a);

  // Moves the next update to check past those an "anywhere" expectation took.
  void SkipUpdatesFoundAnywhere(std::size_t count);

  void ExpectUpdate(const std::vector<std::string>& a);

  // An update among those of the latest step that made any, not yet checked, in any order.
  void ExpectUpdateAnywhere(const std::vector<std::string>& a);

  void ExpectNoMoreUpdates();

  // The private DEVMODE as the plug-in left it: while a sheet is open the copy it works on,
  // after it the document's settings.
  PrivateDevmode CurrentDevmode();

  // Every field of the private DEVMODE, as zlhost devmode prints them.
  void ShowDevmode() { out_ << DescribeDevmode(CurrentDevmode()); }

  void ExpectDevmode(const std::string& field, const std::string& value);

  void ExpectMessageBox(const std::string& text);

  void ExpectBeeps(INT count);

  // The folder the driver's files were installed into.
  fs::path DriverFolder();

  // The folder of the files the installed driver lists; none when it lists none.
  std::optional<fs::path> ListedDriverFolder();

  void ExpectIni(const std::string& file, const std::string& section, const std::string& key, const std::string& value);

  void ExpectFile(const std::string& file);

  // Scenarios name libraries as the Linux build does ("zlnetext.so"); this build's own
  // name for them ("zlnetext.dll" on Windows).
  static std::string BuildFileName(const std::string& file);

  // The installed driver's file name, which must exist; only while no sheet is open. The
  // driver is installed first if no sheet was opened yet.
  fs::path InstalledFile(const std::string& file);

  // The private DEVMODE the next opening hands to the plug-in; only while no sheet is open.
  std::vector<unsigned char>& DevmodeBeforeOpening();

  void RemoveDriverFile(const std::string& file);

  void ReplaceDriverFile(const std::string& file, const fs::path& source);

  void ReinstallDriverWithout(const std::vector<std::string>& files);

  void InstallProfileFile(const fs::path& profile, const std::string& name = {});

  // Whether the latest sheet with the support page loaded the support library for it
  // (loaded) or used the one an earlier sheet had loaded (reused).
  void ExpectSupportLibrary(bool loaded);

  // The support library as the plug-in loaded it for the support page.
  HMODULE SupportLibrary() const;

  static constexpr UINT kSupportTemplate = 800;
  const std::string kSupportFileName = LibraryFileName("zlsupport");

  const Scenario& scenario_;
  const bool onWine_ = HostPlatform().rfind("wine", 0) == 0;
  std::vector<int> passingTodos_;
  IndentedOutput out_;  // each step's line, and under it what the step printed and caused
  ScenarioObserver& observer_;
  std::optional<std::size_t> printingStep_;  // the step whose lines the transcript is printing
  // Made first and gone last: the windows and what the user answers in them.
  std::unique_ptr<UserInterface> ui_ = MakeUserInterface();
  PluginCalls calls_;
  DriverSessionRequest request_;
  std::vector<std::string> refused_;
  std::vector<std::pair<std::string, int>> installedLines_;  // keyword, line of its "installed"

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
  std::vector<StepRecord> steps_;
  std::size_t reportedEvents_ = 0;
  std::vector<unsigned char> reportedDevmode_;  // the document's settings as last reported
  WrittenFiles writtenFiles_;
  std::pair<std::size_t, std::size_t> latestUpdates_;  // [first, end) of the latest step that made updates
  std::set<std::size_t> foundAnywhere_;                // updates an "anywhere" expectation took
  // The answer dialog blocks queued so far, each with its line and whether a dialog used it.
  struct QueuedBlock {
    int line;
    UINT templateId;
    bool used;
  };
  std::vector<QueuedBlock> queuedBlocks_;
  std::size_t seenUiErrors_ = 0;
  std::size_t seenCallErrors_ = 0;
};

}  // namespace zl::host
