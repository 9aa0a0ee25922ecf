// The driver's helper functions the host offers the plug-in: DrvUpdateUISetting through
// poemuiobj and the helper interface, DrvGetDriverSetting with the printer's installable
// options, and those options kept in the printer's data.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "common/utf8.h"
#include "driver_items.h"
#include "driver_services.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "plugin_session.h"
#include "ppd/ppd_reader.h"
#include "test_printer.h"

namespace zl::host {
namespace {

class DriverServicesTest : public ::testing::Test {
 protected:
  DriverServicesTest() : items_(BuildDocumentItems(ReadPpd(std::filesystem::path(ZL_SAMPLE_DIR) / "ZLSAMPLE.PPD"))) {
    services_.UseItems(&items_);
    services_.UseInstalledOptions(InstalledOptions::Parse("ZLHDD=True;ZLFinisher=False;InstalledMemory=128Meg"));
  }

  // Returns a reference into items_, because the update function identifies an item by its address
  // and a copy would be refused. The name must exist, as the result of Find is not checked.
  OPTITEM& Item(const char* name) { return items_[*items_.Find(name)]; }
  OEMUIPROCS& Procs() { return *services_.UiObject()->pOemUIProcs; }

  // Declared before services_, which is given a pointer to it. Members are destroyed in reverse
  // order, so the items outlive the services.
  OptionItems items_;
  DriverServices services_;
};

// The caller sets Sel first and passes the old selection as an argument. The record takes the new
// value from the item, so the scale change is logged as 100 before and 150 after.
TEST_F(DriverServicesTest, UpdatesAreRecordedInOrderWithTheSelectionsTheDriverSaw) {
  OEMUIOBJ* driver = services_.UiObject();
  Item("ZLStaple").Sel = 2;
  EXPECT_EQ(Procs().DrvUpdateUISetting(driver, &Item("ZLStaple"), 0, OEMCUIP_DOCPROP), TRUE);
  Item("DMPUB_SCALE").Sel = 150;
  EXPECT_EQ(Procs().DrvUpdateUISetting(driver, &Item("DMPUB_SCALE"), 100, OEMCUIP_DOCPROP), TRUE);

  ASSERT_EQ(services_.Updates().size(), 2u);
  const UpdateRecord& staple = services_.Updates()[0];
  EXPECT_EQ(staple.item, items_.Find("ZLStaple"));
  EXPECT_EQ(staple.name, "ZLStaple");
  EXPECT_EQ(staple.previousSelection, 0u);
  EXPECT_EQ(staple.newSelection, 2);
  EXPECT_EQ(staple.mode, OEMCUIP_DOCPROP);
  EXPECT_EQ(services_.Updates()[1].name, "DMPUB_SCALE");
  EXPECT_EQ(services_.Updates()[1].newSelection, 150);
}

// A refusal shows in the answer, not in a missing record, and it concerns the named item only:
// ZLCollate is still accepted.
TEST_F(DriverServicesTest, RefusedItemIsAnsweredFalseAndStillRecorded) {
  services_.RefuseUpdatesOf("ZLStaple");
  EXPECT_EQ(Procs().DrvUpdateUISetting(services_.UiObject(), &Item("ZLStaple"), 0, OEMCUIP_DOCPROP), FALSE);
  EXPECT_EQ(Procs().DrvUpdateUISetting(services_.UiObject(), &Item("ZLCollate"), 0, OEMCUIP_DOCPROP), TRUE);
  ASSERT_EQ(services_.Updates().size(), 2u);
  EXPECT_EQ(services_.Updates()[0].answer, FALSE);
  EXPECT_EQ(services_.Updates()[1].answer, TRUE);
}

TEST_F(DriverServicesTest, AddressThatIsNoDriverItemIsRefused) {
  OPTITEM stranger{};
  const void* cases[] = {&stranger, reinterpret_cast<const char*>(&Item("ZLStaple")) + 4, nullptr};
  for (const void* address : cases) {
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Procs().DrvUpdateUISetting(services_.UiObject(), const_cast<void*>(address), 0, OEMCUIP_DOCPROP), FALSE);
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(services_.Updates().back().item);
  }
}

// A list item's selection must name one of its options; a value item (the scale) holds a
// value of its own.
TEST_F(DriverServicesTest, ASelectionPastTheItemsOptionsIsRefusedAndRecorded) {
  const LONG options = static_cast<LONG>(Item("ZLStaple").pOptType->Count);
  const struct {
    const char* item;
    LONG selection;
    BOOL answer;
  } cases[] = {
      {"ZLStaple", options - 1, TRUE},
      {"ZLStaple", options, FALSE},
      {"ZLStaple", -1, FALSE},
      {"DMPUB_SCALE", 400, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.selection));
    Item(c.item).Sel = c.selection;
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(Procs().DrvUpdateUISetting(services_.UiObject(), &Item(c.item), 0, OEMCUIP_DOCPROP), c.answer);
    if (!c.answer) {
      EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(services_.Updates().back().answer, c.answer);
    EXPECT_EQ(services_.Updates().back().newSelection, c.selection);
  }
}

// The foreign object has the right size and even the real function table, so only its address
// gives it away. Unlike an unknown item, an unknown driver leaves no record, since there are no
// services to record it in.
TEST_F(DriverServicesTest, ForeignDriverObjectIsRefused) {
  OEMUIOBJ foreign{sizeof(OEMUIOBJ), &Procs()};
  EXPECT_EQ(Procs().DrvUpdateUISetting(&foreign, &Item("ZLStaple"), 0, OEMCUIP_DOCPROP), FALSE);
  EXPECT_EQ(Procs().DrvUpdateUISetting(nullptr, &Item("ZLStaple"), 0, OEMCUIP_DOCPROP), FALSE);
  EXPECT_TRUE(services_.Updates().empty());
}

TEST_F(DriverServicesTest, DriverSettingAnswersTheInstalledChoiceOrWhyNot) {
  const struct {
    const char* feature;
    DWORD size;
    bool nullOutput;
    BOOL answer;
    DWORD error;
    DWORD needed;
    const char* text;
  } cases[] = {
      {"ZLHDD", 64, false, TRUE, 0, 5, "True"},
      {"ZLFinisher", 64, false, TRUE, 0, 6, "False"},
      {"ZLHDD", 5, false, TRUE, 0, 5, "True"},
      {"ZLHDD", 4, false, FALSE, ERROR_INSUFFICIENT_BUFFER, 5, ""},
      {"ZLHDD", 64, true, FALSE, ERROR_INSUFFICIENT_BUFFER, 5, ""},
      {"ZLOptionMPF", 64, false, FALSE, ERROR_INVALID_PARAMETER, 0, ""},
      {"zlhdd", 64, false, FALSE, ERROR_INVALID_PARAMETER, 0, ""},  // keywords are case-sensitive
  };
  for (const auto& c : cases) {
    char buffer[64] = {};
    DWORD needed = 0;
    DWORD returned = 0;
    System().SetLastError(kLastErrorSentinel);
    const BOOL answer = Procs().DrvGetDriverSetting(services_.UiObject(), c.feature, c.nullOutput ? nullptr : buffer,
                                                    c.size, &needed, &returned);
    EXPECT_EQ(answer, c.answer) << c.feature << " " << c.size;
    EXPECT_STREQ(buffer, c.text) << c.feature << " " << c.size;
    EXPECT_EQ(needed, c.needed) << c.feature << " " << c.size;
    EXPECT_EQ(returned, answer ? 1u : 0u);
    if (!answer) {
      EXPECT_EQ(System().LastError(), c.error) << c.feature << " " << c.size;
    }
  }
}

TEST_F(DriverServicesTest, DriverSettingConstantsAreNotSupported) {
  char buffer[64] = {};
  DWORD needed = 0;
  EXPECT_EQ(Procs().DrvGetDriverSetting(services_.UiObject(), reinterpret_cast<const char*>(1), buffer, sizeof buffer,
                                        &needed, nullptr),
            FALSE);
  EXPECT_EQ(System().LastError(), ERROR_NOT_SUPPORTED);
}

// The helper is made without any link to services_ and finds them through the driver object passed
// first. It turns TRUE into S_OK and FALSE into E_FAIL. Of the three updates the refused one is
// recorded and the one with a null driver is not, which makes two.
TEST_F(DriverServicesTest, HelperInterfaceAnswersTheSameThroughItsFirstArgument) {
  DriverHelper helper;
  char buffer[16] = {};
  DWORD needed = 0;
  DWORD returned = 0;
  EXPECT_EQ(helper.DrvGetDriverSetting(services_.UiObject(), "ZLHDD", buffer, sizeof buffer, &needed, &returned), S_OK);
  EXPECT_STREQ(buffer, "True");
  EXPECT_EQ(helper.DrvGetDriverSetting(services_.UiObject(), "ZLHDD", buffer, 2, &needed, &returned), E_FAIL);
  services_.RefuseUpdatesOf("OutputBin");
  EXPECT_EQ(helper.DrvUpdateUISetting(services_.UiObject(), &Item("OutputBin"), 0, OEMCUIP_DOCPROP), E_FAIL);
  EXPECT_EQ(helper.DrvUpdateUISetting(services_.UiObject(), &Item("ZLTone"), 0, OEMCUIP_DOCPROP), S_OK);
  EXPECT_EQ(helper.DrvUpdateUISetting(nullptr, &Item("ZLTone"), 0, OEMCUIP_DOCPROP), E_FAIL);
  EXPECT_EQ(services_.Updates().size(), 2u);
}

// Setting ZLHDD again replaces its value in place, so it stays first. The separators are written
// as %3B and %3D. The percent sign itself becomes %25, or "b%c" could be taken for an escape when
// it is parsed back.
TEST(InstalledOptions, TextRoundTripsEvenWithTheSeparatorsInNames) {
  InstalledOptions options;
  options.Set("ZLHDD", "True");
  options.Set("Odd;Key", "a=b%c");
  options.Set("ZLHDD", "False");
  EXPECT_EQ(options.Format(), "ZLHDD=False;Odd%3BKey=a%3Db%25c");
  const InstalledOptions back = InstalledOptions::Parse(options.Format());
  EXPECT_EQ(back.Entries(), options.Entries());
  // Parts that say nothing are skipped.
  EXPECT_EQ(InstalledOptions::Parse(";=x;NoEquals;;ZLHDD=True;").Format(), "ZLHDD=True");
}

// A printer with nothing stored yields no entries. The value is then read past the load function
// to fix its stored form: 27 UTF-16 characters and a terminating zero, 56 bytes in all.
TEST(InstalledOptions, StateLastsInThePrinterData) {
  testing::TestStore store;
  const HANDLE printer = store.AddSamplePrinter();
  EXPECT_TRUE(LoadInstalledOptions(printer).Entries().empty());
  SaveInstalledOptions(printer, InstalledOptions::Parse("ZLHDD=True;ZLFinisher=False"));
  EXPECT_EQ(LoadInstalledOptions(printer).Format(), "ZLHDD=True;ZLFinisher=False");

  PrinterDataValue stored;
  ASSERT_EQ(Spooler().GetPrinterData(printer, u"InstalledOptions", stored), ERROR_SUCCESS);
  EXPECT_EQ(stored.type, REG_SZ);
  const std::u16string text = u"ZLHDD=True;ZLFinisher=False";
  ASSERT_EQ(stored.bytes.size(), (text.size() + 1) * 2);
  EXPECT_EQ(std::memcmp(stored.bytes.data(), text.c_str(), stored.bytes.size()), 0);

  // A value of another type is not the state.
  Spooler().SetPrinterData(printer, u"InstalledOptions", PrinterDataValue{REG_DWORD, {1, 0, 0, 0}});
  // The type is checked before the bytes are read, and a wrong one counts as no state at all, not
  // as an error.
  EXPECT_TRUE(LoadInstalledOptions(printer).Entries().empty());
}

}  // namespace
}  // namespace zl::host
