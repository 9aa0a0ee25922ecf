// The Windows adapter behind each port, against the system's own functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/utf8.h"
#include "interface/com.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "spooler_printer.h"

namespace zl {
namespace {

using testing::EndsWithIgnoringCase;
using testing::SampleFolder;
using testing::SpoolerPrinter;

// Error codes the ports pass on from the system that interface/com.h does not name.
constexpr DWORD ERROR_INVALID_ENVIRONMENT = 1805;

// An INI file name in the temporary folder, removed again.
class TemporaryIni {
 public:
  // Only builds a name; nothing exists on disk until a test writes through it. The random number
  // keeps runs that share the temporary folder apart.
  TemporaryIni()
      : path_(std::filesystem::temp_directory_path() / ("zlwine-" + std::to_string(std::random_device()()) + ".ini")) {}
  // The error_code overload keeps the destructor from throwing, and a file that was never created
  // is no error either.
  ~TemporaryIni() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  // The pointer belongs to this object, so it must not outlive it.
  const WCHAR* Path() const { return text_.c_str(); }

 private:
  // Must stay declared before text_, which is initialised from it: members are initialised in
  // declaration order, whatever the constructor lists.
  const std::filesystem::path path_;
  const WString text_ = path_.u16string();
};

TEST(Win32Profile, WritesAndReadsStringsAndIntegers) {
  TemporaryIni ini;
  ASSERT_TRUE(Profile().WriteString(u"Model", u"Name", u"Colour Laser", ini.Path()));
  ASSERT_TRUE(Profile().WriteString(u"Model", u"Compression", u"0x0501", ini.Path()));

  // The expected length counts characters without the terminator. With capacity 7, "Colour Laser"
  // is cut to six characters plus the terminator, so the call returns 6, not the 12 that the full
  // value needs.
  struct Case {
    const WCHAR* key;
    DWORD capacity;
    WString expected;
    DWORD length;
  } cases[] = {
      {u"Name", 64, u"Colour Laser", 12},
      {u"name", 64, u"Colour Laser", 12},  // keys compare without case
      {u"Name", 7, u"Colour", 6},          // cut to the capacity, with the terminator
      {u"Missing", 64, u"fallback", 8},
  };
  for (const Case& c : cases) {
    WCHAR out[64] = {};
    EXPECT_EQ(Profile().ReadString(u"Model", c.key, u"fallback", out, c.capacity, ini.Path()), c.length);
    EXPECT_EQ(WString(out), c.expected);
  }
  // A capacity of 0 leaves no room even for a terminator, so the buffer must keep its 'x' and the
  // length must be 0.
  WCHAR untouched[2] = {u'x', 0};
  EXPECT_EQ(Profile().ReadString(u"Model", u"Name", u"", untouched, 0, ini.Path()), 0u);
  EXPECT_EQ(untouched[0], u'x');

  // The value was stored as the text "0x0501", so this passes only if the 0x prefix is read as
  // hexadecimal, giving 1281.
  EXPECT_EQ(Profile().ReadInt(u"Model", u"Compression", 9, ini.Path()), 0x0501u);
  EXPECT_EQ(Profile().ReadInt(u"Model", u"Missing", 9, ini.Path()), 9u);
  ASSERT_TRUE(Profile().WriteString(u"Model", u"Compression", nullptr, ini.Path()));  // deletes the key
  EXPECT_EQ(Profile().ReadInt(u"Model", u"Compression", 9, ini.Path()), 9u);
}

// The printer event's file calls on a real file. Wine keeps no access entries, so the
// rights themselves are checked on the POSIX stand-in; here the calls must reach the file.
TEST(Win32File, KeepsAttributesAndTakesSecurityCallsOnRealFiles) {
  TemporaryIni ini;
  ASSERT_TRUE(Profile().WriteString(u"S", u"K", u"V", ini.Path()));
  ASSERT_TRUE(Files().SetAttributes(ini.Path(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  // The mask leaves out other attributes the system may set on a new file, such as the archive
  // bit.
  EXPECT_EQ(Files().GetAttributes(ini.Path()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
            FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  // Read-only has to go before the test ends: it can block the deletion, and the destructor
  // ignores that error, so the file would stay behind.
  ASSERT_TRUE(Files().SetAttributes(ini.Path(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(Files().GetAttributes(u"C:\\no\\such\\file.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(Files().SetAccessEntries(ini.Path(), {{WellKnownAccount::kAdministrators, GENERIC_ALL},
                                                    {WellKnownAccount::kLocalSystem, GENERIC_ALL},
                                                    {WellKnownAccount::kUsers, GENERIC_READ | GENERIC_WRITE}}));
  // Whatever the token holds, a privilege enabled here goes back to its previous state.
  if (const std::optional<bool> previous = Files().SetTakeOwnershipPrivilege(true)) {
    // Each call returns the state it replaced. The first call enabled the privilege, so this one
    // must report true while it puts the earlier state back.
    EXPECT_EQ(Files().SetTakeOwnershipPrivilege(*previous), true);
  }
}

TEST(Win32Library, LoadsFindsAndNamesModules) {
  HMODULE plugin = Library().Load(u"zlui.dll");
  ASSERT_NE(plugin, nullptr);
  EXPECT_NE(Library().FindExport(plugin, "DllGetClassObject"), nullptr);
  // The sentinel shows that the failing call itself set the error, not some earlier call.
  System().SetLastError(kLastErrorSentinel);
  EXPECT_EQ(Library().FindExport(plugin, "DllRegisterServer"), nullptr);
  EXPECT_EQ(System().LastError(), ERROR_PROC_NOT_FOUND);
  EXPECT_TRUE(EndsWithIgnoringCase(Library().ModulePath(plugin), u"\\zlui.dll"));
  // A null module stands for the running executable.
  EXPECT_TRUE(EndsWithIgnoringCase(Library().ModulePath(nullptr), u"\\wine_tests.exe"));
  Library().Release(plugin);

  struct Case {
    const WCHAR* name;
    DWORD error;
  } failures[] = {{u"zl-no-such-library.dll", ERROR_MOD_NOT_FOUND},
                  {u"", ERROR_INVALID_PARAMETER},
                  {nullptr, ERROR_INVALID_PARAMETER}};
  // The sentinel is set again for each case because two neighbouring cases expect the same code;
  // otherwise the third could pass on the error left by the second.
  for (const Case& c : failures) {
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Library().Load(c.name), nullptr);
    EXPECT_EQ(System().LastError(), c.error);
  }
}

TEST(Win32System, AnswersVersionErrorsAndAnsiText) {
  const auto version = System().Version();
  ASSERT_TRUE(version.has_value());
  EXPECT_GE(version->major, 5u);

  System().SetLastError(0xBEEF);
  EXPECT_EQ(System().LastError(), 0xBEEFu);

  // Plain ASCII converts alike in the usual ANSI code pages, so the result does not hang on the
  // machine's locale.
  EXPECT_EQ(System().ToAnsi(u"Model 42, A4"), "Model 42, A4");
  EXPECT_EQ(System().FromAnsi("Model 42, A4"), u"Model 42, A4");
  EXPECT_EQ(System().ToAnsi(u""), "");
  EXPECT_EQ(System().FromAnsi(""), u"");
}

TEST(Win32Spooler, RefusesUnknownPrintersAndEnvironments) {
  // The cast gives all three entries one type; a bare nullptr would stop the list's element type
  // from being deduced.
  for (const WCHAR* name : {u"ZL No Such Printer", u"", static_cast<const WCHAR*>(nullptr)}) {
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Spooler().OpenPrinter(name, PRINTER_ACCESS_USE), nullptr);
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PRINTER_NAME);
  }

  const auto directory = Spooler().DriverDirectory(kDriverEnvironment, 260);
  ASSERT_TRUE(directory.has_value());
  System().SetLastError(kLastErrorSentinel);
  // The returned text does not count its terminator, so a capacity of exactly size() is one
  // character short and size() + 1 is the smallest that fits.
  EXPECT_FALSE(Spooler().DriverDirectory(kDriverEnvironment, static_cast<DWORD>(directory->size())));
  EXPECT_EQ(System().LastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_TRUE(Spooler().DriverDirectory(kDriverEnvironment, static_cast<DWORD>(directory->size() + 1)));
  System().SetLastError(kLastErrorSentinel);
  EXPECT_FALSE(Spooler().DriverDirectory(u"Windows 3.11", 260));
  EXPECT_EQ(System().LastError(), ERROR_INVALID_ENVIRONMENT);
}

TEST(Win32Spooler, RoundTripsPrinterDataOfEverySize) {
  SpoolerPrinter printer(u"ZL Wine Data");
  for (std::size_t size : {0u, 4u, 256u, 1000u}) {
    PrinterDataValue written{REG_BINARY, std::vector<BYTE>(size)};
    // The cast keeps the low byte, so i = 37 gives 259 - 256 = 3. As 7 is odd, 256 consecutive
    // bytes all differ, which exposes shifted or swapped data.
    for (std::size_t i = 0; i < size; ++i) written.bytes[i] = static_cast<BYTE>(i * 7);
    const WString name = FromUtf8("ZL_TEST_" + std::to_string(size));
    ASSERT_EQ(Spooler().SetPrinterData(printer.Handle(), name.c_str(), written), ERROR_SUCCESS) << size;
    // Starts with a wrong type and three stray bytes, so a read must replace both. The size 0 case
    // passes only if the old bytes are cleared.
    PrinterDataValue read{0, {1, 2, 3}};
    ASSERT_EQ(Spooler().GetPrinterData(printer.Handle(), name.c_str(), read), ERROR_SUCCESS) << size;
    EXPECT_EQ(read.type, REG_BINARY) << size;
    EXPECT_EQ(read.bytes, written.bytes) << size;
  }
  PrinterDataValue missing;
  EXPECT_EQ(Spooler().GetPrinterData(printer.Handle(), u"ZL_NOT_SET", missing), ERROR_FILE_NOT_FOUND);
}

TEST(Win32Installation, RefusesADriverWithAMissingFileAndRegistersNothing) {
  const SampleFolder sample;
  DriverInstall driver = sample.Driver();
  driver.name = u"ZL Wine Incomplete Driver";
  // One listed file that cannot be found must make the whole installation fail.
  driver.dependentFiles.push_back(sample.File("ZLMISSING.INI").u16string());
  System().SetLastError(kLastErrorSentinel);
  EXPECT_FALSE(InstallPrinterDriver(driver));
  EXPECT_EQ(System().LastError(), ERROR_FILE_NOT_FOUND);
  System().SetLastError(kLastErrorSentinel);
  // Shows that the failed installation left no driver behind: a printer that asks for it by name
  // is refused as having an unknown driver.
  EXPECT_FALSE(InstallPrinter(u"ZL Wine Incomplete", driver.name.c_str()));
  EXPECT_EQ(System().LastError(), ERROR_UNKNOWN_PRINTER_DRIVER);
}

TEST(Win32Installation, AddingAPrinterAgainPointsItAtTheNewDriver) {
  SpoolerPrinter printer(u"ZL Wine Readded");
  const SampleFolder sample;
  DriverInstall renamed = sample.Driver();
  renamed.name = u"ZL Sample Renamed PS";
  ASSERT_TRUE(InstallPrinterDriver(renamed));
  // The printer name is already in use, so this call must succeed and switch the existing printer
  // to the renamed driver.
  ASSERT_TRUE(InstallPrinter(u"ZL Wine Readded", renamed.name.c_str()));
  // Reads the driver name through a newly opened handle, which the test must close itself.
  HANDLE again = Spooler().OpenPrinter(u"ZL Wine Readded", PRINTER_ACCESS_USE);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Spooler().DriverName(again), renamed.name);
  EXPECT_TRUE(Spooler().ClosePrinter(again));
}

}  // namespace
}  // namespace zl
