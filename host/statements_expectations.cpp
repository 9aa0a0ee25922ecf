// The scenario statements of one topic: what must hold.
#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {

// Each lambda turns the statement's text arguments into what a check takes. Words in capitals,
// quoted texts and words chosen from alternatives arrive in a, in the order of the form; fixed
// words such as mode or none do not. The indexes therefore depend on the form: moving or adding a
// variable word in it means changing them too. Where a check returns text, the lambda writes it to
// run.out_.
StatementTopic ExpectationStatements() {
  return {
      "What must hold",
      {
          {"expect pages PAGE…", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Pages stay text, since a PAGE may be a number or a resource name: "expect pages 101
             // 102" hands over "101" and "102", in that order.
             run.ExpectPages(a);
           },
           "the pages of the latest sheet, in order, by dialog"},
          {"expect pages none", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The word none is fixed in this form, so a is empty and the same method gets an
             // empty list to compare with.
             run.ExpectPages(a);
           },
           "the latest sheet has no page of the plug-in"},
          {"expect control ID enabled|disabled|visible|hidden|checked|unchecked|absent", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // a[1] is the one state word chosen from the form's alternatives. A new state has to
             // be added to the form as well as to ExpectControl.
             run.ExpectControl(Number(a[0]), a[1]);
           },
           "a control's state on the current page or dialog"},
          {"expect text ID \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.ExpectText(Number(a[0]), a[1]);
           },
           "a control's text on the current page or dialog"},
          {"expect control ID shows bitmap BITMAP", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // CurrentPage is asked for as the statement is played, so the comparison is with the
             // page current at that moment. The check finishes before its text is written: if it
             // throws, run.out_ gets no part of this line.
             run.out_ << CheckControlShowsBitmap(run.CurrentPage(), Number(a[0]), run.PluginLibrary(), Number(a[1]))
                      << "\n";
           },
           "an owner-drawn control shows the plug-in's bitmap whole, as the page draws it now: inside its two-pixel "
           "frame (a preview) or at its corner (artwork); where the bitmap has its transparent colour (magenta) the "
           "page shows what lies behind"},
          {"expect control ID shows bitmap N from support library", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The library passed decides whose bitmap the number means: 5 is bitmap 5 of the
             // support library here, and bitmap 5 of the plug-in in the row above.
             run.out_ << CheckControlShowsBitmap(run.CurrentPage(), Number(a[0]), run.SupportLibrary(), Number(a[1]))
                      << " from the support library\n";
           },
           "the same with a bitmap of the support library, which the support page (800) and its artwork come from"},
          {"expect control ID shows icon ICON", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Same order of arguments as for bitmaps, control first and resource second, but with
             // a check of its own for icons, and with the plug-in's library only.
             run.out_ << CheckControlShowsIcon(run.CurrentPage(), Number(a[0]), run.PluginLibrary(), Number(a[1]))
                      << "\n";
           },
           "an icon control shows the plug-in's icon"},
          {"expect update NAME SEL", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Here a holds two values, NAME and SEL, so the method is given no mode to compare.
             run.ExpectUpdate(a);
           },
           "the next `DrvUpdateUISetting` call: its item and new selection"},
          {"expect update NAME SEL mode M", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The same call as without a mode; the number of arguments is the difference. "expect
             // update Duplex 1 mode 2" gives Duplex, 1 and 2, because the word mode is fixed. The
             // two rows ending in "anywhere" share ExpectUpdateAnywhere in the same way.
             run.ExpectUpdate(a);
           },
           "the same with its mode: 1 (`OEMCUIP_DOCPROP`) when the plug-in set the item from the document "
           "properties, 2 (`OEMCUIP_PRNPROP`) from the printer properties"},
          {"expect update NAME SEL anywhere", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) { run.ExpectUpdateAnywhere(statement.arguments); },
           "an update among those of the latest step that made any, in any order"},
          {"expect update NAME SEL mode M anywhere", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) { run.ExpectUpdateAnywhere(statement.arguments); },
           "the same with its mode"},
          {"show devmode", Place::kBoth, [](ScenarioRun& run, const Statement&) { run.ShowDevmode(); },
           "prints every field of the private DEVMODE into the transcript, by the names `expect devmode` takes"},
          {"expect no more updates", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) { run.ExpectNoMoreUpdates(); }, "no update beyond those expected"},
          {"expect devmode FIELD VALUE", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // VALUE is handed over as text, not through Number, so that one statement serves
             // fields of different kinds.
             run.ExpectDevmode(a[0], a[1]);
           },
           "a field of the private DEVMODE, by the name `zlhost devmode` prints"},
          {"expect message box \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Only the text is passed on here; the longer form below is the one that also gives
             // caption and icon.
             run.ExpectMessageBox(a[0]);
           },
           "the next message box shown"},
          {"expect message box \"TEXT\" caption \"CAPTION\" icon none|error|warning|information|question", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // checkedBoxes_ belongs to the run and so outlives the statement, which lets
             // NextShown go on from one check to the next. CheckMessageBox then compares that one
             // box with the text, the caption and the icon word. The caption is passed as written:
             // it is for the check to give the word default its meaning.
             run.out_ << CheckMessageBox(run.NextShown<MessageBoxShown>(run.checkedBoxes_, "message box"), a[0], a[1],
                                         a[2])
                      << "\n";
           },
           "the next message box in full: CAPTION `default` is the system's own"},
          {"expect beeps N", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // N is a running total, not the number since the last check: after "expect beeps 2",
             // one more beep is checked with 3.
             run.ExpectBeeps(Number(a[0]));
           },
           "beeps sounded so far"},
          {"expect ini FILE SECTION KEY \"VALUE\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The four arguments are file, section, key and value in that order. The file goes on
             // by name alone, while the row for an absent key joins it to the driver's folder
             // itself.
             run.ExpectIni(a[0], a[1], a[2], a[3]);
           },
           "a key of a file in the installed driver's folder"},
          {"expect ini FILE SECTION KEY absent", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The word absent is fixed in the form, so a ends with KEY. Written in quotes,
             // "absent" is the VALUE of the row above instead, which keeps a key holding that word
             // apart from a key that is missing.
             run.out_ << ExpectIniAbsent(run.DriverFolder() / a[0], a[1], a[2]) << "\n";
           },
           "the file has no such key (the unquoted word; `\"absent\"` is a value)"},
          {"expect rows ID \"CELL|CELL\"…", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The first argument is the control and the rest are rows. "expect rows 1200 "A|B"
             // "C|D"" gives control 1200 and the list A|B, C|D; the bars stay inside each text for
             // ExpectRows to deal with. run.ui_ must be set by then, since it is dereferenced
             // here.
             run.out_ << ExpectRows(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
           },
           "a list view's rows in order, each with the text of every column, joined by `|`"},
          {"expect rows ID none", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // With none as a fixed word, a holds the ID alone. The range from begin() + 1 to
             // end() is then empty, so the same check is asked for a list without rows.
             run.out_ << ExpectRows(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
           },
           "a list view without rows"},
          {"expect selected rows ID N…", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Only the ID goes through Number; the row numbers are handed on as text, in the
             // order written.
             run.out_ << ExpectSelected(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
           },
           "a list view's selected rows"},
          {"expect selected rows ID none", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // As for rows, the ID is the only argument, and the empty rest asks for no selected
             // row.
             run.out_ << ExpectSelected(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
           },
           "a list view without a selected row"},
          {"expect file NAME", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Takes the name alone, since the folder is the installed driver's and not the
             // scenario's.
             run.ExpectFile(a[0]);
           },
           "a file exists in the installed driver's folder"},
          {"expect support library loaded", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) { run.ExpectSupportLibrary(true); },
           "the latest sheet with the support page loaded the support library for it"},
          {"expect support library reused", Place::kTopLevel,
           [](ScenarioRun& run, const Statement&) { run.ExpectSupportLibrary(false); },
           "the latest sheet with the support page used the library an earlier sheet loaded, without loading it again "
           "(loads of the library are counted: a second load of a loaded library returns the same handle)"},
          {"expect focus ID", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.out_ << CheckFocus(*run.ui_, run.CurrentPage(), Number(a[0])) << "\n";
           },
           "the keyboard focus is on the control"},
          {"expect selection ID START END", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // START and END are passed as written, without sorting them, because they are not
             // alike: END is also where the caret is expected. For "expect selection 1001 0 4" the
             // selection starts at 0 and the caret is at 4.
             run.out_ << CheckSelection(*run.ui_, run.CurrentPage(), Number(a[0]), Number(a[1]), Number(a[2])) << "\n";
           },
           "an edit's selection; the caret is at END (`0 0`: caret at the start)"},
          {"expect entries ID \"TEXT\"…", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // There is no separate form for an empty list here: TEXT may be repeated no times at
             // all, so a statement with just the ID leaves an empty list of entries.
             run.out_ << CheckEntries(*run.ui_, run.CurrentPage(), Number(a[0]), {a.begin() + 1, a.end()}) << "\n";
           },
           "the entries of a combo box or list box, in order (none: no entries)"},
          {"expect selected ID \"TEXT\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Unlike in the forms for rows, none is not a fixed word here. It arrives in a[1]
             // like an entry's text, and CheckSelectedEntry has to recognise it.
             run.out_ << CheckSelectedEntry(*run.ui_, run.CurrentPage(), Number(a[0]), a[1]) << "\n";
           },
           "the selected entry of a combo box or list box; `none` when none is"},
          {"expect help ID wm_help|contextmenu", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // This row and the next both pass checkedHelp_, so they work through one sequence of
             // help calls. Choose one of the two for each call.
             run.out_ << CheckHelp(run.NextShown<HelpShown>(run.checkedHelp_, "help"), Number(a[0]), a[1]) << "\n";
           },
           "the next help call: for control ID, from F1 or a right click, with the driver's help file"},
          {"expect help ID wm_help|contextmenu context N", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The extra argument asks for the help context as well. The word context is fixed, so
             // N is a[2], right after the word for how help was called.
             run.out_ << CheckHelp(run.NextShown<HelpShown>(run.checkedHelp_, "help"), Number(a[0]), a[1],
                                   static_cast<DWORD>(Number(a[2])))
                      << "\n";
           },
           "the same, and the help context the plug-in's table gives the control: what the help file opens at"},
          {"expect shell open \"ADDRESS\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.ExpectShellOpen(a[0]);
           },
           "the next address handed to the shell"},
          {"expect no shell open", Place::kBoth, [](ScenarioRun& run, const Statement&) { run.ExpectNoShellOpen(); },
           "nothing handed to the shell since the last `expect shell open`"},
          {"expect open file \"TITLE\" folder \"FOLDER\" filter \"FILTER\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The words folder and filter are fixed, so a holds title, folder and filter texts
             // only. The filter is quoted and stays one argument even with bars in it:
             // "Profiles|All files" is a single a[2].
             run.colourStatements_.ExpectOpenFile(a[0], a[1], a[2]);
           },
           "the next open-file dialog shown: its title, initial folder (the printer store's colour directory is "
           "written `COLOUR`) and its filter's texts joined by `|`"},
          {"expect data file N STATE", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // EnsureDriver comes first because run.driver_ is dereferenced in the call after it;
             // the comma guarantees that order. STATE is an open word in the form, so the form
             // itself does not limit it to the documented ones.
             run.EnsureDriver(), run.colourStatements_.ExpectDataFile(
                                     run.DriverFolder(), run.driver_->Printer().DriverName(), Number(a[0]), a[1]);
           },
           "the data file of ICC setting position N beside the driver's files (`<driver>_crdNN.dat`): `present`, "
           "`absent`, `unchanged` (the same bytes as at the previous check of that position) or `accepted` "
           "(Ghostscript, `-dSAFER`, runs it without an error, leaves no operand or dictionary behind, and can use "
           "each resource it defines: the colour space, set and painted, and the rendering dictionary, set)"},
          {"expect data file N size BYTES", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The fixed word size is passed where the row above passes STATE, so one method
             // serves both, with the byte count as an extra argument that stays text. EnsureDriver
             // must again come before run.driver_ is used.
             run.EnsureDriver(),
                 run.colourStatements_.ExpectDataFile(run.DriverFolder(), run.driver_->Printer().DriverName(),
                                                      Number(a[0]), "size", a[1]);
           },
           "its size"},
          {"expect windows ini FILE SECTION KEY \"VALUE\"", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // Goes to colourStatements_ and not to ExpectIni, since the file lies in the Windows
             // directory and not in the driver's folder.
             run.colourStatements_.ExpectWindowsIni(a[0], a[1], a[2], a[3]);
           },
           "a key of an INI file named without a folder, which lies in the Windows directory (the ICC settings are in "
           "`<driver>.ini` there)"},
          {"expect windows ini FILE SECTION KEY absent", Place::kBoth,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // nullopt stands for a missing key. It cannot be confused with a value a scenario
             // might write, not even with an empty text or the word absent in quotes.
             run.colourStatements_.ExpectWindowsIni(a[0], a[1], a[2], std::nullopt);
           },
           "that file has no such key"},
      }};
}

}  // namespace zl::host
