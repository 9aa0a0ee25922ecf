// Sizing, defaults, conversion and merge of the private DEVMODE record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/driver_files.h"
#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::TestStore;
using testing::U8;

// A record whose every byte holds the same value, so untouched bytes are easy to see.
PrivateDevmode Filled(unsigned char byte) {
  PrivateDevmode record;
  // The fill covers padding as well as members, because the size is that of the whole record.
  // Tests that compare two records with memcmp depend on that.
  std::memset(&record, byte, sizeof record);
  return record;
}

// Builds the parameter block for one HandleDevMode call. The block only borrows the two records,
// so they must outlive the call. Either pointer may be null and both may name the same record. The
// buffer size defaults to the full record, so a test passes a size only when the size itself is
// under test.
OEMDMPARAM Param(HANDLE printer, void* in, void* out, DWORD bufferSize = kPrivateDevmodeSize) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer;
  param.pOEMDMIn = in;
  param.pOEMDMOut = out;
  param.cbBufSize = bufferSize;
  return param;
}

// Checks the fields that DEFAULT and CONVERT both reset. Callers fill the record with 0xAB first,
// so a field that was left alone cannot pass by accident. Arrays are checked at element 0 only,
// since the reset need not touch the rest: after DEFAULT, currentOverlays[0] is 255 while
// currentOverlays[1] still reads 0xABAB.
void ExpectResetGroup(const PrivateDevmode& r) {
  EXPECT_EQ(r.header.dwVersion, 1u);
  EXPECT_EQ(r.reserved604, 1u);
  EXPECT_EQ(r.optionItemValue, 0);
  EXPECT_EQ(r.currentOverlays[0], 255);
  EXPECT_EQ(r.iccSettingIndex, 0);
  EXPECT_EQ(r.jobName[0], 0);
  EXPECT_EQ(r.jobPin[0], 0);
  EXPECT_EQ(r.ccmntTable[0], 0);
  EXPECT_EQ(r.ccmnvTable[0], 0);
  EXPECT_EQ(r.requestJobName, 0u);
  EXPECT_EQ(r.watermarkIndex, 0u);
  EXPECT_EQ(r.userColorSetting, 0u);
  EXPECT_EQ(r.reserved2564, 0u);
  EXPECT_EQ(r.pagesPerSheet, 0);
  EXPECT_EQ(r.reserved2568, 0);
  EXPECT_EQ(r.orientation, 0);
}

TEST(DevMode, ReportsTheRecordSize) {
  // A size query needs neither records nor a buffer. Starting from 0 shows that the call itself
  // stored the size.
  OEMDMPARAM param = Param(nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(HandleDevMode(OEMDM_SIZE, &param), S_OK);
  // The size is written as a number and not as kPrivateDevmodeSize, so a change to the record's
  // layout fails here even if the constant follows it.
  EXPECT_EQ(param.cbBufSize, 2572u);
}

TEST(DevMode, RefusesUnknownModesAndMissingParameters) {
  PrivateDevmode out = Filled(0xAB);
  OEMDMPARAM param = Param(nullptr, nullptr, &out);
  // The interface numbers its modes from 1 (OEMDM_SIZE) to 4 (OEMDM_MERGE), so 0 and 5 lie just
  // outside the range on either side.
  for (DWORD mode : {0u, 5u, 0xFFFFFFFFu}) {
    // Reset before each call, or the error left by the previous pass would satisfy the check
    // below.
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(HandleDevMode(mode, &param), E_FAIL) << mode;
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER) << mode;
  }
  System().SetLastError(kLastErrorSentinel);
  // The mode is a valid one here, so only the null parameter can cause the refusal.
  EXPECT_EQ(HandleDevMode(OEMDM_SIZE, nullptr), E_FAIL);
  EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
}

TEST(DevMode, RefusesAnOutputBufferSmallerThanTheRecord) {
  PrivateDevmode out = Filled(0xAB);
  const PrivateDevmode before = out;
  for (DWORD mode : {OEMDM_DEFAULT, OEMDM_CONVERT, OEMDM_MERGE}) {
    // One byte short: 2571 for a record of 2572. The record is passed as input too, because
    // CONVERT and MERGE return S_OK when a record is absent, which would hide the size check.
    OEMDMPARAM param = Param(nullptr, &out, &out, kPrivateDevmodeSize - 1);
    EXPECT_EQ(HandleDevMode(mode, &param), E_FAIL) << mode;
    EXPECT_EQ(System().LastError(), ERROR_INSUFFICIENT_BUFFER) << mode;
  }
  // The refusal has to come before the first write, so the record must still hold its fill after
  // three failed calls.
  EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
}

