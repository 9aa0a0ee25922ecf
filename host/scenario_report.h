// zlhost run --report DIR: follows the run step by step and writes DIR/index.html, with
// a copy of each snapshot in DIR/pictures taken as soon as its step is done (a later step
// may save another picture under the same name).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "report_page.h"
#include "scenario_observer.h"

namespace zl::host {

class ScenarioReport : public ScenarioObserver {
 public:
  // folder: where the page and its pictures go (made when missing); beside: a folder of
  // another run's pictures, each shown beside this run's picture of the same name.
  // Throws a HostError when the folder cannot be made.
  ScenarioReport(const std::filesystem::path& folder, std::optional<std::filesystem::path> beside,
                 std::ostream& transcript);

  // The stream the runner writes its transcript to: it reaches the transcript given above,
  // and each line is kept with the step that wrote it.
  std::ostream& Transcript() { return tee_; }

  void FileStarted(const Scenario& scenario) override;
  void StepStarted(const Statement& statement) override;
  void StepDone(const Statement& statement) override;
  void FileEnded(Outcome outcome, int line, const std::string& message) override;

  const std::vector<FileRecord>& Files() const { return files_; }

  // Writes DIR/index.html in place of the one there; answers its path.
  std::filesystem::path Write(const std::string& platform);

 private:
  // Passes everything on to the transcript's buffer and keeps a copy.
  class TeeBuffer : public std::streambuf {
   public:
    explicit TeeBuffer(std::streambuf* target) : target_(target) {}
    std::string Take();

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return target_->pubsync(); }

   private:
    std::streambuf* target_;
    std::string kept_;
  };

  // The lines written since the last call go to the innermost step still playing.
  void KeepCausedLines();
  StepRecord* InnermostStep();
  void CopySnapshot(StepRecord& step, const std::string& file);

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> beside_;
  TeeBuffer buffer_;
  std::ostream tee_;
  std::vector<FileRecord> files_;
  std::vector<std::string> lines_;  // the playing file's lines
  std::vector<std::size_t> playing_;  // steps started and not done, outermost first
  std::size_t pictures_ = 0;
};

}  // namespace zl::host
