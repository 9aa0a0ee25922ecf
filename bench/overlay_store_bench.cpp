// Benchmarks of the overlay store on the POSIX stand-ins: saving and loading catalogs of
// 0, 8 and 32 overlays (each with three forms, custom pages and a full form-name history)
// in the driver's ConfigIni, each call of the profile port on its own as the plug-in makes
// it. Every save writes the whole catalog through its journal. The files live in the
// temporary folder (TMPDIR), whose disk sets the price of each replacement.
// Run: build/native/bin/overlay_store_bench (not part of ctest);
// bench/overlay_store_side_by_side.sh puts its figures beside the same calls through Wine's
// private-profile functions.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "overlay_catalog_fixture.h"

namespace {

using namespace zl;
using zl::bench::Catalog;

void SaveCatalog(benchmark::State& state) {
  zl::bench::BenchFolder folder("overlay_store_bench");
  WString file = folder.File("ZL.INI");
  Catalog catalog(file, static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!SaveOverlayCatalog(catalog.context)) state.SkipWithError("save failed");
}

void LoadCatalog(benchmark::State& state) {
  zl::bench::BenchFolder folder("overlay_store_bench");
  WString file = folder.File("ZL.INI");
  Catalog catalog(file, static_cast<int>(state.range(0)));
  if (!SaveOverlayCatalog(catalog.context)) state.SkipWithError("save failed");
  for (auto _ : state) {
    LoadOverlayCatalog(catalog.context);
    benchmark::DoNotOptimize(catalog.context.overlayCatalog);
  }
}

BENCHMARK(SaveCatalog)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalog)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
