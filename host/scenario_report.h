// zlhost run --report DIR: copies each snapshot into DIR/pictures as soon as its step saved
// it, and writes DIR/index.html from the run's records once every file has played.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "report_page.h"
#include "scenario_observer.h"
#include "scenario_record.h"

namespace zl::host {

class ScenarioReport : public ScenarioObserver {
 public:
  // folder: where the page and its pictures go (made when missing); beside: a folder of
  // another run's pictures, each shown beside this run's picture of the same name.
  // Throws a HostError when the folder cannot be made.
  ScenarioReport(const std::filesystem::path& folder, std::optional<std::filesystem::path> beside);

  // Throws a HostError when the picture cannot be copied.
  void SnapshotSaved(const std::string& file) override;

  const std::vector<SnapshotPictures>& Pictures() const { return pictures_; }

  // Writes DIR/index.html in place of the one there; answers its path.
  std::filesystem::path Write(const std::string& platform, const std::vector<ScenarioRecord>& files) const;

 private:
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> beside_;
  std::vector<SnapshotPictures> pictures_;
};

}  // namespace zl::host
