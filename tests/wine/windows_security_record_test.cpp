// The Windows host's driver-file security and take-ownership privilege, against the
// system's own functions. Wine keeps neither a file's owner nor its access entries, so
// those are read back on Windows only; attributes, accounts, rights and the privilege are
// checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "host_error.h"
#include "security_record.h"
#include "windows_access_rights.h"

namespace zl::host {
namespace {

class TemporaryFile {
 public:
  TemporaryFile()
      : path_(std::filesystem::temp_directory_path() / ("zlsec-" + std::to_string(std::random_device()()) + ".ini")) {
    std::ofstream(path_) << "[S]\n";
  }
  ~TemporaryFile() {
    SetFileAttributesW(path_.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(WindowsSecurityRecord, ReadsRightsAsWrittenOrAsTheFileRightsTheSystemStores) {
  const struct {
    ACCESS_MASK stored;
    ACCESS_MASK read;
  } cases[] = {
      {GENERIC_ALL, GENERIC_ALL},
      {FILE_ALL_ACCESS, GENERIC_ALL},
      {GENERIC_READ | GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE},
      {FILE_GENERIC_READ, GENERIC_READ},
      {FILE_GENERIC_READ | FILE_GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE},
      // Read and execute: the execute right is shown as it is.
      {FILE_GENERIC_READ | FILE_GENERIC_EXECUTE, GENERIC_READ | FILE_EXECUTE},
      // Part of a right is not the right.
      {FILE_READ_DATA, FILE_READ_DATA},
      {FILE_GENERIC_WRITE & ~FILE_APPEND_DATA, FILE_GENERIC_WRITE & ~FILE_APPEND_DATA},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordRights(c.stored), c.read) << std::hex << c.stored;
}

TEST(WindowsSecurityRecord, WritesAndReadsAttributes) {
  TemporaryFile file;
  SecurityRecord record = ReadSecurityRecord(file.Path());
  record.attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
  WriteSecurityRecord(file.Path(), record);
  EXPECT_EQ(ReadSecurityRecord(file.Path()).attributes, record.attributes);
}

TEST(WindowsSecurityRecord, RefusesAMissingFileAndAnUnknownAccount) {
  EXPECT_THROW(ReadSecurityRecord(std::filesystem::temp_directory_path() / "zlsec-no-such-file.ini"), HostError);
  TemporaryFile file;
  SecurityRecord record = ReadSecurityRecord(file.Path());
  record.access = {{"Administrators", GENERIC_ALL}, {"NoSuchAccountOfZl", GENERIC_READ}};
  try {
    WriteSecurityRecord(file.Path(), record);
    ADD_FAILURE() << "an unknown account was accepted";
  } catch (const HostError& error) {
    EXPECT_NE(std::string(error.what()).find("NoSuchAccountOfZl"), std::string::npos) << error.what();
  }
}

TEST(WindowsSecurityRecord, EnablesAndDisablesTheTakeOwnershipPrivilegeButNeverRemovesIt) {
  const PrivilegeState before = TakeOwnershipPrivilege();
  ASSERT_TRUE(before.held) << "the test runs as an administrator";
  for (const bool enabled : {true, false, true}) {
    SetTakeOwnershipPrivilege({true, enabled});
    EXPECT_EQ(TakeOwnershipPrivilege().enabled, enabled);
  }
  EXPECT_THROW(SetTakeOwnershipPrivilege({false, false}), HostError);
  EXPECT_TRUE(TakeOwnershipPrivilege().held);
  SetTakeOwnershipPrivilege(before);
}

}  // namespace
}  // namespace zl::host
