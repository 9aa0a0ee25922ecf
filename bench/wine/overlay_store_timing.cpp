// The overlay store's save and load of 0, 8 and 32 overlays through the Windows build,
// whose profile port calls the system's private-profile functions (under Wine, Wine's), so
// that bench/overlay_store_side_by_side.sh can put these figures beside the POSIX
// stand-in's. Each case is repeated until it has run for at least a second (three times at
// least); the line gives the mean time of one save or load.
// Run: build/mingw-x64/bin/overlay_store_timing.exe (under Wine; not part of ctest).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "overlay_catalog_fixture.h"

namespace {

using namespace zl;
using Clock = std::chrono::steady_clock;

constexpr auto kMinimumTime = std::chrono::seconds(1);
constexpr int kMinimumRuns = 3;

// The mean milliseconds of one call of step, or a negative number when a call failed.
template <typename Step>
double MeanMilliseconds(Step step) {
  int runs = 0;
  const Clock::time_point start = Clock::now();
  Clock::duration spent{};
  while (runs < kMinimumRuns || spent < kMinimumTime) {
    if (!step()) return -1;
    ++runs;
    spent = Clock::now() - start;
  }
  return std::chrono::duration<double, std::milli>(spent).count() / runs;
}

void Report(const char* name, int count, double milliseconds) {
  if (milliseconds < 0)
    std::printf("%s/%d failed\n", name, count);
  else
    std::printf("%s/%d %.3f ms\n", name, count, milliseconds);
}

}  // namespace

int main() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "overlay_store_timing";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  bool failed = false;
  for (int count : {0, 8, 32}) {
    WString file = FromUtf8((folder / ("ZL" + std::to_string(count) + ".INI")).string());
    bench::Catalog catalog(file, count);
    const double save = MeanMilliseconds([&] { return SaveOverlayCatalog(catalog.context); });
    const double load = MeanMilliseconds([&] { return LoadOverlayCatalog(catalog.context); });
    Report("SaveCatalog", count, save);
    Report("LoadCatalog", count, load);
    failed = failed || save < 0 || load < 0;
  }
  std::filesystem::remove_all(folder, error);
  return failed ? 1 : 0;
}
