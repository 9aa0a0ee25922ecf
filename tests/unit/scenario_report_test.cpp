// The scenario report: the copies of the pictures taken as they are saved, the page built
// from the run's records (steps, failures, pictures in their order, escaping), and a report
// folder it cannot write.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_error.h"
#include "report_page.h"
#include "scenario_report.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes. A file that cannot be opened gives an empty string, so a missing copy shows
// as a failed comparison and not as an exception.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next call reads or copies it. The folder must already exist.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

bool Contains(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

// The folder zlhost runs in (where snapshots are saved), with the report in report/ and
// another run's pictures in beside/.
class ScenarioReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in folders of their
    // own.
    folder_ = fs::temp_directory_path() / ("zl-report-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, so that no old file
    // can satisfy a check.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "beside");
    // Must be read before the change of folder below, as TearDown returns to it.
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    // The working folder belongs to the whole process, so it is put back for later tests, and
    // before the folder it points to is removed.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path folder_;
  fs::path previous_;
};

TEST_F(ScenarioReportTest, EachSnapshotIsCopiedAsItIsSavedSoALaterOneOfTheSameNameKeepsBoth) {
  // Only page.png exists in the other run's folder, so the first snapshot finds a counterpart and
  // the third does not.
  Write(folder_ / "beside" / "page.png", "headless page");
  ScenarioReport report(folder_ / "report", folder_ / "beside");
  Write("page.png", "first page");
  report.SnapshotSaved("page.png");
  // Overwrites the file of the first snapshot. If the report kept only the name and copied later,
  // both pictures would read "second page".
  Write("page.png", "second page");
  report.SnapshotSaved("page.png");
  // The name is UTF-8 with two Chinese characters and an "&"; the copy keeps it as it is behind
  // its number.
  Write("\xE4\xBD\x9C\xE4\xB8\x9A&1.png", "third page");
  report.SnapshotSaved("\xE4\xBD\x9C\xE4\xB8\x9A&1.png");

  const std::vector<SnapshotPictures>& pictures = report.Pictures();
  ASSERT_EQ(pictures.size(), 3u);
  const char* const expected[][2] = {{"pictures/001-page.png", "first page"},
                                     {"pictures/002-page.png", "second page"},
                                     {"pictures/003-\xE4\xBD\x9C\xE4\xB8\x9A&1.png", "third page"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pictures[i].taken.path, expected[i][0]);
    // The recorded path is UTF-8, so it goes through std::u8string, which std::filesystem takes as
    // UTF-8 on every platform; a plain std::string would be read in the native narrow encoding.
    EXPECT_EQ(Contents(folder_ / "report" /
                       fs::path(std::u8string(pictures[i].taken.path.begin(), pictures[i].taken.path.end()))),
              expected[i][1]);
  }
  // The other run's picture of the same name is copied beside it, or the page says there is none.
  ASSERT_TRUE(pictures[0].beside);
  EXPECT_EQ(Contents(folder_ / "report" / pictures[0].beside->path), "headless page");
  EXPECT_FALSE(pictures[2].beside);
  EXPECT_TRUE(Contains(pictures[2].besideMissing, "no picture"));

  // The name was never written to the working folder, so there is nothing to copy and the call
  // throws.
  EXPECT_THROW(report.SnapshotSaved("never-saved.png"), HostError);
}

TEST_F(ScenarioReportTest, AFolderItCannotWriteIsAnErrorAndLeavesNoPartialPage) {
  // A plain file stands where the report folder should be, so the constructor already fails.
  Write(folder_ / "not-a-folder", "x");
  EXPECT_THROW(ScenarioReport(folder_ / "not-a-folder", std::nullopt), HostError);

  // Here the folder is usable but a directory occupies the page's name, so construction succeeds
  // and only Write fails. The directory must survive, with no partial page beside it.
  fs::create_directories(folder_ / "report/index.html");
  const ScenarioReport report(folder_ / "report", std::nullopt);
  EXPECT_THROW(report.Write("linux", {}), HostError);
  EXPECT_TRUE(fs::is_directory(folder_ / "report/index.html"));
  EXPECT_FALSE(fs::exists(folder_ / "report/index.html.partial"));
}

TEST_F(ScenarioReportTest, AnEarlierReportsPicturesAreRemovedAndOtherFilesKept) {
  fs::create_directories(folder_ / "report/pictures");
  // This name has the number and dash that the report gives its own copies, as in 001-page.png;
  // notes.txt below does not, and must be kept.
  Write(folder_ / "report/pictures/007-old.png", "old");
  Write(folder_ / "report/pictures/notes.txt", "mine");
  // Constructing the report is enough to clear the old pictures; Write is not called.
  const ScenarioReport report(folder_ / "report", std::nullopt);
  EXPECT_FALSE(fs::exists(folder_ / "report/pictures/007-old.png"));
  EXPECT_TRUE(fs::exists(folder_ / "report/pictures/notes.txt"));
}

// Leaves the snapshot, failure and printed lines unset; the tests fill these in where a step needs
// them.
StepRecord Step(int line, std::string text, bool inDialog = false) {
  StepRecord step;
  step.line = line;
  step.text = std::move(text);
  step.inDialog = inDialog;
  return step;
}

TEST(ReportPage, PicturesGoToTheSnapshotStepsInTheOrderTheyWereSaved) {
  // Both scenarios that ran save a picture called a.png, so the name cannot tell them apart. The
  // page has to hand out the pictures by position: 001 to this scenario, 002 to the failed one,
  // with the skipped one taking none.
  ScenarioRecord first{"first.zls", "passed", "", {Step(1, "open document properties"), Step(2, "snapshot a.png")}};
  first.steps[1].snapshot = "a.png";
  ScenarioRecord skipped{"skipped.zls", "skipped", "skipped on wine x64: no data file", {}};
  ScenarioRecord second{"second.zls", "failed", "", {Step(9, "click 1510"), Step(4, "snapshot a.png", true)}};
  second.steps[0].printed = {"-> dialog 202 shown"};
  second.steps[1].snapshot = "a.png";
  second.steps[1].failure = "expected text, found none";
  // Each entry holds the copy's path and name, the other run's picture if there is one, and the
  // reason shown when there is none.
  const std::vector<SnapshotPictures> pictures = {{{"pictures/001-a.png", "a.png"}, std::nullopt, ""},
                                                  {{"pictures/002-a.png", "a.png"}, std::nullopt, "no picture a.png"}};
  const std::string page = ReportPage("linux", {first, skipped, second}, pictures);

  EXPECT_TRUE(Contains(page, "<h1>Scenarios on linux: 3, passed 1, failed 1, skipped 1</h1>"));
  EXPECT_TRUE(Contains(page,
                       "<code>snapshot a.png</code></td><td></td><td class=\"pictures\"><div class=\"figures\">"
                       "<figure><img src=\"pictures/001-a.png\""));
  EXPECT_TRUE(Contains(page, "<p class=\"reason\">skipped on wine x64: no data file</p>"));
  EXPECT_TRUE(Contains(page, "<td class=\"step\"><code>click 1510</code></td><td><pre>-&gt; dialog 202 shown</pre>"));
  EXPECT_TRUE(Contains(page, "<tr class=\"in-dialog failed\"><td class=\"line\">4</td>"));
  EXPECT_TRUE(Contains(page,
                       "<pre class=\"failure\">expected text, found none</pre></td><td class=\"pictures\">"
                       "<div class=\"figures\"><figure><img src=\"pictures/002-a.png\""));
  // The failure appears twice on the page: in the step's own row, checked above, and here with the
  // line number of the step.
  EXPECT_TRUE(Contains(page, "<p class=\"failure\">line 4: expected text, found none</p>"));
  EXPECT_TRUE(Contains(page, "<p class=\"no-beside\">no picture a.png</p>"));
}

TEST(ReportPage, EveryTextFromTheScenarioIsEscaped) {
  // Markup characters are put into each kind of text: the file name, the step, its printed output,
  // its failure and the snapshot's name.
  ScenarioRecord file{"<evil>.zls", "failed", "", {Step(7, "type 1006 \"<img src=x onerror=alert(1)>\"")}};
  file.steps[0].printed = {"message box: \"a&b\""};
  file.steps[0].failure = "expected '<b>', found </td>";
  file.steps[0].snapshot = "a\"b.png";
  const std::string page = ReportPage("linux", {file}, {{{"pictures/001-a\"b.png", "a\"b.png"}, std::nullopt, ""}});
  // None of the inputs may appear unchanged. Escaping breaks up the searched text: "a&b" is no
  // longer found once it reads "a&amp;b".
  for (const char* raw : {"<img src=x", "<b>", "</td>\n", "<evil>", "a&b", "a\"b"})
    EXPECT_FALSE(Contains(page, raw)) << raw;
  // The quote in the snapshot's name is written in two ways, %22 in the src address and &quot; in
  // the alt text, because one is a URL and the other plain text.
  for (const char* escaped : {"&lt;img src=x onerror=alert(1)&gt;", "&#39;&lt;b&gt;&#39;", "&lt;evil&gt;.zls",
                              "a&amp;b", "src=\"pictures/001-a%22b.png\"", "alt=\"a&quot;b.png\""})
    EXPECT_TRUE(Contains(page, escaped)) << escaped;
}

// The slash between folders stays. Blanks, "#", "?" and "&" are encoded, "%" itself becomes %25,
// and a character outside ASCII is encoded byte by byte, so three UTF-8 bytes give three groups.
TEST(ReportPage, PathsAreEncodedAsUrlPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"pictures/001-page.png", "pictures/001-page.png"},
      {"pictures/002-a b#c?d%e&f.png", "pictures/002-a%20b%23c%3Fd%25e%26f.png"},
      {"pictures/003-\xE9\xA1\xB5.png", "pictures/003-%E9%A1%B5.png"},
  };
  for (const auto& [path, url] : cases) EXPECT_EQ(EncodeUrlPath(path), url);
}

}  // namespace
}  // namespace zl::host