TEST(DevMode, DefaultFillsHeaderResetGroupAndDriverPaths) {
  TestStore store;
  HANDLE printer = store.AddSamplePrinter();
  PrivateDevmode out = Filled(0xAB);
  OEMDMPARAM param = Param(printer, nullptr, &out);
  ASSERT_EQ(HandleDevMode(OEMDM_DEFAULT, &param), S_OK);

  EXPECT_EQ(out.header.dwSize, 2572u);
  // Compares the signature byte by byte in memory order. Read as a number on a little-endian
  // machine, the same four bytes are 0x32303030.
  EXPECT_EQ(std::memcmp(&out.header.dwSignature, "0002", 4), 0);
  ExpectResetGroup(out);
  // The expected paths come from the store that holds the printer, so they show that the handle in
  // the parameter block decides which driver is looked up.
  EXPECT_EQ(U8(out.driverDirectory), (store.Root() / "store/drivers/W32X86").string());
  EXPECT_EQ(U8(out.configIniPath), store.InstalledFile("ZLSAMPLE.INI").string());
  EXPECT_EQ(U8(out.capabilityFilePath), store.InstalledFile("ZLSAMPLE.CAP").string());
  EXPECT_EQ(out.compressionClass, 2);  // the sample's "Compression" is 0x0501
  // Bytes outside the header, the reset group and the four set fields keep what the
  // host's buffer held.
  EXPECT_EQ(out.reserved64[0], 0xAB);
  // Only the first element of the array was reset to 255; the second one is still two fill bytes.
  EXPECT_EQ(out.currentOverlays[1], 0xABAB);
  EXPECT_EQ(out.ccmntTable[1], 0xAB);
  EXPECT_EQ(out.reserved84, 0xABABABABu);
  EXPECT_EQ(out.watermark.textSize, 0xABABABABu);
  EXPECT_EQ(out.reserved2570[1], 0xAB);
}

TEST(DevMode, DefaultForADriverWithoutItsFilesKeepsTheConfigField) {
  TestStore store;
  // The only file has neither an .ini nor a .cap extension, so the search for driver files finds
  // nothing to report.
  HANDLE printer = store.AddPrinter("Bare", "Bare Driver", {{"notes.txt", "x"}});
  PrivateDevmode out = Filled(0);
  const std::u16string stale = u"C:\\old\\ZL.INI";
  // Copies the characters without a terminator. The zero fill of the record ends the text.
  std::copy(stale.begin(), stale.end(), out.configIniPath);
  OEMDMPARAM param = Param(printer, nullptr, &out);
  ASSERT_EQ(HandleDevMode(OEMDM_DEFAULT, &param), S_OK);
  EXPECT_EQ(std::u16string(out.configIniPath), stale);
  EXPECT_EQ(out.capabilityFilePath[0], 0);
  EXPECT_EQ(out.compressionClass, 0);
  // The directory does not depend on which files were found, so it is set even for this driver.
  EXPECT_NE(out.driverDirectory[0], 0);
}

TEST(DevMode, DefaultWithoutAnOutputRecordFails) {
  // The buffer size is left at the full record, so the size check passes and the missing output
  // record is what fails. CONVERT and MERGE treat the same absence as success.
  OEMDMPARAM param = Param(nullptr, nullptr, nullptr);
  EXPECT_EQ(HandleDevMode(OEMDM_DEFAULT, &param), E_FAIL);
  EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
}

TEST(CompressionClass, TakesTheSecondHexadecimalDigit) {
  // The digit that counts is bits 8 to 11: 0x0501 gives 5, and 5 gives class 2. The cases sit at
  // the edges of the groups: 1 and 3 give 1, 4 and 6 give 2, 7 and 9 give 3, while 0, A and F give
  // 0. 0x00FF and 0xF501 show that the other digits have no say.
  const std::pair<UINT, WORD> cases[] = {
      {0x0000, 0}, {0x0100, 1}, {0x0300, 1}, {0x0400, 2}, {0x0500, 2}, {0x0600, 2},
      {0x0700, 3}, {0x0900, 3}, {0x00FF, 0}, {0xF501, 2}, {0x0A00, 0}, {0x0F00, 0},
  };
  for (const auto& [compression, expected] : cases)
    EXPECT_EQ(CompressionClass(compression), expected) << std::hex << compression;
}

