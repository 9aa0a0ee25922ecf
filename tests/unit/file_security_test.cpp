// The POSIX stand-in's file security: attributes, owner and access entries kept beside each
// file, the take-ownership privilege, and the INI writer refusing a read-only file or a
// user whose access entries do not let them write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "interface/com.h"
#include "platform/platform.h"
#include "posix/file_security.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::W;

// Fixture whose body runs against a CONFIG.INI that SetUp rewrites to K=old. The privilege and the
// user are process-wide, so TearDown puts both back; without that, a case that switches to the
// ordinary user would make the next test's writes fail.
class FileSecurityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(store.Scratch());
    std::ofstream(native, std::ios::binary) << "[S]\nK=old\n";
    posix::ProcessTakeOwnershipPrivilege() = {};
  }
  void TearDown() override {
    posix::ProcessTakeOwnershipPrivilege() = {};
    posix::ProcessUser() = posix::ProcessAccount::kAdministrator;
  }
  // Writes the owner and entries straight into the record, past the checks in Files(), so a test
  // can begin with a file that already belongs to someone else. A failed ASSERT here leaves this
  // helper but not the calling test.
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

  // Members initialise in declaration order: native is built from store and path from native, so
  // these three must stay in this order.
  testing::TestStore store;
  std::string native = (store.Scratch() / "CONFIG.INI").string();
  WString path = W(native);
};

TEST_F(FileSecurityTest, TheIniWriterRefusesAReadOnlyFile) {
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  EXPECT_FALSE(Profile().WriteString(u"S", u"K", u"new", path.c_str()));
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Value(), "old");
  // SetAttributes replaces the whole set rather than adding to it. Passing only the hidden flag is
  // what clears read-only and lets the next write through.
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_TRUE(Profile().WriteString(u"S", u"K", u"new", path.c_str()));
  EXPECT_EQ(Value(), "new");
  // The rename that replaced the file kept its record.
  EXPECT_EQ(Files().GetAttributes(path.c_str()), FILE_ATTRIBUTE_HIDDEN);
}

// Who may write the INI: the process's user against the file's own access entries (none:
// the driver folder's inherited access).
struct WriteRightCase {
  // Becomes the last part of the generated test's name, so it must be unique in the table and hold
  // only letters, digits or underscores.
  const char* name;
  posix::ProcessAccount user;
  std::vector<std::pair<std::string, DWORD>> access;
  bool written;
};

const WriteRightCase kWriteRightCases[] = {
    {"AdministratorWithInheritedAccess", posix::ProcessAccount::kAdministrator, {}, true},
    {"UserWithInheritedAccess", posix::ProcessAccount::kOrdinaryUser, {}, false},
    {"UserWhoseGroupMayWrite",
     posix::ProcessAccount::kOrdinaryUser,
     {{"Administrators", GENERIC_ALL}, {"Users", GENERIC_READ | GENERIC_WRITE}},
     true},
    {"UserWhoseGroupHasFullControl", posix::ProcessAccount::kOrdinaryUser, {{"Users", GENERIC_ALL}}, true},
    {"UserWhoseGroupMayOnlyRead",
     posix::ProcessAccount::kOrdinaryUser,
     {{"Administrators", GENERIC_ALL}, {"SYSTEM", GENERIC_ALL}, {"Users", GENERIC_READ}},
     false},
    {"UserWithoutAnEntry", posix::ProcessAccount::kOrdinaryUser, {{"Administrators", GENERIC_ALL}}, false},
    {"UserWhereOnlyAnotherAccountMayWrite", posix::ProcessAccount::kOrdinaryUser, {{"Alice", GENERIC_WRITE}}, false},
    {"AdministratorWithFullControl", posix::ProcessAccount::kAdministrator, {{"Administrators", GENERIC_ALL}}, true},
    {"AdministratorThroughTheUsersGroup", posix::ProcessAccount::kAdministrator, {{"Users", GENERIC_WRITE}}, true},
    {"AdministratorWithoutAnyWriteEntry",
     posix::ProcessAccount::kAdministrator,
     {{"Administrators", GENERIC_READ}, {"Users", GENERIC_READ}},
     false},
};

class WriteRightTest : public FileSecurityTest, public ::testing::WithParamInterface<WriteRightCase> {};

