// The plug-in DLL's private DEVMODE for a printer that the system's spooler holds: the
// driver's files found where the spooler installed them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/private_devmode.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "plugin_session.h"
#include "spooler_printer.h"

namespace zl {
namespace {

using testing::EndsWithIgnoringCase;
using testing::SampleFolder;
using testing::SpoolerPrinter;

// The spooler's folder of this build's drivers ("Windows x64" or "Windows NT x86").
constexpr const char16_t* kDriverFolder = sizeof(void*) == 8 ? u"\\x64" : u"\\W32X86";

// Gives every byte a known value, so a test can tell a field the plug-in wrote from one it left
// alone: 0xAB makes an untouched DWORD read 0xABABABAB.
PrivateDevmode Filled(unsigned char byte) {
  PrivateDevmode record;
  std::memset(&record, byte, sizeof record);
  return record;
}

// Binary mode keeps line endings as they are, so two files compare byte for byte. A file that
// cannot be opened reads as empty.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One printer of the sample driver and the plug-in loaded beside this program, shared by
// the suite as a driver shares them between its calls.
class SpoolerDevMode : public ::testing::Test {
 protected:
  // Creating a printer and loading the plug-in happen once for the suite, so what the plug-in
  // keeps between calls carries over from one test to the next.
  static void SetUpTestSuite() {
    printer_ = std::make_unique<SpoolerPrinter>(u"ZL Wine DevMode");
    session_ = std::make_unique<host::PluginSession>(WString());
  }
  static void TearDownTestSuite() {
    // The plug-in's session ends while the printer still exists, the reverse of the set-up order.
    session_.reset();
    printer_.reset();
  }

  // The default printer argument is evaluated at each call, so it uses the printer that exists
  // then. Passing nullptr explicitly asks for a call without one.
  static HRESULT DevMode(DWORD mode, const PrivateDevmode* in, PrivateDevmode* out, HANDLE printer = printer_->Handle(),
                         DWORD bufferSize = kPrivateDevmodeSize) {
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer;
    param.hModule = session_->Library();
    // The parameter block has no const input pointer, hence the cast; the callers' input records
    // are still meant to be read only.
    param.pOEMDMIn = const_cast<PrivateDevmode*>(in);
    param.pOEMDMOut = out;
    param.cbBufSize = bufferSize;
    const HRESULT result = session_->Plugin().DevMode(mode, &param);
    // The plug-in answers a size request by writing into cbBufSize. In the other modes that field
    // is only an input, so the last answer is kept.
    if (mode == OEMDM_SIZE) sizeAnswered_ = param.cbBufSize;
    return result;
  }

  static inline std::unique_ptr<SpoolerPrinter> printer_;
  static inline std::unique_ptr<host::PluginSession> session_;
  static inline DWORD sizeAnswered_ = 0;
};

// The dependent files are matched by position, so their order matters as well as their number.
// Each must lie in a folder named 3 and hold the same bytes as the sample it was installed from.
TEST_F(SpoolerDevMode, SpoolerListsTheInstalledSampleDriver) {
  EXPECT_EQ(Spooler().DriverName(printer_->Handle()), WString(testing::kSampleModel));
  const auto files = Spooler().DependentFiles(printer_->Handle());
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), 3u);
  const SampleFolder sample;
  const char* const names[] = {"ZLSAMPLE.CAP", "ZLSAMPLE.INI", "ZLCCM.INI"};
  for (std::size_t i = 0; i < 3; ++i) {
    const WString& installed = (*files)[i];
    EXPECT_TRUE(EndsWithIgnoringCase(installed, u"\\3\\" + std::filesystem::path(names[i]).u16string()))
        << std::filesystem::path(installed).string();
    EXPECT_EQ(Contents(installed), Contents(sample.File(names[i]))) << names[i];
  }
}

// A size request passes neither an input nor an output record; the answer comes back only through
// the parameter block.
TEST_F(SpoolerDevMode, SizeIsTheRecordSize) {
  EXPECT_EQ(DevMode(OEMDM_SIZE, nullptr, nullptr), S_OK);
  EXPECT_EQ(sizeAnswered_, kPrivateDevmodeSize);
}

