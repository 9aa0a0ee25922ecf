// What a played scenario did, step by step, as a plain record: the transcript is printed
// from it as the steps play, and a report can be written from it afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zl::host {

struct StepRecord {
  int line = 0;
  std::string text;                     // the step as written
  bool inDialog = false;                // a step of an answer dialog block
  std::vector<std::string> caused;      // what it caused: updates, dialogs, message boxes …
  std::optional<std::string> snapshot;  // the picture it saved
  std::optional<std::string> failure;   // why the file failed at this step
  std::vector<std::string> printed;     // the transcript's lines under the step (what it caused among them)
};

// One file as it played: passed, failed or skipped, and its steps.
struct ScenarioRecord {
  std::filesystem::path file;
  std::string outcome;     // "passed", "failed" or "skipped"
  std::string skipReason;  // why it was skipped on this platform
  std::vector<StepRecord> steps;
};

}  // namespace zl::host
