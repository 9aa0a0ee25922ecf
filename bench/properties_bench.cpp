// Opening the document properties of the sample driver as the driver does: the plug-in is
// loaded once through DllGetClassObject; each iteration makes the driver's items, calls
// CommonUIProp twice, runs the sheet method's INIT, visits every page the plug-in added
// (so that each is made and initialised) and closes the sheet with Cancel.
// The second benchmark repeats that with 50, 200 and 1,000 driver items: the sample's PPD
// with features added until the driver makes that many items.
// Run: build/native/bin/properties_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_driver.h"
#include "driver_items.h"
#include "properties_session.h"

namespace {

using namespace zl::host;

void OpenDocumentProperties(benchmark::State& state, DriverSession& driver) {
  zl::DWORD items = 0;
  int pages = 0;
  const std::vector<unsigned char> defaults = driver.Devmode();
  for (auto _ : state) {
    driver.Devmode() = defaults;
    PropertiesSession session(driver, PropertiesKind::kDocument);
    for (int page = 1; page < session.Sheet().PageCount(); ++page) session.Sheet().SelectPage(page);
    items = session.Items().Count();
    pages = session.Sheet().PageCount();
    session.PressCancel();
  }
  state.counters["items"] = items;
  state.counters["pages"] = pages;
}

void BM_OpenSampleDocumentProperties(benchmark::State& state) {
  OpenDocumentProperties(state, zl::bench::SampleSession());
}
BENCHMARK(BM_OpenSampleDocumentProperties)->Unit(benchmark::kMicrosecond);

// The sample's PPD with extra three-choice features, enough for the driver to make
// wantedItems items (never fewer features than the sample has).
std::string PpdWithItems(std::size_t wantedItems) {
  DriverSession& sample = zl::bench::SampleSession();
  const std::size_t sampleItems = BuildDocumentItems(sample.Options().model).Count();
  std::ifstream in(sample.Printer().DataFile(), std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  for (std::size_t i = sampleItems; i < wantedItems; ++i) {
    const std::string name = "BenchFeature" + std::to_string(i);
    text += "*OpenUI *" + name + "/Bench Feature " + std::to_string(i) + ": PickOne\n*Default" + name +
            ": B\n";
    for (const char* choice : {"A", "B", "C"}) text += "*" + name + " " + choice + "/Choice " + choice + ": \"\"\n";
    text += "*CloseUI: *" + name + "\n";
  }
  return text;
}

void BM_OpenDocumentPropertiesByItems(benchmark::State& state) {
  OpenDocumentProperties(state, zl::bench::SessionWithPpd(PpdWithItems(static_cast<std::size_t>(state.range(0)))));
}
BENCHMARK(BM_OpenDocumentPropertiesByItems)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