TEST(Convert, AForeignBlockRewritesTheHeaderAndCopiesNothing) {
  PrivateDevmode in = Filled(0x11);
  // Any signature but the plug-in's own makes the block foreign, whatever its size says.
  in.header.dwSignature = 0x12345678;
  PrivateDevmode out = Filled(0xAB);
  OEMDMPARAM param = Param(nullptr, &in, &out);
  ASSERT_EQ(HandleDevMode(OEMDM_CONVERT, &param), S_OK);
  EXPECT_EQ(out.header.dwSize, 2572u);
  EXPECT_EQ(out.header.dwSignature, kPluginSignature);
  ExpectResetGroup(out);
  // CONVERT clears this field, whereas DEFAULT leaves it as it was. Had the input been copied, it
  // would read 0x11111111.
  EXPECT_EQ(out.reserved84, 0u);
  EXPECT_EQ(out.watermark.textSize, 0xABABABABu);
}

// The bytes CONVERT and MERGE always set: the last unit of each text field, which ends the
// text, and the three path fields, which are those of the printer's driver.
bool InTextEndOrPath(std::size_t offset) {
  // Each start is the field's offset plus its length without the last unit: jobName has 17
  // two-byte units, so its end lies at 16 * 2 = 32. colourText has single bytes, hence 15 and 1.
  // The last row covers three paths of 522 bytes in one range, which holds only while they stay
  // adjacent with driverDirectory first.
  const std::pair<std::size_t, std::size_t> ends[] = {
      {offsetof(PrivateDevmode, jobName) + 32, 2},
      {offsetof(PrivateDevmode, jobPin) + 8, 2},
      {offsetof(PrivateDevmode, watermark.text) + 256, 2},
      {offsetof(PrivateDevmode, watermark.fontName) + 64, 2},
      {offsetof(PrivateDevmode, watermark.colourText) + 15, 1},
      {offsetof(PrivateDevmode, driverDirectory), 3 * 522},
  };
  for (const auto& [start, size] : ends)
    if (offset >= start && offset < start + size) return true;
  return false;
}

// The two sizes are what the headers claim, not the sizes of the buffers; both records are always
// complete. GoogleTest finds PrintTo through the type and uses it to name the case in a failure.
struct CopyCase {
  DWORD inSize;
  DWORD outSize;
  // Counted from the start of the record, header included: the smallest of the two claimed sizes
  // and 2572.
  std::size_t copied;
  friend void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << "in " << c.inSize << ", out " << c.outSize << " bytes";
  }
};

class ConvertOwnBlock : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ConvertOwnBlock, CopiesTheShorterLengthAndResetsBeyondIt) {
  const CopyCase& c = GetParam();
  PrivateDevmode in = Filled(0x11);
  in.header.dwSignature = kPluginSignature;
  in.header.dwSize = c.inSize;
  PrivateDevmode out = Filled(0xAB);
  out.header.dwSignature = kPluginSignature;
  out.header.dwSize = c.outSize;
  OEMDMPARAM param = Param(nullptr, &in, &out);
  ASSERT_EQ(HandleDevMode(OEMDM_CONVERT, &param), S_OK);

  EXPECT_EQ(out.header.dwSize, 2572u);
  EXPECT_EQ(out.header.dwVersion, 1u);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&out);
  // Starts after the header's three DWORDs, 3 * 4 = 12 bytes, because CONVERT rewrites them. With
  // 4 bytes copied the loop has no passes and only the checks on the reset fields apply.
  for (std::size_t i = 12; i < c.copied; ++i) {
    if (InTextEndOrPath(i)) continue;
    ASSERT_EQ(bytes[i], 0x11) << "byte " << i;
  }
  if (c.copied < 2572) {
    EXPECT_EQ(out.orientation, 0);  // a reset value beyond the copy
    EXPECT_EQ(out.reserved604, 1u);
    EXPECT_EQ(bytes[2571], 0xAB);  // not in the reset group, not copied
  }
}

