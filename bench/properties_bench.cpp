// Opening the document properties of the sample driver as the driver does: the plug-in is
// loaded once through DllGetClassObject; each iteration makes the driver's items, calls
// CommonUIProp twice, runs the sheet method's INIT, visits every page the plug-in added
// (so that each is made and initialised) and closes the sheet with Cancel.
// The second benchmark repeats that with 50, 200 and 1,000 driver items: the sample's PPD
// with features added until the driver makes that many items.
// The sample driver is installed with its support library, so that all four pages are made.
// Run: build/native/bin/properties_bench (not part of ctest); bench/properties_instructions.sh
// counts the instructions of the same openings.
#include <benchmark/benchmark.h>

#include "bench_driver.h"
#include "properties_opening.h"

namespace {

using namespace zl::bench;

void OpenDocumentProperties(benchmark::State& state, zl::host::DriverSession& driver) {
  OpeningSize size;
  const std::vector<unsigned char> defaults = driver.Devmode();
  for (auto _ : state) size = zl::bench::OpenDocumentProperties(driver, defaults);
  state.counters["items"] = static_cast<double>(size.items);
  state.counters["pages"] = size.pages;
}

void BM_OpenSampleDocumentProperties(benchmark::State& state) { OpenDocumentProperties(state, SampleSession()); }
BENCHMARK(BM_OpenSampleDocumentProperties)->Unit(benchmark::kMicrosecond);

void BM_OpenDocumentPropertiesByItems(benchmark::State& state) {
  OpenDocumentProperties(state, SessionWithPpd(PpdWithItems(static_cast<std::size_t>(state.range(0)))));
}
BENCHMARK(BM_OpenDocumentPropertiesByItems)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
