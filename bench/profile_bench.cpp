// Benchmarks of the private-profile stand-in's writes: each one replaces the file through a
// temporary file whose data is flushed to disk before the rename. Timed: one write into a
// small file, and the 230 writes of a full overlay catalog (32 definitions of 7 keys and
// the settings section). The files live in the temporary folder (TMPDIR), whose disk sets
// the price of the flush.
// Run: build/native/bin/profile_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "common/utf8.h"
#include "posix/posix_profile.h"

namespace {

using zl::posix::PosixProfile;

void SingleWrite(benchmark::State& state) {
  zl::bench::BenchFolder folder("profile_bench");
  const std::u16string file = folder.File("config.ini");
  PosixProfile profile;
  profile.WriteString(u"OverlaySetting", u"Count", u"0", file.c_str());
  int i = 0;
  for (auto _ : state) {
    const std::u16string value = zl::FromUtf8(std::to_string(i++ % 32));
    if (!profile.WriteString(u"OverlaySetting", u"Count", value.c_str(), file.c_str()))
      state.SkipWithError("write failed");
  }
}
BENCHMARK(SingleWrite)->Unit(benchmark::kMillisecond);

void OverlayCatalog(benchmark::State& state) {
  zl::bench::BenchFolder folder("profile_bench");
  const std::u16string file = folder.File("config.ini");
  PosixProfile profile;
  constexpr const char16_t* kKeys[] = {u"Overlay_Name",  u"Overlay_File",   u"Overlay_Page",   u"Overlay_Position",
                                       u"Overlay_Layer", u"Overlay_Copies", u"Overlay_Enabled"};
  int writes = 0;
  for (auto _ : state) {
    for (int definition = 0; definition < 32; ++definition) {
      const std::u16string section = zl::FromUtf8("Overlay_Info " + std::to_string(definition));
      for (const char16_t* key : kKeys) {
        profile.WriteString(section.c_str(), key, u"C:\\Overlays\\form.prn", file.c_str());
        ++writes;
      }
    }
    for (int setting = 0; setting < 6; ++setting) {
      const std::u16string key = zl::FromUtf8("Setting" + std::to_string(setting));
      profile.WriteString(u"OverlaySetting", key.c_str(), u"1", file.c_str());
      ++writes;
    }
  }
  state.counters["writes"] = benchmark::Counter(writes / static_cast<double>(state.iterations()));
}
BENCHMARK(OverlayCatalog)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
