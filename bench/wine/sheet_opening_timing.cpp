// Opening the sample driver's document properties in the system's property sheet, as the
// driver does (the driver's items, CommonUIProp, the sheet method's INIT, every page the
// plug-in added visited once, then Cancel), beside the same sheet made of the same page
// templates with procedures that do nothing. The difference is what the plug-in's own work
// costs; the rest is the system making the sheet and its dialogs.
// Run under Wine with a display (see the README's benchmarks): prints one line per case and
// the plug-in's share of an opening.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

#include "host_sheet.h"
#include "interface/window_messages.h"
#include "properties_session.h"

namespace {

using namespace zl;
using namespace zl::host;

constexpr int kOpenings = 20;

INT_PTR ZL_STDCALL DoNothing(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

// The median of kOpenings runs of open, in milliseconds, after one run to warm up.
double MedianMilliseconds(const std::function<void()>& open) {
  open();
  std::vector<double> times;
  for (int i = 0; i < kOpenings; ++i) {
    const auto start = std::chrono::steady_clock::now();
    open();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void OpenWithThePlugin(DriverSession& driver, const std::vector<unsigned char>& defaults) {
  driver.Devmode() = defaults;
  PropertiesSession session(driver, PropertiesKind::kDocument);
  for (int page = 1; page < session.Sheet().PageCount(); ++page) session.Sheet().SelectPage(page);
  session.PressCancel();
}

void OpenWithPlainPages(const std::vector<AddedPage>& pages) {
  HostSheet sheet;
  for (const AddedPage& page : pages) {
    PROPSHEETPAGEW record{};
    record.dwSize = sizeof record;
    record.hInstance = page.module;
    record.pszTemplate = MakeIntResource(page.templateId);
    record.pfnDlgProc = DoNothing;
    sheet.AddPage(record);
  }
  sheet.Open(0);
  for (int page = 1; page < sheet.PageCount(); ++page) sheet.SelectPage(page);
  sheet.PressCancel();
}

}  // namespace

int main() {
  try {
    DriverSessionRequest request;
    request.printer.installDriver = true;  // the sample afresh, whatever the prefix holds
    request.readOptions = true;
    DriverSession driver(request);
    const std::vector<unsigned char> defaults = driver.Devmode();
    std::vector<AddedPage> pages;
    {
      PropertiesSession probe(driver, PropertiesKind::kDocument);
      pages = probe.Pages();
      probe.PressCancel();
    }
    driver.Devmode() = defaults;

    const double plugin = MedianMilliseconds([&] { OpenWithThePlugin(driver, defaults); });
    const double plain = MedianMilliseconds([&] { OpenWithPlainPages(pages); });
    std::printf("%-44s %10s\n", "opening (median of 20)", "ms");
    std::printf("%-44s %10.1f\n", "the plug-in's pages", plugin);
    std::printf("%-44s %10.1f\n", "same templates, procedures doing nothing", plain);
    std::printf("the plug-in's share of an opening: %.1f ms of %.1f ms (%.0f%%) over %zu pages\n", plugin - plain,
                plugin, plugin > 0 ? 100.0 * (plugin - plain) / plugin : 0.0, pages.size());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sheet_opening_timing: %s\n", error.what());
    return 1;
  }
}
