// The private DEVMODE's convert and merge as the driver calls them through the plug-in's
// interface, against a plain copy of the record's 2572 bytes.
// Run: build/native/bin/devmode_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_driver.h"
#include "interface/private_devmode.h"

namespace {

using zl::DWORD;

// Both buffers are copies of the session's record, made before the timed loop, so the calls write
// into a buffer of this function's own and later benchmarks still start from the session's
// settings.
void ConvertOrMerge(benchmark::State& state, DWORD mode) {
  zl::host::DriverSession& driver = zl::bench::SampleSession();
  const std::vector<unsigned char> in = driver.Devmode();
  std::vector<unsigned char> out = driver.Devmode();
  zl::OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = driver.Printer().Handle();
  param.hModule = driver.Plugin().Library();
  // The parameter block takes a pointer to non-const bytes, hence the cast; in and out must
  // outlive the loop, as param holds only their addresses.
  param.pOEMDMIn = const_cast<unsigned char*>(in.data());
  param.pOEMDMOut = out.data();
  param.cbBufSize = zl::kPrivateDevmodeSize;
  for (auto _ : state) {
    benchmark::DoNotOptimize(driver.Plugin().Plugin().DevMode(mode, &param));
    benchmark::ClobberMemory();
  }
  // One record counts per iteration, so the throughput compares directly with the plain copy's.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * zl::kPrivateDevmodeSize);
}

void BM_DevmodeConvert(benchmark::State& state) { ConvertOrMerge(state, zl::OEMDM_CONVERT); }
BENCHMARK(BM_DevmodeConvert);

void BM_DevmodeMerge(benchmark::State& state) { ConvertOrMerge(state, zl::OEMDM_MERGE); }
BENCHMARK(BM_DevmodeMerge);

void BM_PlainCopyOfTheRecord(benchmark::State& state) {
  const std::vector<unsigned char> in(zl::kPrivateDevmodeSize, 0x5A);
  std::vector<unsigned char> out(zl::kPrivateDevmodeSize);
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size());
    benchmark::DoNotOptimize(out.data());
    // Nothing reads out, so without these two barriers the compiler could drop the copy and time
    // an empty loop.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * zl::kPrivateDevmodeSize);
}
BENCHMARK(BM_PlainCopyOfTheRecord);

}  // namespace