TEST_P(WriteRightTest, TheIniWriterFollowsTheUsersAccessEntries) {
  const WriteRightCase& c = GetParam();
  // An empty list writes no record at all, which leaves the file on inherited access.
  if (!c.access.empty()) Own("Administrators", c.access);
  posix::ProcessUser() = c.user;
  EXPECT_EQ(Profile().WriteString(u"S", u"K", u"new", path.c_str()), c.written);
  if (!c.written) {
    EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  }
  EXPECT_EQ(Value(), c.written ? "new" : "old");
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteRightTest, ::testing::ValuesIn(kWriteRightCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FileSecurityTest, AnOrdinaryUserCreatesNoFile) {
  posix::ProcessUser() = posix::ProcessAccount::kOrdinaryUser;
  const WString fresh = W((store.Scratch() / "NEW.INI").string());
  EXPECT_FALSE(Profile().WriteString(u"S", u"K", u"v", fresh.c_str()));
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  // The refusal must come before the file is opened for writing, or an empty NEW.INI would be left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(store.Scratch() / "NEW.INI"));
}

TEST_F(FileSecurityTest, AMissingFileHasNoAttributesAndNoSecurity) {
  const WString missing = W((store.Scratch() / "MISSING.INI").string());
  EXPECT_EQ(Files().GetAttributes(missing.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(System().LastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(Files().SetAccessEntries(missing.c_str(), {}));
  EXPECT_FALSE(Files().SetOwner(missing.c_str(), WellKnownAccount::kAdministrators));
}

// Walks the full sequence: entries refused, owner refused, privilege switched on, ownership taken,
// entries accepted. The order matters, since each later step succeeds only because of the one
// before it.
TEST_F(FileSecurityTest, AForeignFileNeedsItsOwnershipTakenWithThePrivilege) {
  Own("TrustedInstaller", {{"TrustedInstaller", GENERIC_ALL}});
  const std::vector<AccessEntry> entries = {{WellKnownAccount::kUsers, GENERIC_READ}};
  EXPECT_FALSE(Files().SetAccessEntries(path.c_str(), entries));
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(Files().SetOwner(path.c_str(), WellKnownAccount::kAdministrators));

  // The call returns the previous state, so switching on gives false here and switching off at the
  // end gives true.
  EXPECT_EQ(Files().SetTakeOwnershipPrivilege(true), false);
  EXPECT_TRUE(Files().SetOwner(path.c_str(), WellKnownAccount::kAdministrators));
  EXPECT_TRUE(Files().SetAccessEntries(path.c_str(), entries));
  const posix::FileSecurity security = posix::ReadFileSecurity(native);
  EXPECT_EQ(security.owner, "Administrators");
  // The new list replaces the old one: the TrustedInstaller entry is gone, not merged.
  EXPECT_EQ(security.access, (std::vector<std::pair<std::string, DWORD>>{{"Users", GENERIC_READ}}));
  EXPECT_EQ(Files().SetTakeOwnershipPrivilege(false), true);
}

TEST_F(FileSecurityTest, AdministratorsWithFullControlMayChangeAForeignFile) {
  // The owner stays foreign and the privilege is never switched on; full control for
  // Administrators is enough by itself.
  Own("TrustedInstaller", {{"Administrators", GENERIC_ALL}});
  EXPECT_TRUE(Files().SetAccessEntries(path.c_str(), {{WellKnownAccount::kLocalSystem, GENERIC_ALL}}));
}

// Every write of the file's data refuses a read-only file, as the system's do: a data file
// replaced, a file moved over it, the file deleted.
TEST_F(FileSecurityTest, EveryWritePathRefusesAReadOnlyFile) {
  const std::string other = (store.Scratch() / "other.dat").string();
  const WString otherPath = W(other);
  const struct {
    const char* name;
    std::function<bool()> write;
  } writes[] = {
      {"ReplaceFile", [&] { return Files().ReplaceFile(path.c_str(), "new", 3); }},
      {"MoveOver",
       [&] {
         std::ofstream(other, std::ios::binary) << "[S]\nK=moved\n";
         return Files().MoveOver(otherPath.c_str(), path.c_str());
       }},
      {"RemoveFile", [&] { return Files().RemoveFile(path.c_str()); }},
  };
  for (const auto& write : writes) {
    ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(write.write()) << write.name;
    EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED) << write.name;
    EXPECT_EQ(Value(), "old") << write.name;
  }
  // An ordinary user may not replace a file the folder's access lets it only read.
  ASSERT_TRUE(Files().SetAttributes(path.c_str(), FILE_ATTRIBUTE_ARCHIVE));
  posix::ProcessUser() = posix::ProcessAccount::kOrdinaryUser;
  EXPECT_FALSE(Files().ReplaceFile(path.c_str(), "new", 3));
  EXPECT_EQ(Value(), "old");
  posix::ProcessUser() = posix::ProcessAccount::kAdministrator;
  EXPECT_TRUE(Files().ReplaceFile(path.c_str(), "[S]\nK=new\n", 10));
  EXPECT_EQ(Value(), "new");
}

// An ordinary user is no administrator: the administrators' file and its entries are not
// theirs to change, a file the users own or fully control is.
TEST_F(FileSecurityTest, AnOrdinaryUserChangesOnlyTheAccessOfItsOwnFiles) {
  posix::ProcessUser() = posix::ProcessAccount::kOrdinaryUser;
  const std::vector<AccessEntry> entries = {{WellKnownAccount::kUsers, GENERIC_ALL}};
  const struct {
    const char* name;
    std::string owner;
    std::vector<std::pair<std::string, DWORD>> access;
    bool allowed;
  } cases[] = {
      {"AdministratorsOwn", "Administrators", {}, false},
      {"AdministratorsHaveFullControl", "TrustedInstaller", {{"Administrators", GENERIC_ALL}}, false},
      {"UsersOwn", "Users", {}, true},
      {"UsersHaveFullControl", "Administrators", {{"Users", GENERIC_ALL}}, true},
  };
  for (const auto& c : cases) {
    Own(c.owner, c.access);
    EXPECT_EQ(Files().SetAccessEntries(path.c_str(), entries), c.allowed) << c.name;
  }
}

TEST_F(FileSecurityTest, APrivilegeTheTokenLacksCannotBeChanged) {
  // Without the privilege in the token, switching it on and switching it off both report failure.
  posix::ProcessTakeOwnershipPrivilege().held = false;
  EXPECT_FALSE(Files().SetTakeOwnershipPrivilege(true));
  EXPECT_FALSE(Files().SetTakeOwnershipPrivilege(false));
}

}  // namespace
}  // namespace zl
