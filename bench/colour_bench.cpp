// The CRD/CSA data file for an sRGB input and a CMYK printer output, each intent, side by
// side with Little CMS's own PostScript generation: the calls its psicc makes, in this
// process, and the psicc program itself (process start included), when it is installed.
// Run: build/native/bin/colour_bench (not part of ctest).
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "colour/crd_file.h"
#include "common/utf8.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInput = "/usr/share/color/icc/sRGB.icc";
const fs::path kOutput = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
const fs::path kPsicc = "/usr/bin/psicc";

// Our intent index as psicc's -t and Little CMS number intents, which is the system's
// numbering that the plug-in asks the colour system for.
int PsiccIntent(int intentIndex) { return static_cast<int>(zl::CrdIntent(intentIndex)); }

void DataFile(benchmark::State& state) {
  const int intent = static_cast<int>(state.range(0));
  zl::bench::BenchFolder folder("colour_bench");
  const std::u16string file = folder.File("crd.dat");
  const std::u16string input = zl::FromUtf8(kInput.string());
  const std::u16string output = zl::FromUtf8(kOutput.string());
  zl::HANDLE heap = zl::Heap().Create();
  for (auto _ : state) {
    if (zl::WriteCrdFile(file.c_str(), heap, input.c_str(), output.c_str(), intent) != zl::kCrdWritten)
      state.SkipWithError("the data file was not written");
  }
  zl::Heap().Destroy(heap);
}

std::string PostScript(cmsHPROFILE profile, int intent, bool rendering) {
  const cmsUInt32Number size = rendering ? cmsGetPostScriptCRD(nullptr, profile, intent, 0, nullptr, 0)
                                         : cmsGetPostScriptCSA(nullptr, profile, intent, 0, nullptr, 0);
  std::string text(size, '\0');
  if (rendering)
    cmsGetPostScriptCRD(nullptr, profile, intent, 0, text.data(), size);
  else
    cmsGetPostScriptCSA(nullptr, profile, intent, 0, text.data(), size);
  return text;
}

// What psicc does for both profiles, without starting a process: open, generate, write.
void LittleCmsCalls(benchmark::State& state) {
  const int intent = PsiccIntent(static_cast<int>(state.range(0)));
  zl::bench::BenchFolder folder("colour_bench");
  const std::string file = zl::ToUtf8(folder.File("psicc.ps"));
  for (auto _ : state) {
    cmsHPROFILE input = cmsOpenProfileFromFile(kInput.c_str(), "r");
    cmsHPROFILE output = cmsOpenProfileFromFile(kOutput.c_str(), "r");
    const std::string text = PostScript(input, intent, false) + PostScript(output, intent, true);
    cmsCloseProfile(input);
    cmsCloseProfile(output);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
      state.SkipWithError("cannot write the file");
      break;
    }
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
}

void PsiccProgram(benchmark::State& state) {
  if (!fs::exists(kPsicc)) {
    state.SkipWithError("psicc is not installed (liblcms2-utils)");
    return;
  }
  zl::bench::BenchFolder folder("colour_bench");
  const std::string command = kPsicc.string() + " -i" + kInput.string() + " -o" + kOutput.string() + " -t" +
                              std::to_string(PsiccIntent(static_cast<int>(state.range(0)))) + " " +
                              zl::ToUtf8(folder.File("psicc.ps")) + " >/dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("psicc failed");
}

BENCHMARK(DataFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(LittleCmsCalls)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(PsiccProgram)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
