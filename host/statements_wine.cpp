// The scenario statements of one topic: where Wine differs.
#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {

// Gives the skip statement its form, place and help text with an empty handler, so playing it as a
// step changes nothing. The reason is not read by the handler either.
StatementTopic WineStatements() {
  return {
      "Where Wine differs",
      {
          {"skip on wine \"REASON\"", Place::kTopLevel, [](ScenarioRun&, const Statement&) {},
           "(anywhere at the top level of a file) under Wine the file is not played, and the run prints `skipped "
           "on wine x64: REASON`; the Linux host and Windows itself play it; only for a file that cannot play under "
           "Wine at all (mark a statement that meets a Wine difference with `todo on wine` instead)"},
      }};
}

}  // namespace zl::host
