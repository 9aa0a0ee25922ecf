// The scenario report: which step each transcript line, picture and failure belongs to, the
// copies of the pictures, the page's escaping, and a report folder it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "host_error.h"
#include "report_page.h"
#include "scenario_report.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

Statement At(int line, StatementKind kind = StatementKind::kClick, std::vector<std::string> arguments = {}) {
  return Statement{kind, line, std::move(arguments), {}};
}

// A scenario file and the folder the run works in, as zlhost run has them: snapshots are
// saved relative to the working folder, the report goes into report/.
class ScenarioReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zl-report-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "beside");
    previous_ = fs::current_path();
    fs::current_path(folder_);
    scenario_.file = folder_ / "session.zls";
    Write(scenario_.file,
          "open document properties\n"
          "  answer dialog 202\n"
          "    type 1008 \"<b>&\"\n"
          "  end\n"
          "click 1510\r\n"
          "snapshot page.png\n");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  // Plays a snapshot step: the picture is saved under its name, then the step is done.
  void Snapshot(ScenarioReport& report, int line, const std::string& file, const std::string& bytes) {
    const Statement statement = At(line, StatementKind::kSnapshot, {file});
    report.StepStarted(statement);
    Write(file, bytes);
    report.Transcript() << "snapshot: " << file << " (1 x 1 pixels)\n";
    report.StepDone(statement);
  }

  fs::path folder_;
  fs::path previous_;
  Scenario scenario_;
  std::ostringstream transcript_;
};

TEST_F(ScenarioReportTest, LinesGoToTheStepThatWroteThemAndDialogStepsPlayInsideTheirOpener) {
  ScenarioReport report(folder_ / "report", std::nullopt, transcript_);
  report.FileStarted(scenario_);
  report.Transcript() << "== session.zls\n";
  report.StepStarted(At(1));
  report.Transcript() << "document properties open\n";
  report.StepDone(At(1));
  report.StepStarted(At(2));
  report.StepDone(At(2));
  report.StepStarted(At(5));
  report.Transcript() << "dialog 202 open\n";
  report.StepStarted(At(3));
  report.Transcript() << "typed\n";
  report.StepDone(At(3));
  report.Transcript() << "dialog 202 closed\n";
  report.StepDone(At(5));
  report.FileEnded(Outcome::kPassed, 0, "");

  // The transcript itself is untouched.
  EXPECT_EQ(transcript_.str(), "== session.zls\ndocument properties open\ndialog 202 open\ntyped\ndialog 202 closed\n");
  ASSERT_EQ(report.Files().size(), 1u);
  const std::vector<StepRecord>& steps = report.Files()[0].steps;
  ASSERT_EQ(steps.size(), 4u);
  struct Expected {
    int line;
    const char* text;
    bool inDialog;
    std::vector<std::string> caused;
  };
  const Expected expected[] = {
      {1, "open document properties", false, {"document properties open"}},
      {2, "answer dialog 202", false, {}},
      {5, "click 1510", false, {"dialog 202 open", "dialog 202 closed"}},
      {3, "type 1008 \"<b>&\"", true, {"typed"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].line, expected[i].line);
    EXPECT_EQ(steps[i].text, expected[i].text);
    EXPECT_EQ(steps[i].inDialog, expected[i].inDialog);
    EXPECT_EQ(steps[i].caused, expected[i].caused);
  }
}

