// The scenario statements of one topic: printer events and the driver files' security.
#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {

// Builds the table that ties each statement's form to the place it may stand, a handler and its
// help text. The handlers capture nothing: they take the statement's arguments by position,
// counting only the placeholders, and hand them on to `EventStatements`. Sending an event and
// checking its answer go through the same `eventStatements_` object of the run, so the event has
// to be played before its check. The file security, privilege and user statements change the
// surroundings in which later events run.
StatementTopic PrinterEventStatements() {
  return {
      "Printer events and the driver files' security",
      {
          {"printer event EVENT", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The comma finishes `EnsureDriver` before `driver_` is dereferenced; the other way
             // round the pointer could still be empty.
             run.EnsureDriver(), run.eventStatements_.SendPrinterEvent(*run.driver_, a[0]);
           },
           "the spooler's `PrinterEvent`: `initialize`, `add-connection`, `delete-connection` or `delete`; the "
           "transcript shows the answer"},
          {"printer data NAME TYPE VALUE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // The printer handle is read from the driver, so the driver must exist first here
             // too. TYPE and VALUE are both passed on as text.
             run.EnsureDriver(), EventStatements::SetPrinterData(run.driver_->Printer().Handle(), a[0], a[1], a[2]);
           },
           "sets a printer-data value first: TYPE `dword` with a number, or `text`"},
          {"driver file NAME WHAT VALUE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // VALUE goes on as one string: for `readonly+hidden`, a[2] holds the whole of it, not
             // its two parts.
             EventStatements::SetFileSecurity(run.InstalledFile(a[0]), a[1], a[2]);
           },
           "a driver file's `attributes` (joined by `+`: `readonly`, `hidden`, `system`, `archive`, `normal`), `owner` "
           "(`Administrators`, `SYSTEM`, `Users` or any other account name) or `access` entries (`ACCOUNT:RIGHTS` "
           "joined by `,`, rights `full`, `read`, `write` joined by `+`)"},
          {"take ownership privilege STATE", Place::kTopLevel,
           [](ScenarioRun&, const Statement& statement) {
             const auto& a = statement.arguments;
             // The run stays unnamed because the privilege belongs to the process, not to this
             // run's driver, so no driver is needed first.
             EventStatements::SetTakeOwnershipPrivilege(a[0]);
           },
           "the process's take-ownership privilege, `held`, `enabled` or `missing` (held and disabled at the start of "
           "each file)"},
          {"run as ordinary user", Place::kTopLevel,
           [](ScenarioRun&, const Statement&) { EventStatements::RunAsAdministrator(false); },
           "the process runs as an ordinary user: the INI writer refuses it a file that no access entry of its own "
           "lets Users write (a file without entries has the driver folder's access: reading only), as Windows does"},
          {"run as administrator", Place::kTopLevel,
           [](ScenarioRun&, const Statement&) { EventStatements::RunAsAdministrator(true); },
           "the process runs as an administrator (as at the start of each file)"},
          {"expect event answer RESULT", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.eventStatements_.ExpectEventAnswer(a[0]);
           },
           "the latest event's answer (`S_OK`, `E_FAIL`)"},
          {"expect driver file NAME WHAT VALUE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             // NAME is joined to the driver folder here, while the setting statement finds its
             // file through `InstalledFile`.
             run.eventStatements_.ExpectFileSecurity(run.DriverFolder() / a[0], a[1], a[2]);
           },
           "a driver file's `attributes`, `owner` or `access` as set above; a file without entries of its own has "
           "`inherited` access"},
          {"expect take ownership privilege STATE", Place::kTopLevel,
           [](ScenarioRun& run, const Statement& statement) {
             const auto& a = statement.arguments;
             run.eventStatements_.ExpectTakeOwnershipPrivilege(a[0]);
           },
           "`held`, `enabled` or `missing`"},
      }};
}

}  // namespace zl::host
