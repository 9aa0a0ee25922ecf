// The scenario statements of one topic: the installed driver's files (between two openings).
#include <stdexcept>

#include "driver_install.h"
#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {

// All these rows stand at the top level only, not in a dialog block. Each lambda takes its
// arguments by position, in the order of the form's words in capitals, and does not test how many
// there are: it relies on the parser having matched the form.
StatementTopic DriverFileStatements() {
  return {"The installed driver's files (between two openings)",
          {
              {"remove driver file NAME", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // NAME goes on as written, without run.Relative, because it names a file of the
                 // installed driver and not one that comes with the scenario.
                 run.RemoveDriverFile(a[0]);
               },
               "deletes the file NAME from the installed driver's folder (the driver's list of dependent files still "
               "names it, as the spooler's does when a file goes missing)"},
              {"replace driver file NAME with FILE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Only the source passes through run.Relative. For "replace driver file a.dll
                 // with new/b.dll", a[0] is a.dll, the installed file, and a[1] is new/b.dll, the
                 // file to read.
                 run.ReplaceDriverFile(a[0], run.Relative(a[1]));
               },
               "gives the installed file NAME the content of FILE"},
              {"reinstall driver without NAME…", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The whole list is handed over, since NAME may be repeated; it may also be
                 // empty, and then no file is left out by name.
                 run.ReinstallDriverWithout(a);
               },
               "installs the driver again under its name with the same files except the dependent files named; the "
               "spooler then no longer lists them, and a library in use keeps the content it was loaded from"},
              {"install profile FILE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 run.InstallProfileFile(run.Relative(a[0]));
               },
               "installs the ICC profile FILE into the colour directory, as the system's profile installation does "
               "(the driver folder's own profiles are installed with the driver)"},
              {"install profile FILE as NAME", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 run.InstallProfileFile(run.Relative(a[0]), a[1]);
               },
               "installs the ICC profile FILE into the colour directory under the file name NAME (a profile as "
               "a driver ships it, \".icm\")",
               [](const std::vector<std::string>& a) {
                 // Runs while the scenario is read, so a bad name stops it before any statement is
                 // played. Only NAME is tested; FILE, in a[0], may have folders.
                 if (!IsBareFileName(a[1]))
                   throw std::invalid_argument("a profile is installed under a bare file name");
               }},
          }};
}

}  // namespace zl::host
