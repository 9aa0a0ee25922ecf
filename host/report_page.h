// The HTML page of a scenario report: each file, each step with its line and what it
// caused, the pictures its snapshot steps took, failures marked. Built from plain records,
// so that the page can be checked apart from a run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenario_observer.h"

namespace zl::host {

// A picture in the report folder: its path relative to the folder (with '/'), and what the
// page says under it.
struct ReportPicture {
  std::string path;
  std::string caption;
};

struct StepRecord {
  int line = 0;
  std::string text;  // the statement as the file writes it
  bool inDialog = false;  // played inside a modal dialog, by a dialog block
  std::vector<std::string> caused;  // the transcript's lines the step wrote
  std::optional<ReportPicture> snapshot;
  // The picture of the same name from another run, or why there is none.
  std::optional<ReportPicture> beside;
  std::string besideMissing;
  std::string failure;
};

struct FileRecord {
  std::string name;
  Outcome outcome = Outcome::kPassed;
  std::string message;  // why it was skipped, or a failure no step is to blame for
  std::vector<StepRecord> steps;
};

// The whole page, UTF-8. Every text from the scenarios and the transcript is escaped; a
// picture that does not load is marked on the page.
std::string ReportPage(const std::string& platform, const std::vector<FileRecord>& files);

// Text as HTML character data or an attribute value.
std::string EscapeHtml(const std::string& text);
// A relative path as a URL path: bytes other than unreserved ones and '/' percent-encoded.
std::string EncodeUrlPath(const std::string& path);

}  // namespace zl::host
