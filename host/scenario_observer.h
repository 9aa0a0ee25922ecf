// Whoever follows a scenario run as it plays. The HTML report of `zlhost run --report`
// listens, to copy each picture as soon as it is saved: a later step may save another one
// under the same name. A run without a report tells an observer that does nothing.
#pragma once

#include <string>

namespace zl::host {

class ScenarioObserver {
 public:
  virtual ~ScenarioObserver() = default;
  // A snapshot step saved its picture as file (a path relative to the folder zlhost runs in).
  virtual void SnapshotSaved(const std::string& /*file*/) {}
};

}  // namespace zl::host