// The record starts as 0xAB bytes, so the values checked below must have been written by the call,
// and the one field expected to be untouched can be recognised.
TEST_F(SpoolerDevMode, DefaultFindsTheInstalledDriverFiles) {
  PrivateDevmode out = Filled(0xAB);
  ASSERT_EQ(DevMode(OEMDM_DEFAULT, nullptr, &out), S_OK);

  EXPECT_EQ(out.header.dwSize, kPrivateDevmodeSize);
  EXPECT_EQ(out.header.dwSignature, kPluginSignature);
  EXPECT_EQ(out.header.dwVersion, kPluginVersion);
  // The directory of the plug-in's own environment, whose version-3 folder holds the files.
  const std::filesystem::path configIni(out.configIniPath), capability(out.capabilityFilePath);
  // Built from the directory the plug-in itself reported, which ties its two answers together: the
  // INI must lie under that very directory, not just in some folder named 3.
  const std::u16string folder = std::u16string(out.driverDirectory) + u"\\3\\ZLSAMPLE.INI";
  EXPECT_TRUE(EndsWithIgnoringCase(out.configIniPath, folder.c_str())) << configIni;
  EXPECT_TRUE(EndsWithIgnoringCase(out.configIniPath, u"\\3\\ZLSAMPLE.INI")) << configIni;
  EXPECT_TRUE(EndsWithIgnoringCase(out.capabilityFilePath, u"\\3\\ZLSAMPLE.CAP")) << capability;
  EXPECT_EQ(configIni.parent_path(), capability.parent_path());
  EXPECT_TRUE(std::filesystem::exists(configIni));
  EXPECT_TRUE(std::filesystem::exists(capability));
  EXPECT_EQ(out.compressionClass, 2);  // the sample's "Compression" is 0x0501
  EXPECT_EQ(out.currentOverlays[0], kNoOverlay);
  EXPECT_EQ(out.reserved604, 1u);
  EXPECT_EQ(out.reserved84, 0xABABABABu);  // outside what defaults set
}

// With no printer to ask for dependent files, both file paths are expected empty and the
// compression class 0, yet the call succeeds and the directory still ends in the folder of this
// build's architecture.
TEST_F(SpoolerDevMode, DefaultWithoutAPrinterStillNamesTheDriverDirectory) {
  PrivateDevmode out = Filled(0);
  ASSERT_EQ(DevMode(OEMDM_DEFAULT, nullptr, &out, nullptr), S_OK);
  EXPECT_TRUE(EndsWithIgnoringCase(out.driverDirectory, kDriverFolder));
  EXPECT_EQ(out.configIniPath[0], 0);
  EXPECT_EQ(out.capabilityFilePath[0], 0);
  EXPECT_EQ(out.compressionClass, 0);
}

TEST_F(SpoolerDevMode, RefusesABufferSmallerThanTheRecordWithTheLastError) {
  PrivateDevmode out = Filled(0xAB);
  // A known value is planted first, so the code read afterwards must have been set by the refused
  // call and not left by an earlier one.
  System().SetLastError(kLastErrorSentinel);
  // One byte short is the closest failing size, which pins the boundary exactly at the record
  // size.
  EXPECT_EQ(DevMode(OEMDM_DEFAULT, nullptr, &out, printer_->Handle(), kPrivateDevmodeSize - 1), E_FAIL);
  EXPECT_EQ(System().LastError(), ERROR_INSUFFICIENT_BUFFER);
  // The first header field still holds the fill pattern, so the refusal came before the header's
  // size was written.
  EXPECT_EQ(out.header.dwSize, 0xABABABABu);
}

// The same input value can end differently by mode: 101 survives a convert but becomes 0 in a
// merge, while 40 passes the merge. A foreign signature makes convert drop even the 40.
TEST_F(SpoolerDevMode, ConvertAndMergeCarryTheRecordOver) {
  PrivateDevmode defaults = Filled(0);
  ASSERT_EQ(DevMode(OEMDM_DEFAULT, nullptr, &defaults), S_OK);
  struct Case {
    const char* description;
    DWORD mode;
    DWORD inSignature;
    LONG inOptionItemValue;
    LONG expectedOptionItemValue;
  } cases[] = {
      {"convert of an own record copies it", OEMDM_CONVERT, kPluginSignature, 101, 101},
      {"merge validates the option item value", OEMDM_MERGE, kPluginSignature, 101, 0},
      {"merge keeps a valid value", OEMDM_MERGE, kPluginSignature, 40, 40},
      {"convert of a foreign block resets the record", OEMDM_CONVERT, 0x12345678, 40, 0},
  };
  for (const Case& c : cases) {
    // The input differs from the defaults only in signature and option value, so a different
    // outcome can be put down to those two.
    PrivateDevmode in = defaults;
    in.header.dwSignature = c.inSignature;
    in.optionItemValue = c.inOptionItemValue;
    PrivateDevmode out = defaults;
    // None of the cases expects 7, so a call that left the output's value alone would fail the
    // check.
    out.optionItemValue = 7;
    ASSERT_EQ(DevMode(c.mode, &in, &out), S_OK) << c.description;
    EXPECT_EQ(out.header.dwSignature, kPluginSignature) << c.description;
    EXPECT_EQ(out.header.dwSize, kPrivateDevmodeSize) << c.description;
    EXPECT_EQ(out.optionItemValue, c.expectedOptionItemValue) << c.description;
    // The path must match the defaults in each case, including the one where a foreign block
    // resets the record.
    EXPECT_EQ(WString(out.configIniPath), WString(defaults.configIniPath)) << c.description;
  }
}

}  // namespace
}  // namespace zl
