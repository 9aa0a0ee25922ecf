// The one switch to the driver's page per process. Its state is process-wide and only ever
// grows, so each case runs in a fresh process: the test program run again for that case
// alone (a death test in the "threadsafe" style), which needs no way of resetting the state
// in the plug-in itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "host_sheet.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

std::string Switches() {
  std::string joined;
  for (const std::string& line : Recorded().Take())
    if (line.rfind("PSN_", 0) == 0 || line.rfind("WM_INITDIALOG", 0) == 0)
      joined += (joined.empty() ? "" : ", ") + line;
  return joined;
}

// Runs the case on a sheet of the four document pages, current on the second; answers
// whether the pages were told what the case expects, and the sheet came back to its page.
bool PlayCase(const VisitCase& c) {
  SetPrinterDataWritable(c.printerDataWritable);
  if (c.flagsBefore != 0) SetPageActivityFlag(c.flagsBefore);
  host::HostSheet sheet;
  for (const UINT id : {113u, 111u, 109u}) sheet.AddPage(PageRecord(id));
  sheet.AddPage(PageRecord(800, SupportModule()));
  sheet.Open(kVisitCurrentPage);
  Switches();
  VisitDriverPageOnce(sheet.PageWindow(kVisitCurrentPage));
  const std::string first = Switches();
  VisitDriverPageOnce(sheet.PageWindow(kVisitCurrentPage));
  const std::string second = Switches();
  const bool flagged = (PageActivityFlags() & kDriverPageVisited) != 0;
  const bool expectFlag = *c.firstCall != 0 || (c.flagsBefore & kDriverPageVisited) != 0;
  std::fprintf(stderr, "first: [%s]\nsecond: [%s]\ncurrent page %d, flag %d\n", first.c_str(), second.c_str(),
               sheet.CurrentPage(), flagged);
  return first == c.firstCall && second == c.secondCall && sheet.CurrentPage() == kVisitCurrentPage &&
         flagged == expectFlag;
}

TEST(VisitDriverPageOnce, SwitchesAtMostOnceAndNeverWhenThePrinterDataIsWritable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const VisitCase& c : VisitCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(std::exit(PlayCase(c) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace zl::testing
