// The POSIX stand-in's file security: attributes, owner and access entries kept beside each
// file, the take-ownership privilege, and the INI writer refusing a read-only file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interface/com.h"
#include "platform/platform.h"
#include "posix/file_security.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::W;

class FileSecurityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(store.Scratch());
    std::ofstream(native, std::ios::binary) << "[S]\nK=old\n";
    posix::ProcessTakeOwnershipPrivilege() = {};
  }
  void TearDown() override { posix::ProcessTakeOwnershipPrivilege() = {}; }
  void Own(const std::string& owner, std::vector<std::pair<std::string, DWORD>> access) {
    posix::FileSecurity security;
    security.owner = owner;
    security.access = std::move(access);
    ASSERT_EQ(posix::WriteFileSecurity(native, security), 0);
  }
  std::string Value() {
    WCHAR value[16] = {};
    Profile().ReadString(u"S", u"K", u"", value, 16, path.c_str());
    return testing::U8(value);
  }

  testing::TestStore store;
  std::string native = (store.Scratch() / "CONFIG.INI").string();
  WString path = W(native);
};

TEST_F(FileSecurityTest, TheIniWriterRefusesAReadOnlyFile) {
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  EXPECT_FALSE(Profile().WriteString(u"S", u"K", u"new", path.c_str()));
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Value(), "old");
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_TRUE(Profile().WriteString(u"S", u"K", u"new", path.c_str()));
  EXPECT_EQ(Value(), "new");
  // The rename that replaced the file kept its record.
  EXPECT_EQ(Files().GetAttributes(path.c_str()), FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(FileSecurityTest, AMissingFileHasNoAttributesAndNoSecurity) {
  const WString missing = W((store.Scratch() / "MISSING.INI").string());
  EXPECT_EQ(Files().GetAttributes(missing.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(System().LastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(Files().SetAccessEntries(missing.c_str(), {}));
  EXPECT_FALSE(Files().SetOwner(missing.c_str(), WellKnownAccount::kAdministrators));
}

TEST_F(FileSecurityTest, AForeignFileNeedsItsOwnershipTakenWithThePrivilege) {
  Own("TrustedInstaller", {{"TrustedInstaller", GENERIC_ALL}});
  const std::vector<AccessEntry> entries = {{WellKnownAccount::kUsers, GENERIC_READ}};
  EXPECT_FALSE(Files().SetAccessEntries(path.c_str(), entries));
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(Files().SetOwner(path.c_str(), WellKnownAccount::kAdministrators));

  EXPECT_EQ(Files().SetTakeOwnershipPrivilege(true), false);
  EXPECT_TRUE(Files().SetOwner(path.c_str(), WellKnownAccount::kAdministrators));
  EXPECT_TRUE(Files().SetAccessEntries(path.c_str(), entries));
  const posix::FileSecurity security = posix::ReadFileSecurity(native);
  EXPECT_EQ(security.owner, "Administrators");
  EXPECT_EQ(security.access, (std::vector<std::pair<std::string, DWORD>>{{"Users", GENERIC_READ}}));
  EXPECT_EQ(Files().SetTakeOwnershipPrivilege(false), true);
}

TEST_F(FileSecurityTest, AdministratorsWithFullControlMayChangeAForeignFile) {
  Own("TrustedInstaller", {{"Administrators", GENERIC_ALL}});
  EXPECT_TRUE(Files().SetAccessEntries(path.c_str(), {{WellKnownAccount::kLocalSystem, GENERIC_ALL}}));
}

TEST_F(FileSecurityTest, APrivilegeTheTokenLacksCannotBeChanged) {
  posix::ProcessTakeOwnershipPrivilege().held = false;
  EXPECT_FALSE(Files().SetTakeOwnershipPrivilege(true));
  EXPECT_FALSE(Files().SetTakeOwnershipPrivilege(false));
}

}  // namespace
}  // namespace zl
