// The HTML page of a scenario report: each file, each step with its line and what it
// caused, the pictures its snapshot steps took, failures marked. Built from the runner's
// plain records, so that the page can be checked apart from a run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenario_record.h"

namespace zl::host {

// A picture in the report folder: its path relative to the folder (with '/'), and what the
// page says under it.
struct ReportPicture {
  std::string path;
  std::string caption;
};

// What the page shows for one snapshot step: the copy of its picture, and the other run's
// picture of the same name or why there is none.
struct SnapshotPictures {
  ReportPicture taken;
  std::optional<ReportPicture> beside;
  std::string besideMissing;
};

// The whole page, UTF-8. pictures are in the order the snapshot steps of the files saved
// them. Every text from the scenarios and the transcript is escaped; a picture that does
// not load is marked on the page.
std::string ReportPage(const std::string& platform, const std::vector<ScenarioRecord>& files,
                       const std::vector<SnapshotPictures>& pictures);

// Text as HTML character data or an attribute value.
std::string EscapeHtml(const std::string& text);
// A relative path as a URL path: bytes other than unreserved ones and '/' percent-encoded.
std::string EncodeUrlPath(const std::string& path);

}  // namespace zl::host
