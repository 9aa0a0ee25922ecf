// Benchmarks of the overlay store on the POSIX stand-ins: saving and loading catalogs of
// 0, 8 and 32 overlays (each with three forms, custom pages and a full form-name history)
// in the driver's ConfigIni. Each runs as one batch of the profile port (one parse of the
// file, one atomic replacement); "Unbatched" runs the same calls one by one, each read
// parsing the file and each write replacing it, as before the batch, for comparison. The files live in the temporary
// folder (TMPDIR), whose disk sets the price of the flush.
// Run: build/native/bin/overlay_store_bench (not part of ctest);
// bench/overlay_store_side_by_side.sh puts its figures beside the same calls through Wine's
// private-profile functions.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "overlay_catalog_fixture.h"
#include "platform/platform.h"

namespace {

using namespace zl;
using zl::bench::Catalog;

// The process's profile port without batches: every write replaces the file.
class UnbatchedProfile final : public ProfilePort {
 public:
  explicit UnbatchedProfile(ProfilePort& real) : real_(real) {}
  DWORD ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out, DWORD capacity,
                   const WCHAR* file) override {
    return real_.ReadString(section, key, fallback, out, capacity, file);
  }
  UINT ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) override {
    return real_.ReadInt(section, key, fallback, file);
  }
  bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) override {
    return real_.WriteString(section, key, value, file);
  }

 private:
  ProfilePort& real_;
};

void Save(benchmark::State& state, bool batched) {
  zl::bench::BenchFolder folder("overlay_store_bench");
  WString file = folder.File("ZL.INI");
  Catalog catalog(file, static_cast<int>(state.range(0)));
  ProfilePort* real = platform().profile;
  UnbatchedProfile unbatched(*real);
  if (!batched) platform().profile = &unbatched;
  for (auto _ : state)
    if (!SaveOverlayCatalog(catalog.context)) state.SkipWithError("save failed");
  platform().profile = real;
}

void SaveCatalog(benchmark::State& state) { Save(state, true); }
void SaveCatalogUnbatched(benchmark::State& state) { Save(state, false); }

void Load(benchmark::State& state, bool batched) {
  zl::bench::BenchFolder folder("overlay_store_bench");
  WString file = folder.File("ZL.INI");
  Catalog catalog(file, static_cast<int>(state.range(0)));
  SaveOverlayCatalog(catalog.context);
  ProfilePort* real = platform().profile;
  UnbatchedProfile unbatched(*real);
  if (!batched) platform().profile = &unbatched;
  for (auto _ : state) {
    LoadOverlayCatalog(catalog.context);
    benchmark::DoNotOptimize(catalog.context.overlayCatalog);
  }
  platform().profile = real;
}

void LoadCatalog(benchmark::State& state) { Load(state, true); }
void LoadCatalogUnbatched(benchmark::State& state) { Load(state, false); }

BENCHMARK(SaveCatalog)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCatalogUnbatched)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalog)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCatalogUnbatched)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
