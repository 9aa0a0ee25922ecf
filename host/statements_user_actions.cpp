// The scenario statements of one topic: what the user does.
#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {

// Builds the table that turns each user action into a call on the open sheet, the current page or
// the queues of coming answers. Most control actions ask `ui_` to act on `CurrentPage()`, which
// answers false where a user could not do it, and pass that answer to `Act` with words that name
// the step. Answers to dialogs, message boxes and file choices are queued, so they must be played
// before the action that brings the window up. The `refused` forms turn the result round: success
// of the action is the mismatch.
StatementTopic UserActionStatements() {
  return {
      "What the user does",
      {
          {"open document properties", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) { run.Open(PropertiesKind::kDocument); },
           "open the document properties"},
          {"open printer properties", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) { run.Open(PropertiesKind::kPrinter); },
           "open the printer properties"},
          {"set NAME to OPTION", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Both arguments stay text: the item belongs to the driver and is found by name, not
             // by a control id.
             run.SetDriverItem(a[0], a[1]);
           },
           "choose an option of the driver's item NAME (`DMPUB_NUP`, `DMPUB_ORIENTATION`, a PPD keyword …) by its "
           "display name, as in the driver's own page; this marks the sheet changed, so Apply is accepted after it"},
          {"page PAGE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // PAGE is the number of the page's dialog template, not the position of its tab.
             run.GoToPage(Number(a[0]));
           },
           "click the tab of the page of dialog PAGE"},
          {"page PAGE refused", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // `SelectPage` works with a position, so `PageIndex` first translates the dialog
             // number. A true result means that the current page let itself be left, which is the
             // failure here.
             if (run.OpenSheet().Sheet().SelectPage(run.PageIndex(Number(a[0]))))
               Mismatch("the current page to refuse to be left", "page " + a[0] + " shown");
             run.out_ << "page " << ResourceLabel(ResourceKind::kDialog, Number(a[0])) << " refused\n";
           },
           "the same step, where the current page must refuse to be left (the sheet stays as it is)"},
          {"click ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The click runs first, as an argument of `Act`; `Act` then gets its outcome, the
             // verb and the id as it was written.
             run.Act(run.ui_->Click(run.CurrentPage(), Number(a[0])), "click", a[0]);
           },
           "a click on a control of the current page or dialog"},
          {"type ID \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The scenario's text is UTF-8 and the interface takes wide strings, hence the
             // conversion.
             run.Act(run.ui_->Type(run.CurrentPage(), Number(a[0]), FromUtf8(a[1])), "type into", a[0]);
           },
           "types into an edit one key at a time"},
          {"paste ID \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Differs from `type` in making one insertion, so a filter that checks single keys
             // and one that checks whole texts can be tested apart.
             run.Act(run.ui_->Paste(run.CurrentPage(), Number(a[0]), FromUtf8(a[1])), "paste into", a[0]);
           },
           "pastes TEXT over the edit's selection at once (the edit's filter sees it whole)"},
          {"choose ID INDEX", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // INDEX is a position in the list's own order; this form and the quoted one below are
             // separate entries with separate handlers.
             run.Act(run.ui_->Choose(run.CurrentPage(), Number(a[0]), Number(a[1])), "choose an entry of", a[0]);
           },
           "picks entry INDEX of a combo box or list box"},
          {"choose ID \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Choosing by text goes through `colourStatements_` and not through `Act`, so a
             // failed choice is dealt with there.
             run.colourStatements_.ChooseText(run.CurrentPage(), Number(a[0]), a[1]);
           },
           "picks the entry of a combo box whose text is exactly TEXT"},
          {"select ID START END", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // END is not included: `select 1001 2 5` takes the characters at 2, 3 and 4 and
             // leaves the caret at 5.
             run.Act(run.ui_->SelectText(run.CurrentPage(), Number(a[0]), Number(a[1]), Number(a[2])), "select in",
                     a[0]);
           },
           "selects characters [START, END) of an edit with the mouse; the caret goes to END"},
          {"select all ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // An end of -1 stands for the end of the text, so its length need not be known.
             run.Act(run.ui_->SelectText(run.CurrentPage(), Number(a[0]), 0, -1), "select the text of", a[0]);
           },
           "selects the whole text of an edit (what is typed or pasted next replaces it)"},
          {"select ID rows N…", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The first argument is the control and the rest are the rows: `select 1001 rows 0 2`
             // arrives as `1001`, `0`, `2` and passes on `0` and `2`. The id must be there, or
             // `begin() + 1` would run past the end.
             SelectRowsStep(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()});
           },
           "leaves exactly these rows of a list view selected (a click on the first, control-clicks on the others)"},
          {"select ID rows none", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // With `none` the id is the only argument, so the range from `begin() + 1` to `end()`
             // is empty, which stands for a click beside the rows.
             SelectRowsStep(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()});
           },
           "a click beside the rows of a list view"},
          {"focus ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // `FocusStep` gets the interface itself and handles the outcome, so nothing is passed
             // to `Act`.
             FocusStep(*run.ui_, run.CurrentPage(), Number(a[0]));
           },
           "moves the keyboard focus to a control (as a click or Tab would)"},
          {"double-click ID row ROW", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The first number is the control's id and the second the row; swapping them would
             // still compile, as both are plain integers.
             DoubleClickRowStep(*run.ui_, run.CurrentPage(), Number(a[0]), Number(a[1]));
           },
           "double-clicks a row of a list view; commands it posts run before the next statement"},
          {"help ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.Act(run.ui_->AskHelp(run.CurrentPage(), Number(a[0])), "ask help for", a[0]);
           },
           "F1 on a control (`WM_HELP`)"},
          {"right click ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.Act(run.ui_->RightClick(run.CurrentPage(), Number(a[0])), "right-click", a[0]);
           },
           "a right click on a control (`WM_CONTEXTMENU`)"},
          {"enter", Place::kDialog,
           [](ScenarioRun& run, const Statement&) {
             // The key goes to the window and not to a control, so there is no id to name and a
             // fixed text takes its place.
             run.Act(run.ui_->PressEnter(run.CurrentPage()), "press Enter in", "the dialog");
           },
           "Enter in the dialog (its default button)"},
          {"escape", Place::kDialog,
           [](ScenarioRun& run, const Statement&) {
             run.Act(run.ui_->PressEscape(run.CurrentPage()), "press Esc in", "the dialog");
           },
           "Esc in the dialog (`IDCANCEL`)"},
          {"answer dialog PAGE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) { run.QueueDialog(statement); },
           "the steps for the next modal dialog of template PAGE, up to a line `end`, played while it is open: what "
           "the user does and what must hold in it; a dialog still open after its steps is closed with Esc"},
          {kAnswerMessageBoxForm, Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // `Answer` turns the word into the button's number. It has to be queued ahead,
             // because a message box holds up the call that shows it until it is answered.
             run.ui_->AnswerNextMessageBox(run.Answer(a[0]));
           },
           "the answer to the next message box; one that comes with none fails the step that showed it"},
          {"answer open file FILE", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The path is resolved against the scenario file first and only then widened for the
             // dialog.
             run.calls_.QueueFileChoice(FromUtf8(run.Relative(a[0]).string()));
           },
           "the answer to the next open-file dialog: FILE chosen (relative to the scenario file); in a dialog block it "
           "goes before the click that opens it"},
          {"answer open file cancel", Place::kBoth,
           [](ScenarioRun& run, const Statement&) { run.calls_.QueueFileChoice(std::nullopt); },
           "the next open-file dialog is cancelled"},
          {"snapshot FILE", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The picture is saved before its line is written and before `SnapshotSaved` hears of
             // it, so a save that throws is not recorded as done.
             run.out_ << SaveSnapshot(run.CurrentPage(), a[0]) << "\n";
             run.SnapshotSaved(a[0]);
           },
           "saves the current page or dialog as the user sees it at this step (its procedure has run: removed controls "
           "gone, artwork drawn) as a PNG; a relative FILE is taken from the folder `zlhost` runs in"},
          {"press ok", Place::kTopLevel, [](ScenarioRun& run, const Statement&) { run.PressOk(); },
           "the sheet's OK button"},
          {"press ok refused", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) {
             // Asks the sheet directly instead of `run.PressOk()`, because the result is needed:
             // true means that the sheet closed, the opposite of what is expected.
             if (run.OpenSheet().PressOk()) Mismatch("a page to refuse OK", "the sheet closed");
             run.out_ << "OK refused; the sheet stays open\n";
           },
           "OK, where the current page must refuse it (the sheet stays open)"},
          {"press apply", Place::kTopLevel, [](ScenarioRun& run, const Statement&) { run.PressApply(); },
           "the sheet's Apply button; refused when no page (the driver's included) changed since the last apply"},
          {"press apply refused", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) {
             // True means that Apply went through, which is the mismatch; false covers both an
             // unchanged sheet and a page that refused.
             if (run.OpenSheet().PressApply()) Mismatch("Apply to be refused", "it was applied");
             run.out_ << "Apply refused\n";
           },
           "Apply, where it must be refused: no page changed since the last apply, or a page refused it"},
          {"press cancel", Place::kTopLevel, [](ScenarioRun& run, const Statement&) { run.PressCancel(); },
           "the sheet's Cancel button"},
      }};
}

}  // namespace zl::host
