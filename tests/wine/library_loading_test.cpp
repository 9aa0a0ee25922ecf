// Libraries and data files as the plug-in opens them under Wine: a library loads from its
// full path with what it depends on taken from its own folder and the system folder, never
// from the current folder; the support library is mapped for its resources only; a data
// file replaced keeps the old file's attributes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "interface/com.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"

namespace zl {
namespace {

namespace fs = std::filesystem;

// A fresh folder in the temporary folder with a library folder and a current folder in it;
// the process's current folder goes back when this goes.
class LoadingFolders {
 public:
  LoadingFolders()
      : root_(fs::temp_directory_path() / ("zlload-" + std::to_string(std::random_device()()))),
        previous_(fs::current_path()) {
    fs::create_directories(Library());
    fs::create_directories(Current());
    fs::current_path(Current());
  }
  ~LoadingFolders() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(root_, ignored);
  }
  fs::path Library() const { return root_ / "library"; }
  fs::path Current() const { return root_ / "current"; }

 private:
  fs::path root_;
  fs::path previous_;
};

// The fixture libraries, built into the subfolder "loading" beside this program.
fs::path Fixture(const char* name) {
  return fs::path(zl::Library().ModulePath(nullptr).c_str()).parent_path() / "loading" / name;
}

WString Text(const fs::path& path) { return path.u16string(); }

TEST(LibraryLoading, WhatALibraryNeedsComesFromItsFolderNeverTheCurrentFolder) {
  LoadingFolders folders;
  fs::copy_file(Fixture("zldependent.dll"), folders.Library() / "zldependent.dll");
  fs::copy_file(Fixture("zldependency.dll"), folders.Current() / "zldependency.dll");
  const WString path = Text(folders.Library() / "zldependent.dll");

  // Only the current folder has the library it needs: it does not load.
  System().SetLastError(kLastErrorSentinel);
  EXPECT_EQ(Library().LoadFromFolder(path.c_str()), nullptr);
  EXPECT_NE(System().LastError(), 0u);
  EXPECT_NE(System().LastError(), kLastErrorSentinel);

  // Beside it, it is found there.
  fs::copy_file(Fixture("zldependency.dll"), folders.Library() / "zldependency.dll");
  HMODULE library = Library().LoadFromFolder(path.c_str());
  ASSERT_NE(library, nullptr);
  using Value = int (*)();
  const auto value = reinterpret_cast<Value>(Library().FindExport(library, "FixtureDependentValue"));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value(), 24);
  Library().Release(library);
}

TEST(LibraryLoading, RefusesAPathThatIsNotWhole) {
  for (const WCHAR* name : {u"zldependent.dll", u"loading\\zldependent.dll", u"", static_cast<const WCHAR*>(nullptr)}) {
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Library().LoadFromFolder(name), nullptr);
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Library().LoadResources(name), nullptr);
  }
}

TEST(LibraryLoading, AResourceLibraryIsMappedWithoutRunningIt) {
  LoadingFolders folders;
  // A library whose import cannot be met loads for its resources all the same: it is
  // never prepared to run.
  fs::copy_file(Fixture("zldependent.dll"), folders.Library() / "zldependent.dll");
  HMODULE resources = Library().LoadResources(Text(folders.Library() / "zldependent.dll").c_str());
  ASSERT_NE(resources, nullptr);
  EXPECT_EQ(Library().FindExport(resources, "FixtureDependentValue"), nullptr);
  Library().Release(resources);
}

TEST(FileReplacement, TheNewFileKeepsTheOldFilesAttributes) {
  LoadingFolders folders;
  const fs::path file = folders.Library() / "data.dat";
  std::ofstream(file) << "old";
  const WString path = Text(file);
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), kKept));
  ASSERT_TRUE(Files().ReplaceFile(path.c_str(), "new", 3));
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
  EXPECT_EQ(Files().GetAttributes(path.c_str()) & kKept, kKept);
  // A file that was not there is made.
  const WString fresh = Text(folders.Library() / "fresh.dat");
  EXPECT_TRUE(Files().ReplaceFile(fresh.c_str(), "x", 1));
  EXPECT_NE(Files().GetAttributes(fresh.c_str()), INVALID_FILE_ATTRIBUTES);
  for (const fs::directory_entry& entry : fs::directory_iterator(folders.Library()))
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();  // no temporary left
}

}  // namespace
}  // namespace zl
