#include "scenario_report.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "host_error.h"
#include "replaced_file.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPictureFolder = "pictures";

std::vector<std::string> FileLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError("cannot read " + PathText(file) + " for the report");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a file of the picture folder is a copy an earlier report made ("001-NAME").
bool IsEarlierCopy(const fs::directory_entry& entry) {
  const std::string name = PathText(entry.path().filename());
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return entry.is_regular_file() && name.size() > 4 && digit(name[0]) && digit(name[1]) && digit(name[2]) &&
         name[3] == '-';
}

}  // namespace

ScenarioReport::ScenarioReport(const fs::path& folder, std::optional<fs::path> beside, std::ostream& transcript)
    : folder_(folder), beside_(std::move(beside)), buffer_(transcript.rdbuf()), tee_(&buffer_) {
  std::error_code error;
  fs::create_directories(folder_ / kPictureFolder, error);
  if (error || !fs::is_directory(folder_ / kPictureFolder))
    throw HostError("cannot make the report folder " + PathText(folder_ / kPictureFolder) +
                    (error ? ": " + error.message() : ""));
  // Pictures of an earlier report in the same folder would pile up beside this one's.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / kPictureFolder, error))
    if (IsEarlierCopy(entry)) fs::remove(entry.path(), error);
}

void ScenarioReport::FileStarted(const Scenario& scenario) {
  buffer_.Take();
  files_.push_back({PathText(scenario.file), Outcome::kPassed, "", {}});
  lines_ = FileLines(scenario.file);
  playing_.clear();
}

void ScenarioReport::StepStarted(const Statement& statement) {
  KeepCausedLines();
  StepRecord step;
  step.line = statement.line;
  const auto index = static_cast<std::size_t>(statement.line);
  if (index >= 1 && index <= lines_.size()) step.text = Trimmed(lines_[index - 1]);
  step.inDialog = !playing_.empty();
  files_.back().steps.push_back(std::move(step));
  playing_.push_back(files_.back().steps.size() - 1);
}

void ScenarioReport::StepDone(const Statement& statement) {
  KeepCausedLines();
  if (playing_.empty()) return;
  StepRecord& step = files_.back().steps[playing_.back()];
  playing_.pop_back();
  if (statement.kind == StatementKind::kSnapshot) CopySnapshot(step, statement.arguments.at(0));
}

void ScenarioReport::FileEnded(Outcome outcome, int line, const std::string& message) {
  KeepCausedLines();
  FileRecord& file = files_.back();
  file.outcome = outcome;
  // The failure belongs to the innermost step of its line still playing, else to the latest
  // step of its line (a check when the file ends); the file's heading says it too.
  StepRecord* blamed = nullptr;
  for (auto at = playing_.rbegin(); blamed == nullptr && at != playing_.rend(); ++at)
    if (file.steps[*at].line == line) blamed = &file.steps[*at];
  for (auto at = file.steps.rbegin(); blamed == nullptr && at != file.steps.rend(); ++at)
    if (at->line == line) blamed = &*at;
  if (outcome == Outcome::kFailed) {
    if (blamed != nullptr) blamed->failure = message;
    file.message = (line != 0 ? "line " + std::to_string(line) + ": " : "") + message;
  } else if (outcome == Outcome::kSkipped) {
    file.message = message;
  }
  playing_.clear();
}

fs::path ScenarioReport::Write(const std::string& platform) {
  const fs::path page = folder_ / "index.html";
  ReplaceFileWith(page, ReportPage(platform, files_));
  return page;
}

void ScenarioReport::KeepCausedLines() {
  std::istringstream lines(buffer_.Take());
  StepRecord* step = InnermostStep();
  for (std::string line; std::getline(lines, line);)
    if (step != nullptr) step->caused.push_back(line);
}

StepRecord* ScenarioReport::InnermostStep() {
  if (files_.empty() || playing_.empty()) return nullptr;
  return &files_.back().steps[playing_.back()];
}

void ScenarioReport::CopySnapshot(StepRecord& step, const std::string& file) {
  const fs::path taken = Utf8Path(file);
  const std::string name = PathText(taken.filename());
  char number[8];
  std::snprintf(number, sizeof number, "%03zu-", ++pictures_);
  const std::string copy = std::string(kPictureFolder) + "/" + number + name;
  ReplaceFileWith(folder_ / Utf8Path(copy), ReadBytes(taken));
  step.snapshot = ReportPicture{copy, name};
  if (!beside_) return;
  const fs::path other = *beside_ / taken.filename();
  if (!fs::is_regular_file(other)) {
    step.besideMissing = "no picture " + name + " in " + PathText(*beside_);
    return;
  }
  const std::string besideCopy = std::string(kPictureFolder) + "/" + number + "beside-" + name;
  ReplaceFileWith(folder_ / Utf8Path(besideCopy), ReadBytes(other));
  step.beside = ReportPicture{besideCopy, PathText(other)};
}

std::string ScenarioReport::TeeBuffer::Take() { return std::exchange(kept_, {}); }

ScenarioReport::TeeBuffer::int_type ScenarioReport::TeeBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  kept_ += traits_type::to_char_type(c);
  return target_->sputc(traits_type::to_char_type(c));
}

std::streamsize ScenarioReport::TeeBuffer::xsputn(const char* text, std::streamsize count) {
  kept_.append(text, static_cast<std::size_t>(count));
  return target_->sputn(text, count);
}

}  // namespace zl::host
