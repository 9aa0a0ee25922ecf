// The files a step wrote: created, changed (also when a rewrite keeps the size and falls in
// the same tick of the file clock), removed, in a watched folder and below it when asked;
// the stand-ins' hidden records are no file written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver_install.h"
#include "written_files.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class WrittenFilesTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_{NewTemporaryFolder("zlwritten-")};
  fs::path Path(const std::string& name) const { return folder_.Path() / name; }
};

TEST_F(WrittenFilesTest, NamesEachFileCreatedChangedOrRemovedOnce) {
  Write(Path("kept.ini"), "[A]\nK=1\n");
  Write(Path("gone.dat"), "data");
  WrittenFiles files;
  files.Watch("driver folder", folder_.Path());
  EXPECT_TRUE(files.Changes().empty());

  Write(Path("kept.ini"), "[A]\nK=2\n");  // same size, written at once
  fs::remove(Path("gone.dat"));
  Write(Path("new.ini"), "[B]\n");
  Write(Path(".kept.ini.security"), "owner=Users\n");
  const std::vector<std::string> expected = {"file changed: kept.ini in the driver folder",
                                             "file created: new.ini in the driver folder",
                                             "file removed: gone.dat in the driver folder"};
  EXPECT_EQ(files.Changes(), expected);
  EXPECT_TRUE(files.Changes().empty()) << "each change is named once";
}

TEST_F(WrittenFilesTest, LooksBelowTheFolderOnlyWhenRecursive) {
  fs::create_directories(Path("sub"));
  WrittenFiles flat, deep;
  flat.Watch("store", folder_.Path());
  deep.Watch("store", folder_.Path(), true);
  Write(Path("sub/printer.printer"), "[Printer]\n");
  EXPECT_TRUE(flat.Changes().empty());
  EXPECT_EQ(deep.Changes(), std::vector<std::string>{"file created: sub/printer.printer in the store"});
}

TEST_F(WrittenFilesTest, AFolderMadeLaterIsWatchedForItsFiles) {
  WrittenFiles files;
  files.Watch("Windows folder", Path("windows"));
  EXPECT_TRUE(files.Changes().empty());
  fs::create_directories(Path("windows"));
  Write(Path("windows/zl.ini"), "[S]\n");
  EXPECT_EQ(files.Changes(), std::vector<std::string>{"file created: zl.ini in the Windows folder"});
}

}  // namespace
}  // namespace zl::host
