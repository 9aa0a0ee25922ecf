// The printer initialisation event's dealings with the spooler: which printer-data writes it
// makes, what a refused write does, and which events open the printer at all.
#include <gtest/gtest.h>

#include <cstring>

#include "forwarding_ports.h"
#include "interface/oemui.h"
#include "platform/platform.h"
#include "posix/file_security.h"
#include "prnui/printer_event.h"
#include "test_printer.h"

namespace zl {
namespace {

// The store's spooler, counting openings and data writes, refusing the writes when told.
class RecordingSpooler final : public testing::ForwardingSpooler {
 public:
  HANDLE OpenPrinter(const WCHAR* name, DWORD access) override {
    // Attempts are counted before the outcome is known, so a name that cannot be opened still adds
    // one here.
    ++openings;
    return ForwardingSpooler::OpenPrinter(name, access);
  }
  bool ClosePrinter(HANDLE printer) override {
    ++closings;
    return ForwardingSpooler::ClosePrinter(printer);
  }
  DWORD SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) override {
    ++writes;
    // A refused write is counted too but never reaches the store, so a test can tell an attempt
    // that failed from no attempt.
    return refuseWrites ? ERROR_ACCESS_DENIED : ForwardingSpooler::SetPrinterData(printer, name, value);
  }

  int openings = 0, closings = 0, writes = 0;
  bool refuseWrites = false;
};

class PrinterEventTest : public ::testing::Test {
 protected:
  // The type is a parameter so that a test can store the right four bytes under the wrong type.
  void SetProtocol(DWORD type, DWORD number) {
    PrinterDataValue value{type, std::vector<BYTE>(sizeof number)};
    std::memcpy(value.bytes.data(), &number, sizeof number);
    ASSERT_EQ(Spooler().SetPrinterData(printer, u"Protocol", value), ERROR_SUCCESS);
  }
  // Initialising the printer gives its INI file an access list, so an empty list means that the
  // event did not get as far as the file.
  bool IniPrepared() { return !posix::ReadFileSecurity(store.InstalledFile("ZLSAMPLE.INI").string()).access.empty(); }

  testing::TestStore store;
  // The initialiser uses store, so store has to stay declared above printer.
  HANDLE printer = store.AddSamplePrinter("Office");
};

TEST_F(PrinterEventTest, AProtocolAlreadySetIsNotWrittenAgain) {
  // The value is set before the recording spooler exists, so this write is not in its count.
  SetProtocol(REG_DWORD, 4);
  RecordingSpooler spooler;
  // FALSE is the good answer here; the event returns TRUE when it fails.
  EXPECT_EQ(PrinterInitEvent(u"Office", PRINTER_EVENT_INITIALIZE, 0, 0), FALSE);
  EXPECT_EQ(spooler.writes, 0);
  EXPECT_EQ(spooler.openings, spooler.closings);
  EXPECT_TRUE(IniPrepared());
}

TEST_F(PrinterEventTest, AProtocolThatCannotBeWrittenFailsTheEventAndTouchesNoFile) {
  // The number is right but the type is not REG_DWORD, so the event has to write the value again
  // and meets the refusal. One write is expected, which also means no second try.
  SetProtocol(REG_BINARY, 4);
  RecordingSpooler spooler;
  spooler.refuseWrites = true;
  EXPECT_EQ(PrinterInitEvent(u"Office", PRINTER_EVENT_INITIALIZE, 0, 0), TRUE);
  EXPECT_EQ(spooler.writes, 1);
  EXPECT_EQ(spooler.openings, spooler.closings);
  EXPECT_FALSE(IniPrepared());
}

TEST_F(PrinterEventTest, OtherEventsAndUnknownPrintersChangeNothing) {
  RecordingSpooler spooler;
  for (INT event : {PRINTER_EVENT_ADD_CONNECTION, PRINTER_EVENT_DELETE_CONNECTION, PRINTER_EVENT_DELETE})
    EXPECT_EQ(PrinterInitEvent(u"Office", event, 0, 0), FALSE);
  EXPECT_EQ(spooler.openings, 0);
  // An unknown printer is not reported as a failure. The openings are not checked after this call,
  // because the attempt itself counts as one.
  EXPECT_EQ(PrinterInitEvent(u"No Such Printer", PRINTER_EVENT_INITIALIZE, 0, 0), FALSE);
  EXPECT_EQ(spooler.writes, 0);
  EXPECT_FALSE(IniPrepared());
}

}  // namespace
}  // namespace zl
