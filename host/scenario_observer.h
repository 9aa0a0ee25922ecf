// Whoever follows a scenario run step by step: the runner tells it which file plays, each
// statement as it starts and once it is done, and how the file ended. The HTML report of
// `zlhost run --report` listens; a run without a report tells an observer that does nothing.
#pragma once

#include <string>

#include "scenario_script.h"

namespace zl::host {

enum class Outcome { kPassed, kFailed, kSkipped };

class ScenarioObserver {
 public:
  virtual ~ScenarioObserver() = default;
  virtual void FileStarted(const Scenario&) {}
  // The statements of a dialog block start and end inside the step that opened the dialog.
  virtual void StepStarted(const Statement&) {}
  // The statement was done and what it expects held.
  virtual void StepDone(const Statement&) {}
  // How the file ended; message says why it failed (at line, 0 when no line is to blame) or
  // why it was skipped.
  virtual void FileEnded(Outcome, int /*line*/, const std::string& /*message*/) {}
};

}  // namespace zl::host