TEST_F(ScenarioReportTest, AFailureIsMarkedOnTheStepOfItsLineElseOnTheFile) {
  struct Case {
    const char* name;
    int failedLine;
    int blamedStep;  // -1: none
    const char* fileMessage;
  };
  const Case cases[] = {
      {"inside the dialog, while its opener still plays", 3, 1, "line 3: expected text, found none"},
      {"the opener, once its dialog is done", 5, 0, "line 5: expected text, found none"},
      {"no step of that line", 4, -1, "line 4: expected text, found none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioReport report(folder_ / "report", std::nullopt, transcript_);
    report.FileStarted(scenario_);
    report.StepStarted(At(5));
    report.StepStarted(At(3));
    if (c.failedLine != 3) report.StepDone(At(3));
    report.FileEnded(Outcome::kFailed, c.failedLine, "expected text, found none");
    const FileRecord& file = report.Files()[0];
    EXPECT_EQ(file.outcome, Outcome::kFailed);
    EXPECT_EQ(file.message, c.fileMessage);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(file.steps[i].failure, i == c.blamedStep ? "expected text, found none" : "") << "step " << i;
  }
}

TEST_F(ScenarioReportTest, EachSnapshotIsCopiedWhenItsStepIsDoneSoALaterOneOfTheSameNameKeepsBoth) {
  Write(folder_ / "beside" / "page.png", "headless page");
  ScenarioReport report(folder_ / "report", folder_ / "beside", transcript_);
  report.FileStarted(scenario_);
  Snapshot(report, 6, "page.png", "first page");
  Snapshot(report, 6, "\xE4\xBD\x9C\xE4\xB8\x9A #1.png", "second page");
  report.FileEnded(Outcome::kPassed, 0, "");
  const std::vector<StepRecord>& steps = report.Files()[0].steps;
  ASSERT_TRUE(steps[0].snapshot && steps[1].snapshot);
  EXPECT_EQ(steps[0].snapshot->path, "pictures/001-page.png");
  EXPECT_EQ(Contents(folder_ / "report/pictures/001-page.png"), "first page");
  EXPECT_EQ(steps[1].snapshot->path, "pictures/002-\xE4\xBD\x9C\xE4\xB8\x9A #1.png");
  EXPECT_EQ(Contents(folder_ / "report" / fs::path(u8"pictures/002-作业 #1.png")), "second page");
  // The other run's picture of the same name, copied beside it, or why there is none.
  ASSERT_TRUE(steps[0].beside);
  EXPECT_EQ(Contents(folder_ / "report" / steps[0].beside->path), "headless page");
  EXPECT_FALSE(steps[1].beside);
  EXPECT_NE(steps[1].besideMissing.find("no picture"), std::string::npos);

  const std::string page = Contents(report.Write("linux"));
  EXPECT_NE(page.find("src=\"pictures/001-page.png\""), std::string::npos);
  EXPECT_NE(page.find("src=\"pictures/002-%E4%BD%9C%E4%B8%9A%20%231.png\""), std::string::npos);
}

TEST_F(ScenarioReportTest, AFolderItCannotWriteIsAnErrorAndLeavesNoPartialPage) {
  Write(folder_ / "not-a-folder", "x");
  EXPECT_THROW(ScenarioReport(folder_ / "not-a-folder", std::nullopt, transcript_), HostError);

  fs::create_directories(folder_ / "report/index.html");
  ScenarioReport report(folder_ / "report", std::nullopt, transcript_);
  report.FileStarted(scenario_);
  report.FileEnded(Outcome::kPassed, 0, "");
  EXPECT_THROW(report.Write("linux"), HostError);
  EXPECT_TRUE(fs::is_directory(folder_ / "report/index.html"));
  EXPECT_FALSE(fs::exists(folder_ / "report/index.html.partial"));
}

TEST(ReportPage, EveryTextFromTheScenarioIsEscaped) {
  StepRecord step;
  step.line = 7;
  step.text = "type 1006 \"<img src=x onerror=alert(1)>\"";
  step.caused = {"control 1006 text: \"a&b\""};
  step.failure = "expected '<b>', found </td>";
  step.snapshot = ReportPicture{"pictures/001-a\"b.png", "a\"b.png"};
  const std::string page = ReportPage("linux", {{"<evil>.zls", Outcome::kFailed, "line 7: <x>", {step}}});
  for (const char* raw : {"<img src=x", "<b>", "</td>\n", "<evil>", "a&b", "<x>", "a\"b"})
    EXPECT_EQ(page.find(raw), std::string::npos) << raw;
  for (const char* escaped : {"&lt;img src=x onerror=alert(1)&gt;", "&#39;&lt;b&gt;&#39;", "&lt;evil&gt;.zls",
                              "a&amp;b", "src=\"pictures/001-a%22b.png\"", "<tr class=\"failed\">"})
    EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
}

TEST(ReportPage, PathsAreEncodedAsUrlPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"pictures/001-page.png", "pictures/001-page.png"},
      {"pictures/002-a b#c?d%e.png", "pictures/002-a%20b%23c%3Fd%25e.png"},
      {"pictures/003-\xE9\xA1\xB5.png", "pictures/003-%E9%A1%B5.png"},
  };
  for (const auto& [path, url] : cases) EXPECT_EQ(EncodeUrlPath(path), url);
}

}  // namespace
}  // namespace zl::host
