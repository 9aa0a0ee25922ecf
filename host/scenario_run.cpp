/*
 * Plays the statements of one scenario against a driver session and property sheets, and records
 * what they caused. Play wraps Do, which adds a StepRecord, calls the statement's own play
 * function and then lets ReportCaused print the updates, writes and dialogs that came of it. The
 * driver is installed by the first statement that needs it, so settings made earlier are stored
 * and applied in EnsureDriver. Reporting and checking keep separate positions in the same update
 * list, so printing an update does not use it up for an expectation. Finish comes last and fails
 * on answers that were queued but not used.
 */
#include "scenario_run.h"

namespace zl::host {
namespace {

// A message with its line breaks written as the scenario language writes them, so that
// each failure stays one line.
std::string OneLine(std::string text) {
  // The search goes on two characters later, past the backslash and letter just written. In a, CR,
  // LF, b the CR at 1 becomes two characters, and the search resumes at 3, where the LF now
  // stands.
  for (std::size_t at = 0; (at = text.find_first_of("\r\n", at)) != std::string::npos; at += 2)
    text.replace(at, 1, text[at] == '\n' ? "\\n" : "\\r");
  return text;
}

}  // namespace

ScenarioRun::ScenarioRun(const Scenario& scenario, const DriverSessionRequest& request, std::ostream& out,
                         ScenarioObserver& observer)
    : scenario_(scenario),
      out_(out),
      observer_(observer),
      request_(UserSessionRequest(request)),
      printerStatements_(out_),
      eventStatements_(out_) {
  calls_.ReportSystemVersion(10, 0);  // a scenario's system is a current one unless it says otherwise
  // Lines are kept while printingStep_ names a step; anything printed between steps goes to the
  // output alone.
  out_.KeepLines([this](std::string line) {
    if (printingStep_) steps_[*printingStep_].printed.push_back(std::move(line));
  });
}

// Plays one statement and can be entered again before it returns, when the statement opens a
// dialog whose queued block plays steps of its own. The step is held by index, since those inner
// steps append to steps_ and may move its elements.
void ScenarioRun::Do(const Statement& statement) {
  const std::size_t step = steps_.size();
  const std::string indent = dialog_ != nullptr ? "  " : "";
  steps_.push_back({statement.line, statement.text, dialog_ != nullptr, {}, {}, {}, {}});
  // Cleared while the heading is printed, so that the step's own text is not kept among its
  // printed lines, nor among those of an outer step. The outer step is put back on both ways out.
  const std::optional<std::size_t> outerStep = std::exchange(printingStep_, std::nullopt);
  out_.SetIndent(indent);
  out_ << statement.line << ": " << statement.text << "\n";
  out_.SetIndent(indent + "  ");
  printingStep_ = step;
  try {
    statement.row->play(*this, statement);
    ReportCaused(step);
  } catch (...) {
    // What the step caused before it failed is still reported, ahead of the failure.
    ReportCaused(step);
    out_.SetIndent(indent);
    printingStep_ = outerStep;
    throw;
  }
  out_.SetIndent(indent);
  printingStep_ = outerStep;
  // A failure inside an answer dialog block was stored by the callback and is thrown here, once
  // the step that opened the dialog has returned. It is reset first, so that it is raised once. If
  // this step is itself inside a dialog block, the outer callback catches the failure and stores
  // it again with its line.
  if (dialogFailure_) {
    StepFailure failure = *dialogFailure_;
    dialogFailure_.reset();
    throw failure;
  }
  FailOnUnanswered();
}

void ScenarioRun::Play(const Statement& statement) {
  if (!onWine_ || statement.todoOnWine.empty()) return Do(statement);
  const auto todo = [&](const std::string& what) {
    out_ << "todo on wine, line " << statement.line << ": " << statement.todoOnWine << " (" << what << ")\n";
  };
  // Answers are not queued here. Queueing one would succeed at once, and Finish would then fail if
  // the dialog or message box did not come.
  if (HasForm(statement, kAnswerDialogForm)) return todo("its dialog is not answered");
  if (HasForm(statement, kAnswerMessageBoxForm)) return todo("its message box is not answered");
  try {
    Do(statement);
    passingTodos_.push_back(statement.line);
  } catch (const StepFailure& failure) {
    todo(failure.message);
  } catch (const std::exception& error) {
    todo(error.what());
  }
}

// Looks for what was prepared but not used. Errors already collected come first, then dialog
// blocks in the order they were queued, with the line of the unused block.
void ScenarioRun::Finish() {
  FailOnUnanswered();
  for (const QueuedBlock& block : queuedBlocks_)
    if (!block.used)
      throw StepFailure{"no " + DialogLabel(block.templateId) + " opened for this answer dialog block", block.line};
  if (!ui_->AnswersUsed()) Fail("a queued message-box answer was never used");
  if (!calls_.AnswersUsed()) Fail("a queued open-file answer was never used");
}

void ScenarioRun::Setup() const {
  if (driver_) Fail("the printer is set up before the first open");
}

// Relative paths count from the scenario file's folder, not from the folder the program runs in.
fs::path ScenarioRun::Relative(const std::string& path) const {
  const fs::path given(path);
  return given.is_absolute() ? given : scenario_.file.parent_path() / given;
}

// Installs the driver on the first call and returns at once on later ones, so any step that needs
// it can call this first.
void ScenarioRun::EnsureDriver() {
  if (driver_) return;
  // An administrator installs the driver and the printer, whoever then uses them.
  const bool ordinaryUser = !EventStatements::RunsAsAdministrator();
  EventStatements::RunAsAdministrator(true);
  // Without a store of its own the request names a printer that may be left from before, so that
  // one is forgotten first.
  if (!request_.printer.store) ForgetPrinter(request_.printer.printerName);
  try {
    driver_ = std::make_unique<DriverSession>(request_);
  } catch (const HostError& error) {
    // Throws a StepFailure if the message belongs to an installed line of the scenario. Otherwise
    // it returns, and the original error goes on unchanged.
    FailAtInstalledLine(error.what());
    throw;
  }
  calls_.Watch(driver_->Plugin().Library());
  // Steps after this run with the rights chosen before the installation.
  EventStatements::RunAsAdministrator(!ordinaryUser);
  // Refusals asked for before the driver existed were kept by name and take effect now.
  for (const std::string& name : refused_) driver_->Plugin().Services().RefuseUpdatesOf(name);
  out_ << "printer: " << ToUtf8(driver_->Printer().PrinterName()) << ", driver "
       << ToUtf8(driver_->Printer().DriverName()) << (driver_->UseOnly() ? ", opened for use only" : "") << "\n";
  // The simulation is written before watching starts, so that this preparation comes ahead of the
  // writes looked for in steps.
  WriteSimulation();
  WatchWhatStepsWrite();
}

void ScenarioRun::WatchWhatStepsWrite() {
  // The starting point for DevmodeWrites; without it the first step would be compared with an
  // empty buffer.
  reportedDevmode_ = driver_->Devmode();
  writtenFiles_.Watch("driver folder", WatchedDriverFolder());
  writtenFiles_.Watch("Windows folder", WindowsFolder(driver_->Printer().Store()));
  WCHAR colour[260] = {};
  // The size is given in bytes, not characters, as the colour directory call expects.
  DWORD size = sizeof colour;
  if (Colour().ColorDirectory(colour, &size)) writtenFiles_.Watch("colour folder", fs::path(ToUtf8(colour)));
  if (!driver_->Printer().Store().empty())
    writtenFiles_.Watch("printer store", driver_->Printer().Store() / "printers");
}

void ScenarioRun::FailAtInstalledLine(const std::string& message) const {
  constexpr std::string_view kPrefix = "--installed: ";
  if (message.rfind(kPrefix, 0) != 0) return;
  const std::string rest = message.substr(kPrefix.size());
  for (const auto& [keyword, line] : installedLines_)
    if (rest.rfind(keyword + " ", 0) == 0) throw StepFailure{"installed " + rest, line};
}

HMODULE ScenarioRun::PluginLibrary() {
  EnsureDriver();
  return driver_->Plugin().Library();
}

// Before the driver is there the value is just remembered, and EnsureDriver writes it; afterwards
// it is written at once.
void ScenarioRun::Simulate(const std::string& key, const std::string& value) {
  printerStatements_.Simulate(key, value);
  if (driver_) WriteSimulation();
}

void ScenarioRun::WriteSimulation() {
  if (printerStatements_.Simulating())
    printerStatements_.WriteSimulation(DriverFolder(), driver_->Printer().PrinterName());
}

// Gives the sheet even after it was closed, unlike OpenSheet.
PropertiesSession& ScenarioRun::LatestSheet() {
  if (!sheet_) Fail("no property sheet was opened");
  return *sheet_;
}

void ScenarioRun::Open(PropertiesKind kind) {
  RequireNoOpenSheet("a property sheet is still open (press ok or cancel first)");
  EnsureDriver();
  // The closed sheet is destroyed before the new one is built. Assigning alone would build the new
  // one while the old one still existed.
  sheet_.reset();
  const std::size_t loadsBefore = calls_.LoadsOf(kSupportFileName);
  sheet_ = std::make_unique<PropertiesSession>(*driver_, kind, sheetFlags_);
  // A plug-in that fails to add its pages does not fail the step; a later expectation can judge
  // the pages that came.
  if (!sheet_->PluginFailure().empty())
    out_ << sheet_->PluginFailure() << "; the driver goes on without the plug-in's pages\n";
  out_ << (kind == PropertiesKind::kDocument ? "document" : "printer") << " properties open; pages:";
  if (sheet_->Pages().empty()) out_ << " none";
  bool showsSupport = false;
  for (const AddedPage& page : sheet_->Pages()) {
    out_ << " " << ResourceLabel(ResourceKind::kDialog, page.templateId) << " "
         << Text(sheet_->Sheet().PageTitle(page.index));
    showsSupport = showsSupport || page.templateId == kSupportTemplate;
  }
  out_ << "\n";
  // Stores how many loads this sheet caused: 1 before and 2 after gives 1, a library still loaded
  // gives 0. Sheets without the support page are left out, since ExpectSupportLibrary compares
  // just those that show it.
  if (showsSupport) supportLoads_.push_back(calls_.LoadsOf(kSupportFileName) - loadsBefore);
}

void ScenarioRun::RequireNoOpenSheet(const std::string& message) const {
  if (sheet_ && !sheet_->Closed()) Fail(message);
}

PropertiesSession& ScenarioRun::OpenSheet() {
  if (!sheet_ || sheet_->Closed()) Fail("no property sheet is open");
  return *sheet_;
}

// Changes an item as if the user had picked the option on the driver's own page. The selection is
// set first, then the page is marked as changed and the item's callback told, so the callback
// already sees the new value.
void ScenarioRun::SetDriverItem(const std::string& name, const std::string& choice) {
  OptionItems& items = OpenSheet().Items();
  const std::optional<std::size_t> index = items.Find(name);
  if (!index) Fail("the driver has no item " + name);
  OPTITEM& item = items[*index];
  const OPTTYPE* type = item.pOptType;
  std::string offered;
  for (WORD i = 0; type != nullptr && i < type->Count; ++i) {
    const WCHAR* data = type->pOptParam[i].pData;
    // An option without a text of its own, being null or a resource number, is chosen by its
    // position, such as "2".
    const std::string option = data == nullptr || IsIntResource(data) ? std::to_string(i) : ToUtf8(data);
    if (option == choice) {
      // Kept before it is overwritten, because the notification passes the old selection on.
      const LONG previous = item.Sel;
      item.Sel = i;
      OpenSheet().MarkDriverPageChanged();
      OpenSheet().NotifyItem(CPSUICB_REASON_SEL_CHANGED, item, previous);
      out_ << "driver item " << name << " set to \"" << choice << "\" (" << i << ")\n";
      return;
    }
    // Collects the options passed over, so that the failure can list what could have been chosen.
    offered += (offered.empty() ? "" : ", ") + option;
  }
  Fail("item " + name + " has no option \"" + choice + "\" (" + offered + ")");
}

// Turns a dialog template number into the page's index in the sheet; the scenario knows the first,
// the sheet works with the second.
int ScenarioRun::PageIndex(INT templateId) {
  for (const AddedPage& page : OpenSheet().Pages())
    if (page.templateId == static_cast<UINT>(templateId)) return page.index;
  Fail("the sheet has no page " + ResourceLabel(ResourceKind::kDialog, templateId));
}

void ScenarioRun::GoToPage(INT templateId) {
  if (!OpenSheet().Sheet().SelectPage(PageIndex(templateId)))
    Fail("the current page refused to be left for page " + ResourceLabel(ResourceKind::kDialog, templateId));
  out_ << "page " << ResourceLabel(ResourceKind::kDialog, templateId) << "\n";
}

HWND ScenarioRun::CurrentPage() {
  // While a dialog block plays, its dialog takes the place of the sheet's page, so the same
  // control steps work in both.
  if (dialog_ != nullptr) return dialog_;
  PropertiesSession& sheet = OpenSheet();
  HWND page = sheet.Sheet().PageWindow(sheet.Sheet().CurrentPage());
  if (page == nullptr) Fail("the sheet shows no page");
  return page;
}

void ScenarioRun::Act(bool done, const char* what, const std::string& control) {
  if (done) return;
  // A control that does not start with a digit is named as written; a number also gets the reason
  // why it could not be reached.
  if (control.empty() || !std::isdigit(static_cast<unsigned char>(control.front())))
    Fail("cannot " + std::string(what) + " " + control);
  const INT id = Number(control);
  Fail("cannot " + std::string(what) + " control " + ControlLabel(id) + " (" + WhyUnreachable(id) + ")");
}

// Finds the reason for a failed action, the first that applies: a control both hidden and disabled
// is called hidden.
std::string ScenarioRun::WhyUnreachable(INT id) {
  const HWND window = CurrentPage();
  if (const HWND found = ui_->Control(window, id)) {
    if (!ui_->IsVisible(found)) return "hidden";
    if (!ui_->IsEnabled(found)) return "disabled";
    return "it does not take this action";
  }
  if (dialog_ == nullptr && sheet_) {
    // The control may exist on another page of the sheet, in which case that page is named. Pages
    // without a window are passed over.
    for (const AddedPage& page : sheet_->Pages()) {
      const HWND other = sheet_->Sheet().PageWindow(page.index);
      if (other != nullptr && other != window && ui_->Control(other, id) != nullptr)
        return "absent here; it is on page " + ResourceLabel(ResourceKind::kDialog, page.templateId);
    }
  }
  return "absent";
}

std::string ScenarioRun::DialogLabel(UINT templateId) {
  return "dialog " + ResourceLabel(ResourceKind::kDialog, static_cast<long>(templateId));
}

// Any word other than these three counts as OK.
INT ScenarioRun::Answer(const std::string& word) {
  if (word == "yes") return IDYES;
  if (word == "no") return IDNO;
  if (word == "cancel") return IDCANCEL;
  return IDOK;
}

// Prepares the answer to a dialog that has not opened yet. The steps play later, inside the
// callback, while the step that opened the dialog is still running.
void ScenarioRun::QueueDialog(const Statement& statement) {
  // The callback keeps a pointer to the steps, so the statement must live until the dialog has
  // been answered.
  const std::vector<Statement>* steps = &statement.dialogStatements;
  const UINT templateId = static_cast<UINT>(Number(statement.arguments[0]));
  // The block is remembered by index because later blocks may move the elements of queuedBlocks_.
  const std::size_t block = queuedBlocks_.size();
  queuedBlocks_.push_back({statement.line, templateId, false});
  ui_->AnswerNextDialog(templateId, [this, steps, templateId, block](HWND dialog) {
    queuedBlocks_[block].used = true;
    if (!steps_.empty()) ReportCaused(steps_.size() - 1);  // the dialog's opening, under the step that opened it
    // A step in this block may open a further dialog, so the previous one is saved and put back at
    // the end.
    const HWND outer = dialog_;
    dialog_ = dialog;
    int previous = 0;
    for (const Statement& step : *steps) {
      if (ui_->DialogEnded(dialog)) {
        dialogFailure_ = StepFailure{"this step comes after " + DialogLabel(templateId) + " closed" +
                                         (previous != 0 ? " (at line " + std::to_string(previous) + ")" : ""),
                                     step.line};
        break;
      }
      // Exceptions stop here and do not pass through the code that runs the dialog; Do throws the
      // stored failure later.
      try {
        Play(step);
      } catch (const StepFailure& failure) {
        // The first failure wins. A line of 0 means that the failure has none yet, so it gets the
        // line of this step.
        if (!dialogFailure_)
          dialogFailure_ = StepFailure{failure.message, failure.line != 0 ? failure.line : step.line};
      } catch (const std::exception& error) {
        if (!dialogFailure_) dialogFailure_ = StepFailure{error.what(), step.line};
      }
      if (dialogFailure_) break;
      previous = step.line;
    }
    dialog_ = outer;
  });
}

void ScenarioRun::FailOnUnanswered() {
  const std::vector<std::string> uiErrors = ui_->AnswerErrors();
  const std::vector<std::string> callErrors = calls_.AnswerErrors();
  if (uiErrors.size() > seenUiErrors_) {
    const std::string error = uiErrors[seenUiErrors_];
    seenUiErrors_ = uiErrors.size();
    Fail(OneLine(error));
  }
  if (callErrors.size() > seenCallErrors_) {
    const std::string error = callErrors[seenCallErrors_];
    seenCallErrors_ = callErrors.size();
    Fail(OneLine(error));
  }
}

void ScenarioRun::SystemVersion(const std::string& version) {
  // Splits at the dot: "6.1" gives major 6 and minor 1.
  const std::size_t dot = version.find('.');
  calls_.ReportSystemVersion(static_cast<DWORD>(std::stoul(version.substr(0, dot))),
                             static_cast<DWORD>(std::stoul(version.substr(dot + 1))));
}

void ScenarioRun::ExpectShellOpen(const std::string& address) {
  const ShellOpened opened = NextShown<ShellOpened>(checkedShellOpens_, "shell open");
  if (ToUtf8(opened.file) != address) Mismatch("shell open \"" + address + "\"", Text(opened.file));
  out_ << "shell open: " << Text(opened.file) << "\n";
}

void ScenarioRun::ExpectNoShellOpen() {
  const auto shown = calls_.Shown().All<ShellOpened>();
  // Openings before checkedShellOpens_ were dealt with by earlier expectations; one from there on
  // is a mismatch.
  if (checkedShellOpens_ < shown.size())
    Mismatch("no shell open", "shell open " + Text(shown[checkedShellOpens_].file));
  out_ << "no shell open\n";
}

void ScenarioRun::PressOk() {
  // A page may refuse OK, which leaves the sheet open and fails the step.
  if (!OpenSheet().PressOk()) Fail("a page refused OK; the sheet stays open");
  out_ << "OK pressed; the sheet closed\n";
}

void ScenarioRun::PressApply() {
  if (!OpenSheet().PressApply()) Fail("a page refused Apply");
  out_ << "Apply pressed\n";
}

void ScenarioRun::PressCancel() {
  OpenSheet().PressCancel();
  out_ << "Cancel pressed; the sheet closed\n";
}

std::string ScenarioRun::Describe(const UpdateRecord& update) {
  return (update.item ? update.name : std::string("an address that is no item")) + " selection " +
         std::to_string(update.newSelection) + " mode " + std::to_string(update.mode);
}

// Adds what happened since the last report to the step, then prints it. It can run more than once
// for a step: when a dialog opens, and again when the step ends. The positions in reported_ and
// reportedEvents_ keep anything from being listed twice.
void ScenarioRun::ReportCaused(std::size_t step) {
  std::vector<std::string>& caused = steps_[step].caused;
  // Lines from an earlier call for this step are already printed, so printing starts after them.
  const std::size_t reportedCaused = caused.size();
  if (driver_) {
    const auto& updates = driver_->Plugin().Services().Updates();
    // Remembers the newest batch for ExpectUpdateAnywhere: with 3 reported and 5 present, the
    // range is 3 up to but not including 5. Without new updates the older range stays.
    if (reported_ < updates.size()) latestUpdates_ = {reported_, updates.size()};
    for (; reported_ < updates.size(); ++reported_)
      caused.push_back("driver update: " + Describe(updates[reported_]) +
                       (updates[reported_].answer ? "" : " (refused)"));
  }
  if (driver_) {
    for (const std::string& change : DevmodeWrites()) caused.push_back("devmode write: " + change);
    for (std::string& written : writtenFiles_.Changes()) caused.push_back(std::move(written));
  }
  const auto& events = calls_.Shown().Events();
  // Fewer events than were reported means that the list started afresh, so reading starts at the
  // beginning too.
  if (events.size() < reportedEvents_) reportedEvents_ = 0;  // the transcript was cleared
  for (; reportedEvents_ < events.size(); ++reportedEvents_)
    if (std::optional<std::string> line = DescribeShown(events[reportedEvents_])) caused.push_back(*line);
  for (std::size_t i = reportedCaused; i < caused.size(); ++i) out_ << "-> " << caused[i] << "\n";
}

// Falls back to the spooler's directory when the driver lists no files, and to an empty path when
// that is unknown as well. DriverFolder, in contrast, fails without a list.
fs::path ScenarioRun::WatchedDriverFolder() {
  if (std::optional<fs::path> listed = ListedDriverFolder()) return *listed;
  const std::optional<WString> directory = Spooler().DriverDirectory(nullptr, 260);
  return directory ? fs::path(ToUtf8(*directory)) / "3" : fs::path();
}

std::vector<std::string> ScenarioRun::DevmodeWrites() {
  const std::vector<unsigned char>& now = driver_->Devmode();
  std::vector<std::string> changes;
  // Both buffers must hold a whole record before they are copied; a shorter one yields no changes.
  if (now.size() >= sizeof(PrivateDevmode) && reportedDevmode_.size() >= sizeof(PrivateDevmode) &&
      now != reportedDevmode_) {
    PrivateDevmode before, after;
    std::memcpy(&before, reportedDevmode_.data(), sizeof before);
    std::memcpy(&after, now.data(), sizeof after);
    changes = DevmodeChanges(before, after);
  }
  // The comparison point moves on even if nothing could be described, so a change is reported
  // under one step.
  reportedDevmode_ = now;
  return changes;
}

std::optional<std::string> ScenarioRun::DescribeShown(const ShownEvent& event) {
  if (const auto* box = std::get_if<MessageBoxShown>(&event)) return "message box: " + Text(box->text);
  if (const auto* dialog = std::get_if<DialogRun>(&event))
    return "dialog " + ResourceLabel(ResourceKind::kDialog, dialog->templateId) + " " + Text(dialog->caption) +
           " shown";
  if (const auto* open = std::get_if<OpenFileShown>(&event))
    return "open-file dialog " + Text(open->title) + (open->chosen ? ": chose " + Text(*open->chosen) : ": cancelled");
  if (const auto* shell = std::get_if<ShellOpened>(&event)) return "shell open: " + Text(shell->file);
  if (const auto* help = std::get_if<HelpShown>(&event))
    return "help for control " + ResourceLabel(ResourceKind::kControl, help->controlId);
  // Other events, such as beeps, get no line of their own.
  return std::nullopt;
}

void ScenarioRun::SnapshotSaved(const std::string& file) {
  // The step being played is the last one recorded, so the picture belongs to it. The observer is
  // told at once, before a later step can save over the file.
  steps_.back().snapshot = file;
  observer_.SnapshotSaved(file);
}

// Compares the page numbers in order as text and works on a closed sheet too, since it asks for no
// open one. Each number goes through Number first, which evens out its spelling.
void ScenarioRun::ExpectPages(const std::vector<std::string>& expected) {
  if (!sheet_) Fail("no property sheet was opened");
  std::string wanted, found;
  for (const std::string& id : expected) wanted += (wanted.empty() ? "" : " ") + std::to_string(Number(id));
  for (const AddedPage& page : sheet_->Pages()) found += (found.empty() ? "" : " ") + std::to_string(page.templateId);
  if (wanted == found) return;
  // A page that did not come is often a feature the driver lacks: say which.
  std::string reasons;
  // The folder the scenario names comes first, otherwise the one that holds the driver's data
  // file.
  const fs::path folder = printer().driverFolder.value_or(driver_->Printer().DataFile().parent_path());
  for (const std::string& id : expected) {
    const UINT page = static_cast<UINT>(Number(id));
    const auto& pages = sheet_->Pages();
    if (std::none_of(pages.begin(), pages.end(), [&](const AddedPage& added) { return added.templateId == page; }))
      reasons += PageMissingReasons(folder, page);
  }
  Mismatch("pages " + (wanted.empty() ? "none" : wanted), (found.empty() ? "none" : found) + reasons);
}

void ScenarioRun::ExpectControl(INT id, const std::string& state) {
  HWND page = CurrentPage();
  HWND control = ui_->Control(page, id);
  std::string found;
  // Absence is settled first, as the other questions need a control. The wanted state then picks
  // the question: for "hidden" the answer is "visible" or "hidden". Expecting "absent" of an
  // existing control ends at "present", which does not match.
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
  if (found != state) Mismatch("control " + ControlLabel(id) + " " + state, found);
  out_ << "control " << ControlLabel(id) << ": " << found << "\n";
}

void ScenarioRun::ExpectText(INT id, const std::string& text) {
  HWND page = CurrentPage();
  // Checked separately, so that a missing control is not reported as a wrong text.
  if (ui_->Control(page, id) == nullptr) Mismatch("control " + ControlLabel(id), "none");
  const WString found = ui_->Text(page, id);
  if (ToUtf8(found) != text) Mismatch("text \"" + text + "\" in control " + ControlLabel(id), Text(found));
  out_ << "control " << ControlLabel(id) << " text: " << Text(found) << "\n";
}

// The arguments are name, selection and, if given, mode; without a third one any mode matches. An
// update whose address was no item does not match.
bool ScenarioRun::IsUpdate(const UpdateRecord& update, const std::vector<std::string>& a) {
  return update.item && update.name == a[0] && update.newSelection == Number(a[1]) &&
         (a.size() < 3 || update.mode == static_cast<DWORD>(Number(a[2])));
}

std::string ScenarioRun::WantedUpdate(const std::vector<std::string>& a) {
  return "update " + a[0] + " selection " + a[1] + (a.size() > 2 ? " mode " + a[2] : "");
}

// Moves the ordered position past updates that ExpectUpdateAnywhere already claimed. At position 2
// with 2 and 3 claimed it stops at 4.
void ScenarioRun::SkipUpdatesFoundAnywhere(std::size_t count) {
  while (checkedUpdates_ < count && foundAnywhere_.count(checkedUpdates_) != 0) ++checkedUpdates_;
}

// Expects the next unclaimed update, so a series of these statements checks the order as well.
void ScenarioRun::ExpectUpdate(const std::vector<std::string>& a) {
  if (!driver_) Fail("nothing was opened yet");
  const auto& updates = driver_->Plugin().Services().Updates();
  SkipUpdatesFoundAnywhere(updates.size());
  if (checkedUpdates_ >= updates.size()) Mismatch(WantedUpdate(a), "no further update");
  // The position moves on even when the update turns out not to match.
  const UpdateRecord& update = updates[checkedUpdates_++];
  if (!IsUpdate(update, a)) Mismatch(WantedUpdate(a), Describe(update));
}

// Looks for the update in the newest batch in any order. A match is noted in foundAnywhere_ and
// the ordered position stays, so one update cannot satisfy two expectations.
void ScenarioRun::ExpectUpdateAnywhere(const std::vector<std::string>& a) {
  if (!driver_) Fail("nothing was opened yet");
  const auto& updates = driver_->Plugin().Services().Updates();
  std::string made;
  for (std::size_t i = latestUpdates_.first; i < latestUpdates_.second && i < updates.size(); ++i) {
    if (i < checkedUpdates_ || foundAnywhere_.count(i) != 0) continue;
    if (IsUpdate(updates[i], a)) {
      foundAnywhere_.insert(i);
      return;
    }
    made += (made.empty() ? "" : ", ") + Describe(updates[i]);
  }
  Mismatch(WantedUpdate(a) + " among the latest step's updates", made.empty() ? "none left" : made);
}

void ScenarioRun::ExpectNoMoreUpdates() {
  // Before anything was opened there are no updates, so the expectation holds.
  const std::size_t count = driver_ ? driver_->Plugin().Services().Updates().size() : 0;
  SkipUpdatesFoundAnywhere(count);
  if (checkedUpdates_ < count)
    Mismatch("no more updates", Describe(driver_->Plugin().Services().Updates()[checkedUpdates_]));
}

PrivateDevmode ScenarioRun::CurrentDevmode() {
  if (!driver_) Fail("nothing was opened yet");
  // An open sheet has its own working copy, which holds changes not yet taken over; otherwise the
  // driver's buffer counts.
  const std::vector<unsigned char>& devmode = sheet_ && !sheet_->Closed() ? sheet_->Devmode() : driver_->Devmode();
  PrivateDevmode record;
  std::memcpy(&record, devmode.data(), sizeof record);
  return record;
}

void ScenarioRun::ExpectDevmode(const std::string& field, const std::string& value) {
  const PrivateDevmode record = CurrentDevmode();
  const std::optional<std::string> found = DevmodeFieldValue(record, field);
  if (!found) Fail("the private DEVMODE has no field " + field + " (see zlhost devmode default)");
  // Text fields come quoted, so the expected value is quoted in the same way; other values are
  // compared as written.
  const std::string wanted = !found->empty() && found->front() == '"' ? JsonString(value) : value;
  if (*found != wanted) Mismatch(field + " " + wanted, *found);
  out_ << "devmode " << field << ": " << *found << "\n";
}

void ScenarioRun::ExpectMessageBox(const std::string& text) {
  const auto shown = calls_.Shown().All<MessageBoxShown>();
  // Boxes are checked in the order they appeared, one for each expectation.
  if (checkedBoxes_ >= shown.size()) Mismatch("message box \"" + text + "\"", "no further message box");
  const MessageBoxShown& box = shown[checkedBoxes_++];
  if (ToUtf8(box.text) != text) Mismatch("message box \"" + text + "\"", "message box " + Text(box.text));
  out_ << "message box: " << Text(box.text) << "\n";
}

void ScenarioRun::ExpectBeeps(INT count) {
  // Counts the beeps in the whole list of events, not just those since the last check.
  const std::size_t beeps = calls_.Shown().All<BeepSounded>().size();
  if (beeps != static_cast<std::size_t>(count)) Mismatch(std::to_string(count) + " beeps", std::to_string(beeps));
}

fs::path ScenarioRun::DriverFolder() {
  if (!driver_) Fail("nothing was opened yet");
  std::optional<fs::path> listed = ListedDriverFolder();
  if (!listed) Fail("the installed driver lists no files");
  return *listed;
}

std::optional<fs::path> ScenarioRun::ListedDriverFolder() {
  const auto files = Spooler().DependentFiles(driver_->Printer().Handle());
  if (!files || files->empty()) return std::nullopt;
  // The driver's folder is taken from the first file it lists.
  return fs::path(ToUtf8(files->front())).parent_path();
}

void ScenarioRun::ExpectIni(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& value) {
  const WString path = FromUtf8((DriverFolder() / file).string());
  WCHAR buffer[1024] = {};
  Profile().ReadString(FromUtf8(section).c_str(), FromUtf8(key).c_str(), u"", buffer, 1024, path.c_str());
  if (ToUtf8(buffer) != value) Mismatch(file + " [" + section + "] " + key + "=" + value, Text(buffer));
  out_ << file << " [" << section << "] " << key << "=" << ToUtf8(buffer) << "\n";
}

void ScenarioRun::ExpectFile(const std::string& file) {
  if (!fs::exists(DriverFolder() / BuildFileName(file))) Mismatch("file " + file + " in the driver folder", "none");
}

// Lets a scenario name a library in one way on different platforms: "x.so" passes "x" to
// LibraryFileName, and other names stay as they are.
std::string ScenarioRun::BuildFileName(const std::string& file) {
  const fs::path name(file);
  return name.extension() == ".so" ? LibraryFileName(name.stem().string()) : file;
}

// Gives the path of a file of the driver for changing it. The driver is installed first, since
// DriverFolder fails without one.
fs::path ScenarioRun::InstalledFile(const std::string& file) {
  RequireNoOpenSheet("the driver's files change only while no property sheet is open");
  EnsureDriver();
  const fs::path path = DriverFolder() / BuildFileName(file);
  if (!fs::is_regular_file(path)) Fail("the installed driver has no file " + file);
  return path;
}

// Gives the driver's own buffer, not a copy, so that the caller's changes reach the session.
std::vector<unsigned char>& ScenarioRun::DevmodeBeforeOpening() {
  RequireNoOpenSheet("the document's settings change only while no property sheet is open");
  EnsureDriver();
  return driver_->Devmode();
}

void ScenarioRun::RemoveDriverFile(const std::string& file) {
  std::error_code error;
  // InstalledFile has already made sure that the file exists, so a false result here means that
  // removing it failed.
  if (!fs::remove(InstalledFile(file), error)) Fail("cannot remove " + file + ": " + error.message());
  out_ << "driver file " << file << " removed\n";
}

void ScenarioRun::ReplaceDriverFile(const std::string& file, const fs::path& source) {
  const fs::path target = InstalledFile(file);
  std::error_code error;
  // The target exists at this point, so the copy has to be told to overwrite it.
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  if (error) Fail("cannot replace " + file + " with " + source.string() + ": " + error.message());
  out_ << "driver file " << file << " replaced with " << source.filename().string() << "\n";
}

void ScenarioRun::ReinstallDriverWithout(const std::vector<std::string>& files) {
  if (files.empty()) Fail("name the files the driver is installed again without");
  RequireNoOpenSheet("the driver is installed again only while no property sheet is open");
  EnsureDriver();
  driver_->Printer().ReinstallWithout(files);
  out_ << "driver installed again without";
  for (const std::string& file : files) out_ << " " << file;
  out_ << "\n";
}

void ScenarioRun::InstallProfileFile(const fs::path& profile, const std::string& name) {
  EnsureDriver();
  // Without a name the profile keeps its own file name.
  if (name.empty())
    InstallProfile(profile);
  else
    InstallProfileAs(profile, name);
  out_ << "colour profile " << (name.empty() ? profile.filename().string() : name) << " installed\n";
}

void ScenarioRun::ExpectSupportLibrary(bool loaded) {
  if (supportLoads_.empty()) Fail("no sheet showed the support page");
  // Reuse can be judged from the second such sheet on, because the first has no earlier load to
  // reuse. Counts of 1 and then 0 satisfy "reused"; 1 and then 1 satisfy "loaded".
  if (!loaded && supportLoads_.size() < 2) Fail("fewer than two sheets showed the support page");
  const std::size_t loads = supportLoads_.back();
  if (loaded && loads == 0) Mismatch("the support library loaded for the latest sheet", "no load");
  if (!loaded && loads != 0)
    Mismatch("the support page from the library loaded before", std::to_string(loads) + " new load(s)");
  out_ << "support library " << (loaded ? "loaded" : "reused") << "\n";
}

HMODULE ScenarioRun::SupportLibrary() const {
  const HMODULE library = calls_.LatestLoadOf(kSupportFileName);
  if (library == nullptr) Fail("the plug-in has not loaded the support library");
  return library;
}

}  // namespace zl::host
