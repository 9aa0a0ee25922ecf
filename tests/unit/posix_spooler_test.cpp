// The printer store that stands in for the spooler on POSIX.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/driver_files.h"
#include "install/installation.h"
#include "interface/com.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "posix/file_security.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::TestStore;
using testing::U8;
using testing::W;

// The value is copied as raw bytes in the host's own order, so two calls with the same number
// compare equal byte for byte.
PrinterDataValue Dword(DWORD value) {
  PrinterDataValue data{REG_DWORD, std::vector<BYTE>(4)};
  std::memcpy(data.bytes.data(), &value, 4);
  return data;
}

TEST(PosixSpooler, KeepsPrinterDataPerPrinterAndAccess) {
  TestStore store;
  HANDLE admin = store.AddPrinter("Office/Floor 2", "Model A", {{"a.cap", "[Capability]\n"}});
  // This second handle on the same printer asks only for use. The checks below write through one
  // handle and read through the other, so they cover both shared data and separate rights.
  HANDLE user = Spooler().OpenPrinter(u"OFFICE/FLOOR 2", PRINTER_ACCESS_USE);  // names ignore case
  ASSERT_NE(user, nullptr);

  EXPECT_EQ(Spooler().SetPrinterData(admin, u"Protocol", Dword(4)), ERROR_SUCCESS);
  // A handle opened for use may read but not write. The later read of W_TEST shows that the
  // refused write left no value behind.
  EXPECT_EQ(Spooler().SetPrinterData(user, u"W_TEST", Dword(1)), ERROR_ACCESS_DENIED);
  PrinterDataValue read;
  // Value names ignore case as printer names do: the data was written as Protocol and is read as
  // protocol.
  ASSERT_EQ(Spooler().GetPrinterData(user, u"protocol", read), ERROR_SUCCESS);
  EXPECT_EQ(read.type, REG_DWORD);
  EXPECT_EQ(read.bytes, Dword(4).bytes);
  EXPECT_EQ(Spooler().GetPrinterData(user, u"W_TEST", read), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(U8(*Spooler().DriverName(user)), "Model A");
  EXPECT_TRUE(Spooler().ClosePrinter(user));
}

TEST(PosixSpooler, OnlyAnAdministratorOpensAPrinterWithFullAccess) {
  TestStore store;
  store.AddPrinter("Office", "Model A", {{"a.cap", "[Capability]\n"}});
  // ProcessUser() hands out a reference to state that outlasts the call, so the account stays
  // ordinary until it is set again below. The printer is added before the change. The checks in
  // between are EXPECT and not ASSERT, so a failed one does not return before the administrator is
  // restored.
  posix::ProcessUser() = posix::ProcessAccount::kOrdinaryUser;
  EXPECT_EQ(Spooler().OpenPrinter(u"Office", PRINTER_ALL_ACCESS), nullptr);
  EXPECT_EQ(System().LastError(), ERROR_ACCESS_DENIED);
  HANDLE user = Spooler().OpenPrinter(u"Office", PRINTER_ACCESS_USE);
  EXPECT_NE(user, nullptr);
  EXPECT_TRUE(Spooler().ClosePrinter(user));
  posix::ProcessUser() = posix::ProcessAccount::kAdministrator;
  HANDLE admin = Spooler().OpenPrinter(u"Office", PRINTER_ALL_ACCESS);
  EXPECT_NE(admin, nullptr);
  EXPECT_TRUE(Spooler().ClosePrinter(admin));
}

TEST(PosixSpooler, RefusesUnknownPrintersAndHandles) {
  TestStore store;
  EXPECT_EQ(Spooler().OpenPrinter(u"Nobody", PRINTER_ACCESS_USE), nullptr);
  EXPECT_EQ(System().LastError(), ERROR_INVALID_PRINTER_NAME);
  EXPECT_EQ(Spooler().OpenPrinter(u"", PRINTER_ACCESS_USE), nullptr);
  // The address of a local variable looks like a handle but came from no OpenPrinter call, so the
  // spooler has to recognise its own handles and answer ERROR_INVALID_HANDLE for others.
  int notAHandle = 0;
  EXPECT_FALSE(Spooler().DriverName(&notAHandle));
  EXPECT_EQ(System().LastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(Spooler().ClosePrinter(nullptr));
}

TEST(PosixSpooler, ReportsAPrinterWhoseDriverRecordIsMissing) {
  TestStore store;
  HANDLE printer = store.AddPrinter("P", "Model A", {{"a.cap", "x"}});
  // The driver's record is a file of its own, named after the driver in lower case. Without it the
  // dependent files cannot be listed, yet the driver's name is still known, because that does not
  // depend on this record.
  std::filesystem::remove(store.Root() / "store/drivers/W32X86/3/model a.driver");
  EXPECT_FALSE(Spooler().DependentFiles(printer));
  EXPECT_EQ(System().LastError(), ERROR_UNKNOWN_PRINTER_DRIVER);
  EXPECT_EQ(U8(*Spooler().DriverName(printer)), "Model A");
}

TEST(PosixSpooler, ListsDependentFilesInInstallOrder) {
  TestStore store;
  // The files are given in neither alphabetical nor reverse order. A sorted list would put a.cap
  // first and z.ini last, so the two positions checked below tell install order from sorting.
  HANDLE printer = store.AddPrinter("P", "Model A", {{"z.ini", ""}, {"a.cap", ""}, {"m.dat", ""}});
  const auto files = Spooler().DependentFiles(printer);
  ASSERT_TRUE(files);
  ASSERT_EQ(files->size(), 3u);
  EXPECT_EQ(U8((*files)[0]), store.InstalledFile("z.ini").string());
  EXPECT_EQ(U8((*files)[2]), store.InstalledFile("m.dat").string());
}

TEST(PosixSpooler, GivesTheDriverDirectoryOnlyWhenItFits) {
  TestStore store;
  const std::string directory = (store.Root() / "store/drivers/W32X86").string();
  // The limit counts the terminating NUL: a directory of n characters needs n + 1, and the same
  // call with n is refused below.
  const auto fits = Spooler().DriverDirectory(kDriverEnvironment, static_cast<DWORD>(directory.size() + 1));
  ASSERT_TRUE(fits);
  EXPECT_EQ(U8(*fits), directory);
  EXPECT_FALSE(Spooler().DriverDirectory(kDriverEnvironment, static_cast<DWORD>(directory.size())));
  // 260 units would normally hold the path, so here it is the unknown environment name that is
  // refused and not the size.
  EXPECT_FALSE(Spooler().DriverDirectory(u"Windows IA64", 260));
}

TEST(PosixSpooler, SurvivesAPrinterFileWithBrokenData) {
  TestStore store;
  HANDLE printer = store.AddPrinter("P", "Model A", {});
  // A has a colon but unusable text behind it, and B has no colon at all. Both must read as values
  // that are not there, without spoiling the call.
  std::ofstream(store.Root() / "store/printers/p.printer", std::ios::app) << "[PrinterData]\nA=4:XYZ\nB=nocolon\n";
  PrinterDataValue read;
  EXPECT_EQ(Spooler().GetPrinterData(printer, u"A", read), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Spooler().GetPrinterData(printer, u"B", read), ERROR_FILE_NOT_FOUND);
}

TEST(PosixSpooler, KeepsNamesExactlyAsGiven) {
  // These names hold what an INI-style value easily loses: blanks at either end, a pair of quotes,
  // a lone quote, a comma and a semicolon. Each has to come back unchanged.
  const std::string names[] = {"Model A ", " Model A", "\"Quoted\"", "'x", "Model, Mark II ;"};
  for (const std::string& driverName : names) {
    TestStore store;
    // A comma is allowed in a driver name but refused in a printer name, so this one case takes
    // another printer name, which ends in a blank to stay a hard one.
    const std::string printerName = driverName == "Model, Mark II ;" ? "Office " : driverName;
    HANDLE printer = store.AddPrinter(printerName, driverName, {{"a.cap", "[Capability]\n"}});
    const auto driver = Spooler().DriverName(printer);
    ASSERT_TRUE(driver) << driverName;
    EXPECT_EQ(U8(*driver), driverName);
    const auto files = Spooler().DependentFiles(printer);
    ASSERT_TRUE(files) << driverName;
    EXPECT_EQ(files->size(), 1u);
    // Opening by name again shows that the stored name is also found by lookup, not just through
    // the handle AddPrinter returned.
    HANDLE again = Spooler().OpenPrinter(W(printerName).c_str(), PRINTER_ACCESS_USE);
    ASSERT_NE(again, nullptr) << printerName;
    EXPECT_EQ(U8(*Spooler().DriverName(again)), driverName);
    Spooler().ClosePrinter(again);
  }
}

// A real PPD's model name may end in a blank; the driver's files and its model's keys are
// still found under that name.
TEST(PosixSpooler, DriverNameEndingInABlankFindsItsFilesAndModel) {
  TestStore store;
  // The driver name ends in a blank but the key in a.cap cannot, since profile names are trimmed.
  // The lookup goes from "Model A " to the key Model A, on to SectionA, and ends at Compression=5.
  HANDLE printer = store.AddPrinter("P", "Model A ",
                                    {{"a.ini", "[OEMFiles]\nOEMConfigFile1=zlui.dll\n"},
                                     {"a.cap", "[Capability]\nModel A=SectionA\n[SectionA]\nCompression=5\n"}});
  WCHAR configIni[kConfigIniUnits] = {};
  ASSERT_TRUE(FindDriverFiles(printer, configIni));
  EXPECT_EQ(U8(configIni), store.InstalledFile("a.ini").string());
  EXPECT_EQ(ReadModelInt(printer, u"Compression"), 5u);
}

TEST(PosixSpooler, RefusesNamesTheSpoolerRefuses) {
  struct {
    const char* what;
    WString printer;
    WString driver;
    DWORD error;  // of AddPrinter, or of AddPrinterDriver where the driver name is refused
  } const cases[] = {
      {"empty printer name", u"", u"Model", ERROR_INVALID_PRINTER_NAME},
      {"backslash in printer name", u"Office\\P", u"Model", ERROR_INVALID_PRINTER_NAME},
      {"comma in printer name", u"Office,P", u"Model", ERROR_INVALID_PRINTER_NAME},
      {"line break in printer name", u"Office\nP", u"Model", ERROR_INVALID_PRINTER_NAME},
      {"printer name too long", WString(221, u'p'), u"Model", ERROR_INVALID_PRINTER_NAME},
      {"empty driver name", u"P", u"", ERROR_INVALID_PARAMETER},
      {"backslash in driver name", u"P", u"Model\\A", ERROR_INVALID_PARAMETER},
      {"tab in driver name", u"P", u"Model\tA", ERROR_INVALID_PARAMETER},
      {"driver name too long", u"P", WString(256, u'd'), ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh store, so a driver or printer left by an earlier row cannot change
    // the result.
    TestStore store;
    DriverInstall driver;
    driver.name = c.driver;
    System().SetLastError(kLastErrorSentinel);
    const bool driverAdded = InstallPrinterDriver(driver);
    // Only the rows with a bad driver name expect the driver to be refused. In the others it is
    // installed, so the failure that follows must come from the printer name.
    EXPECT_EQ(driverAdded, c.error != ERROR_INVALID_PARAMETER) << c.what;
    // The error is reset between the two calls, so the value checked below was set by
    // InstallPrinter and is not left over from installing the driver.
    System().SetLastError(kLastErrorSentinel);
    EXPECT_FALSE(InstallPrinter(c.printer.c_str(), c.driver.c_str())) << c.what;
    EXPECT_EQ(System().LastError(), c.error) << c.what;
    // A refused printer must leave no record: the printers directory is either absent or empty.
    EXPECT_FALSE(std::filesystem::exists(store.Root() / "store/printers") &&
                 !std::filesystem::is_empty(store.Root() / "store/printers"))
        << c.what;
  }
  TestStore store;
  // 220 characters is the longest printer name accepted; the table above has 221 refused.
  EXPECT_NE(store.AddPrinter(std::string(220, 'p'), "Model", {}), nullptr);
}

}  // namespace
}  // namespace zl