// The rows cover full length, a shorter input, a shorter output, two claims of 5000 that must be
// cut to the record's 2572 bytes, and an input shorter than its own header.
INSTANTIATE_TEST_SUITE_P(Lengths, ConvertOwnBlock,
                         ::testing::Values(CopyCase{2572, 2572, 2572}, CopyCase{100, 2572, 100}, CopyCase{2572, 50, 50},
                                           CopyCase{5000, 5000, 2572}, CopyCase{4, 2572, 4}));

TEST(Merge, ValidatesTheOptionItemValue) {
  // A value above 100 becomes 0 and is not lowered to 100, while 100 itself and -1 are kept.
  const std::pair<LONG, LONG> cases[] = {{101, 0}, {100, 100}, {-1, -1}, {0x7FFFFFFF, 0}};
  for (const auto& [value, expected] : cases) {
    PrivateDevmode in = Filled(0);
    // Version 7 makes the later check for 1 meaningful: MERGE has to write it.
    in.header = {kPrivateDevmodeSize, kPluginSignature, 7};
    in.optionItemValue = value;
    // Both records carry the plug-in's signature and full size, so only the option value can
    // change the outcome.
    PrivateDevmode out = in;
    OEMDMPARAM param = Param(nullptr, &in, &out);
    ASSERT_EQ(HandleDevMode(OEMDM_MERGE, &param), S_OK);
    EXPECT_EQ(out.optionItemValue, expected) << value;
    EXPECT_EQ(out.header.dwVersion, 1u);
  }
}

TEST(ConvertAndMerge, EndEveryTextAndTakeThePathsOfThePrintersDriver) {
  TestStore store;
  HANDLE printer =
      store.AddPrinter("P", "Model A", {{"A.INI", "[OEMFiles]\nOEMConfigFile1=x\n"}, {"A.CAP", "[Capability]\n"}});
  for (DWORD mode : {OEMDM_CONVERT, OEMDM_MERGE}) {
    for (HANDLE handle : {printer, static_cast<HANDLE>(nullptr)}) {
      // A record from a document made elsewhere: every text runs to its field's end.
      PrivateDevmode in = Filled(0x41);
      // A valid header makes the block count as the plug-in's own, so its texts really are copied.
      // The fill has no zero byte, so a terminator in the result must have been added.
      in.header = {kPrivateDevmodeSize, kPluginSignature, 1};
      PrivateDevmode out = Filled(0);
      out.header = in.header;
      OEMDMPARAM param = Param(handle, &in, &out);
      ASSERT_EQ(HandleDevMode(mode, &param), S_OK);
      // A length of 16 in a field of 17 units means that just the last unit was cleared and the
      // text before it survived.
      EXPECT_EQ(BoundedLength(out.jobName, 17), 16u);
      EXPECT_EQ(BoundedLength(out.jobPin, 5), 4u);
      EXPECT_EQ(BoundedLength(out.watermark.text, 129), 128u);
      EXPECT_EQ(BoundedLength(out.watermark.fontName, 33), 32u);
      EXPECT_EQ(out.watermark.colourText[15], 0);
      // Without a printer the paths are emptied. Those in the input are not kept, since they
      // describe the machine the record came from.
      if (handle == nullptr) {
        EXPECT_EQ(out.configIniPath[0], 0) << mode;
        EXPECT_EQ(out.capabilityFilePath[0], 0) << mode;
        EXPECT_EQ(out.driverDirectory[0], 0) << mode;
      } else {
        EXPECT_EQ(U8(out.configIniPath), store.InstalledFile("A.INI").string()) << mode;
        EXPECT_EQ(U8(out.capabilityFilePath), store.InstalledFile("A.CAP").string()) << mode;
        EXPECT_NE(out.driverDirectory[0], 0) << mode;
      }
    }
  }
}

// An absent record is a success with nothing to do. The one record serves first as output and then
// as input, and must come through both modes intact.
TEST(ConvertAndMerge, ChangeNothingWithoutBothRecords) {
  PrivateDevmode record = Filled(0x5A);
  const PrivateDevmode before = record;
  for (DWORD mode : {OEMDM_CONVERT, OEMDM_MERGE}) {
    OEMDMPARAM noInput = Param(nullptr, nullptr, &record);
    EXPECT_EQ(HandleDevMode(mode, &noInput), S_OK);
    OEMDMPARAM noOutput = Param(nullptr, &record, nullptr);
    EXPECT_EQ(HandleDevMode(mode, &noOutput), S_OK);
  }
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

}  // namespace
}  // namespace zl
