// Opening the ICC setting dialog (and closing it at once) with 50, 200 and 500 profiles
// installed in the colour directory: the lists read every profile's header and
// description. Target: under 100 ms at 500, growing linearly.
// Run: build/native/bin/icc_dialog_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_driver.h"
#include "colour/icc_dialog.h"
#include "common/utf8.h"
#include "core/module_state.h"
#include "headless/user_actions.h"
#include "platform/platform.h"
#include "plugin_session.h"
#include "resources/resource_ids.h"

namespace {

namespace fs = std::filesystem;

// Real profiles of every class the lists show, version 2 and 4 descriptions among them.
const fs::path kProfiles[] = {
    "/usr/share/color/icc/sRGB.icc",
    "/usr/share/color/icc/ghostscript/default_cmyk.icc",
    "/usr/share/color/icc/ghostscript/ps_cmyk.icc",
    "/usr/share/color/icc/ghostscript/ps_rgb.icc",
    "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc",
};

fs::path ColourDirectory() {
  zl::WCHAR folder[512] = {};
  zl::DWORD size = sizeof folder;
  zl::Colour().ColorDirectory(folder, &size);
  return zl::ToUtf8(folder);
}

// The colour directory holds exactly count profiles, copies of the real ones in turn.
void FillColourDirectory(int count) {
  const fs::path directory = ColourDirectory();
  fs::remove_all(directory);
  fs::create_directories(directory);
  for (int i = 0; i < count; ++i)
    fs::copy_file(kProfiles[i % std::size(kProfiles)], directory / ("profile" + std::to_string(i) + ".icc"));
}

void OpenIccDialog(benchmark::State& state) {
  zl::host::DriverSession& session = zl::bench::SampleSession();
  zl::Module().module = zl::Library().Load(zl::host::DefaultPluginPath().c_str());
  FillColourDirectory(static_cast<int>(state.range(0)));
  zl::IccSetting setting{};
  zl::IccSetting* list[zl::kMaxIccSettings] = {&setting};
  const zl::HANDLE heap = zl::Heap().Create();
  for (auto _ : state) {
    zl::host::headless::QueueDialog(IDD_ICC_SETTING, {zl::host::headless::UserAction::PressingEscape()});
    zl::IccEditRequest request{heap, zl::FALSE, session.Printer().Handle(), 0, list, nullptr};
    zl::EditIccSetting(nullptr, request);
  }
  zl::Heap().Destroy(heap);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(OpenIccDialog)->Arg(50)->Arg(200)->Arg(500)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
