/*
 * Gathers the pictures of a run into a folder while it plays and writes the HTML page that shows
 * them at the end. The constructor prepares the folder, SnapshotSaved copies pictures and
 * remembers their paths in pictures_, and Write hands that list to ReportPage with the step
 * records. Pictures therefore have to be reported before Write is called.
 */
#include "scenario_report.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "host_error.h"
#include "replaced_file.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPictureFolder = "pictures";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError("cannot read " + PathText(file) + " for the report");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a file of the picture folder is a copy an earlier report made ("001-NAME").
bool IsEarlierCopy(const fs::directory_entry& entry) {
  const std::string name = PathText(entry.path().filename());
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // "001-a.png" matches, while "01-a.png" and a bare "001-" do not, so other files in the folder
  // are kept.
  return entry.is_regular_file() && name.size() > 4 && digit(name[0]) && digit(name[1]) && digit(name[2]) &&
         name[3] == '-';
}

}  // namespace

ScenarioReport::ScenarioReport(const fs::path& folder, std::optional<fs::path> beside)
    : folder_(folder), beside_(std::move(beside)) {
  std::error_code error;
  fs::create_directories(folder_ / kPictureFolder, error);
  // create_directories sets no error when the folder already exists, so the outcome is confirmed
  // by looking for the folder itself.
  if (error || !fs::is_directory(folder_ / kPictureFolder))
    throw HostError("cannot make the report folder " + PathText(folder_ / kPictureFolder) +
                    (error ? ": " + error.message() : ""));
  // Pictures of an earlier report in the same folder would pile up beside this one's.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / kPictureFolder, error))
    if (IsEarlierCopy(entry)) fs::remove(entry.path(), error);
}

void ScenarioReport::SnapshotSaved(const std::string& file) {
  const fs::path taken = Utf8Path(file);
  const std::string name = PathText(taken.filename());
  char number[8];
  // The number is the picture's place in the run: the first gets "001-". Two snapshots called
  // a.png thus become 001-a.png and 002-a.png.
  std::snprintf(number, sizeof number, "%03zu-", pictures_.size() + 1);
  SnapshotPictures pictures;
  pictures.taken = {std::string(kPictureFolder) + "/" + number + name, name};
  ReplaceFileWith(folder_ / Utf8Path(pictures.taken.path), ReadBytes(taken));
  if (beside_) {
    const fs::path other = *beside_ / taken.filename();
    // A missing counterpart is noted for the page and does not stop the run.
    if (fs::is_regular_file(other)) {
      pictures.beside = ReportPicture{std::string(kPictureFolder) + "/" + number + "beside-" + name, PathText(other)};
      ReplaceFileWith(folder_ / Utf8Path(pictures.beside->path), ReadBytes(other));
    } else {
      pictures.besideMissing = "no picture " + name + " in " + PathText(*beside_);
    }
  }
  // Added after both copies succeeded, so a picture that could not be copied leaves no entry and
  // uses up no number.
  pictures_.push_back(std::move(pictures));
}

fs::path ScenarioReport::Write(const std::string& platform, const std::vector<ScenarioRecord>& files) const {
  const fs::path page = folder_ / "index.html";
  ReplaceFileWith(page, ReportPage(platform, files, pictures_));
  return page;
}

}  // namespace zl::host
