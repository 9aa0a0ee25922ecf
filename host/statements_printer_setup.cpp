// The scenario statements of one topic: the printer (before the first open).

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {
namespace {

// KEYWORD=CHOICE, with a keyword.
void CheckInstalled(const std::vector<std::string>& arguments) {
  // Needs at least one argument, as indexing an empty vector is undefined; the form this check is
  // attached to has exactly one placeholder.
  const std::string& assignment = arguments[0];
  // The search comes first so that an empty string is rejected before `front()`, which is
  // undefined on it. `=True` fails for want of a keyword, while `Tray2=` passes with an empty
  // choice, and so does `A=B=C`.
  if (assignment.find('=') == std::string::npos || assignment.front() == '=')
    throw std::invalid_argument("installed needs KEYWORD=CHOICE, not \"" + assignment + "\"");
}

}  // namespace

// Builds the table of statements that shape the printer, the driver and the opening request before
// a sheet is opened. Handlers that change the printer, the request or the refused names call
// `Setup()` first and then store their value in the run, where the opening finds it. The INI and
// overlay statements, which may also stand between two openings, do without `Setup()` and go
// through the installed files, the DEVMODE or the driver instead. Only `installed` carries an
// extra check of its argument.
StatementTopic PrinterSetupStatements() {
  return {"The printer (before the first `open`)",
          {
              {"driver sample", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) {
                 // Both fields are cleared, so this also undoes an earlier `driver DIR` or `ppd
                 // FILE`.
                 run.Setup(), run.printer().driverFolder.reset(), run.printer().dataFile.reset();
               },
               "the bundled sample driver (the default)"},
              {"driver DIR", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Sets the folder only; a `dataFile` from an earlier `ppd` statement keeps its
                 // value.
                 run.Setup(), run.printer().driverFolder = run.Relative(a[0]);
               },
               "the driver in folder DIR"},
              {"ppd FILE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Only the PPD is replaced and `driverFolder` stays as it was. A second `ppd`
                 // overwrites the first.
                 run.Setup(), run.printer().dataFile = run.Relative(a[0]);
               },
               "the sample driver with FILE as its PPD"},
              {"installed KEYWORD=CHOICE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Options gather in one string, with a comma only from the second on:
                 // `Tray2=True` and then `Duplex=True` give `Tray2=True,Duplex=True`.
                 run.Setup(), run.request_.installed += (run.request_.installed.empty() ? "" : ",") + a[0];
                 // Keeps the keyword with its line, so that a keyword the PPD lacks can be
                 // reported where it was written. `Tray2=True` is stored as `Tray2`;
                 // `CheckInstalled` ensures that there is a `=` to cut at and text before it.
                 run.installedLines_.emplace_back(a[0].substr(0, a[0].find('=')), statement.line);
               },
               "an installable option of the printer (repeatable); one the PPD does not have fails at this line",
               CheckInstalled},
              {"refuse updates of NAME", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Names add up over repeated statements; none replaces another.
                 run.Setup(), run.refused_.push_back(a[0]);
               },
               "`DrvUpdateUISetting` answers FALSE for the item NAME"},
              {"printer access use|full", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // `use` gives true and `full` gives false, so a later statement overrides an
                 // earlier one in both directions.
                 run.Setup(), run.request_.useOnly = a[0] == "use";
               },
               "the driver opened the printer for use only (its data cannot be written) or with full access (default)"},
              {"without support library", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) { run.Setup(), run.printer().supportLibrary.reset(); },
               "do not install the support library beside the driver's files"},
              {"write ini FILE SECTION KEY \"VALUE\"", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 WriteIniStep(run.InstalledFile(a[0]), a[1], a[2], a[3]);
                 // Written after the step, so a write that throws leaves no line in the
                 // transcript. A line reads like `Config.ini [Main] Count set to "2"`.
                 run.out_ << a[0] << " [" << a[1] << "] " << a[2] << " set to \"" << a[3] << "\"\n";
               },
               "sets a key of a file in the installed driver's folder (the `ConfigIni` holds the overlay definitions); "
               "also between two openings"},
              {"current overlays N…", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The whole argument list is passed, since the form takes any number of
                 // positions.
                 SetCurrentOverlays(run.DevmodeBeforeOpening(), a);
               },
               "the current overlays of the private DEVMODE the next opening gets (positions in the defined list; 255 "
               "fills the places left); also between two openings"},
              {"current overlays none", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // `none` is a fixed word of the form and no argument, so the list is empty here
                 // and the same function clears the overlays.
                 SetCurrentOverlays(run.DevmodeBeforeOpening(), a);
               },
               "no current overlay"},
              {"write windows ini FILE SECTION KEY \"VALUE\"", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The driver has to be set up before the write, as the Windows folder belongs to
                 // the printer store.
                 run.EnsureDriver(), run.colourStatements_.WriteWindowsIni(a[0], a[1], a[2], a[3]);
               },
               "sets a key of an INI file of the Windows directory (the printer store's `windows` folder); also "
               "between two openings"},
              {"printer shared", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) {
                 // Adds its bit with `|=` and keeps the others, so `printer shared` and `printer
                 // network` can be combined in either order.
                 run.Setup(), run.printer().attributes |= PRINTER_ATTRIBUTE_SHARED;
               },
               "the printer's attributes say it is shared (by default it is local and unshared)"},
              {"printer network", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) {
                 run.Setup(), run.printer().attributes |= PRINTER_ATTRIBUTE_NETWORK;
               },
               "the printer's attributes say it is a network printer"},
          }};
}

}  // namespace zl::host
