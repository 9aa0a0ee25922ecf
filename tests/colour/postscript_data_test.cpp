// The data files made from real profiles (Debian's free profiles and Ghostscript's own),
// checked by Ghostscript: each file runs without an error and leaves the stacks and the
// allocation mode as it found them; its colour space can be set and painted with; its
// rendering dictionary can be found and set and names the intent asked for; colours
// painted through the colour space match a Little CMS transform of the same values.
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "colour/crd_file.h"
#include "ghostscript_run.h"
#include "platform/platform.h"
#include "test_text.h"

namespace zl {
namespace {

namespace fs = std::filesystem;
using testing::RunGhostscript;
using testing::W;

const fs::path kFreeProfiles = "/usr/share/color/icc";
const fs::path kGhostscriptOutput = "/usr/share/color/icc/ghostscript/default_rgb.icc";

std::vector<fs::path> RealProfiles() {
  std::vector<fs::path> folders = {kFreeProfiles};
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/usr/share/ghostscript", error))
    if (fs::is_directory(entry.path() / "iccprofiles")) folders.push_back(entry.path() / "iccprofiles");
  std::set<fs::path> profiles;
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
      std::string extension = entry.path().extension().string();
      std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
      if (extension == ".icc" || extension == ".icm") profiles.insert(fs::canonical(entry.path()));
    }
  return {profiles.begin(), profiles.end()};
}

// What a PostScript consumer can be given for a profile, from its header.
struct Capability {
  bool colourSpace = false;
  bool rendering = false;
  int channels = 0;
  cmsColorSpaceSignature space{};
};

Capability CapabilityOf(const fs::path& file) {
  Capability capability;
  cmsHPROFILE profile = cmsOpenProfileFromFile(file.c_str(), "r");
  if (profile == nullptr) return capability;
  const cmsProfileClassSignature profileClass = cmsGetDeviceClass(profile);
  capability.space = cmsGetColorSpace(profile);
  capability.channels = static_cast<int>(cmsChannelsOf(capability.space));
  const bool device =
      profileClass != cmsSigLinkClass && profileClass != cmsSigAbstractClass && profileClass != cmsSigNamedColorClass;
  capability.colourSpace = device && (capability.channels == 1 || capability.channels == 3 || capability.channels == 4);
  capability.rendering =
      device && (capability.channels == 3 || capability.channels == 4) && capability.space != cmsSigXYZData;
  cmsCloseProfile(profile);
  return capability;
}

const char* IntentName(int intentIndex) {
  static const char* const kNames[] = {"Perceptual", "Saturation", "RelativeColorimetric", "AbsoluteColorimetric"};
  return kNames[intentIndex];
}

class RealProfile : public ::testing::TestWithParam<fs::path> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zl-colour-" + std::to_string(getpid()) + "-" + GetParam().stem().string());
    fs::create_directories(folder_);
    heap_ = Heap().Create();
  }
  void TearDown() override {
    Heap().Destroy(heap_);
    fs::remove_all(folder_);
  }

  // Writes the data file of two profiles (either may be empty) and answers the result code.
  int Write(const fs::path& file, const fs::path& input, const fs::path& output, int intentIndex) {
    return WriteCrdFile(W(file.string()).c_str(), heap_, W(input.string()).c_str(), W(output.string()).c_str(),
                        intentIndex);
  }

  fs::path folder_;
  HANDLE heap_ = nullptr;
};

// A procedure that runs one data file inside save and restore and prints "checked NAME:"
// followed by every problem it found.
constexpr const char* kCheckProcedure = R"PS(
/zl@check { % file name csa? crd? intent
  /zl@intent exch def /zl@crd exch def /zl@csa exch def /zl@name exch def /zl@file exch def
  save /zl@save exch def
  /zl@depth countdictstack def /zl@global currentglobal def
  (checked ) print zl@name print (:) print
  $error /newerror false put
  zl@file run
  $error /newerror get { ( error-) print $error /errorname get =print } if
  count 0 ne { ( operands-left) print clear } if
  countdictstack zl@depth ne { ( dictionaries-left) print } if
  currentglobal zl@global ne { ( allocation-mode-changed) print } if
  /ZL@CSA /ColorSpace resourcestatus { pop pop zl@csa not { ( unexpected-csa) print } if
    { /ZL@CSA /ColorSpace findresource setcolorspace
      currentcolorspace 0 get dup /CIEBasedA eq { pop 1 } { /CIEBasedDEFG eq { 4 } { 3 } ifelse } ifelse
      { 0.5 } repeat setcolor 0 0 1 1 rectfill } stopped { ( csa-unusable) print } if
  } { zl@csa { ( csa-missing) print } if } ifelse
  /user@example.com.M12BestHalftone /ColorRendering resourcestatus { pop pop zl@crd not { ( unexpected-crd) print } if
    { /user@example.com.M12BestHalftone /ColorRendering findresource
      dup /RenderingIntent get zl@intent ne { ( wrong-intent) print } if
      setcolorrendering } stopped { ( crd-unusable) print } if
  } { zl@crd { ( crd-missing) print } if } ifelse
  () = zl@save restore
} def
)PS";

TEST_P(RealProfile, DataFilesRunCleanlyAndTheirResourcesWork) {
  const fs::path profile = GetParam();
  const Capability capability = CapabilityOf(profile);
  std::ofstream program(folder_ / "check.ps");
  program << kCheckProcedure;
  std::vector<std::string> expected;
  for (int intent = 0; intent < 4; ++intent) {
    struct Pairing {
      fs::path input, output;
      bool csa, crd;
      int result;
    };
    const Pairing pairings[] = {
        {profile, {}, true, false, capability.colourSpace ? kCrdWritten : kCrdNoCsaSize},
        {{}, profile, false, true, capability.rendering ? kCrdWritten : kCrdNoCrdSize},
        {profile, profile, true, true,
         !capability.colourSpace ? kCrdNoCsaSize
         : !capability.rendering ? kCrdNoCrdSize
                                 : kCrdWritten},
    };
    for (const Pairing& pairing : pairings) {
      const std::string name = std::to_string(expected.size());
      const fs::path file = folder_ / (name + ".dat");
      std::ofstream(file) << "last good";
      SCOPED_TRACE(name + ": intent " + std::to_string(intent));
      ASSERT_EQ(Write(file, pairing.input, pairing.output, intent), pairing.result);
      if (pairing.result != kCrdWritten) {
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "last good");
        continue;
      }
      program << "(" << file.string() << ") (" << name << ") " << (pairing.csa ? "true " : "false ")
              << (pairing.crd ? "true" : "false") << " (" << IntentName(intent) << ") zl@check\n";
      expected.push_back("checked " + name + ":");
    }
  }
  program.close();
  const std::string printed = RunGhostscript(folder_ / "check.ps", folder_);
  std::string wanted;
  for (const std::string& line : expected) wanted += line + "\n";
  EXPECT_EQ(printed, wanted);
}

// The input values of the patches as Little CMS reads them (16-bit) and as PostScript
// gives them (the colour space's own range: L*a*b* in its units, XYZ up to 2, device
// values from 0 to 1).
double PostScriptValue(cmsColorSpaceSignature space, int channel, double fraction) {
  if (space == cmsSigLabData) return channel == 0 ? fraction * 100 : -128 + fraction * 255;
  if (space == cmsSigXYZData) return fraction * (1.0 + 32767.0 / 32768.0);
  return fraction;
}

// The patches' colours through Little CMS (relative colorimetric) into the output profile,
// or, without one, into linear-light RGB with the sRGB primaries, which does not clip.
std::vector<double> Transformed(const fs::path& profile, const fs::path& output,
                                const std::vector<cmsUInt16Number>& input, int patches) {
  cmsHPROFILE source = cmsOpenProfileFromFile(profile.c_str(), "r");
  cmsHPROFILE target = nullptr;
  if (output.empty()) {
    cmsCIExyY white{};
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    target = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
  } else {
    target = cmsOpenProfileFromFile(output.c_str(), "r");
  }
  cmsHTRANSFORM transform = cmsCreateTransform(source, cmsFormatterForColorspaceOfProfile(source, 2, FALSE), target,
                                               TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
  std::vector<double> colours(static_cast<std::size_t>(patches) * 3);
  if (transform != nullptr) {
    cmsDoTransform(transform, input.data(), colours.data(), static_cast<cmsUInt32Number>(patches));
    cmsDeleteTransform(transform);
  }
  cmsCloseProfile(source);
  cmsCloseProfile(target);
  return colours;
}

// Whether a table of 17 nodes a channel can follow the colour function at each patch: the
// multilinear interpolation between the exact colours (in linear light) at the nodes of
// the patch's cell differs from the exact colour by more than the limit. Where it cannot
// (Ghostscript's own ps_cmyk.icc clips C+K at 1 within a cell), no sampled array can give
// the exact colour, so the patch says nothing about ours.
std::vector<bool> BeyondATable(const fs::path& profile, const std::vector<cmsUInt16Number>& input,
                               const std::vector<double>& exact, int channels, double limit) {
  constexpr int kCells = 16;
  const auto width = static_cast<std::size_t>(channels);
  const std::size_t patches = input.size() / width;
  const std::size_t corners = std::size_t{1} << width;
  std::vector<cmsUInt16Number> nodes;
  std::vector<double> weights;
  for (std::size_t patch = 0; patch < patches; ++patch)
    for (std::size_t corner = 0; corner < corners; ++corner) {
      double weight = 1;
      for (std::size_t channel = 0; channel < width; ++channel) {
        const double position = input[patch * width + channel] * double(kCells) / 65535;
        const int low = std::min(static_cast<int>(position), kCells - 1);
        const bool high = (corner >> channel) & 1;
        const double fraction = position - low;
        weight *= high ? fraction : 1 - fraction;
        nodes.push_back(static_cast<cmsUInt16Number>(((low + high) * 65535 + kCells / 2) / kCells));
      }
      weights.push_back(weight);
    }
  const std::vector<double> atNodes = Transformed(profile, {}, nodes, static_cast<int>(nodes.size() / width));
  std::vector<bool> beyond(patches, false);
  for (std::size_t patch = 0; patch < patches; ++patch)
    for (std::size_t component = 0; component < 3; ++component) {
      double interpolated = 0;
      for (std::size_t corner = 0; corner < corners; ++corner)
        interpolated += weights[patch * corners + corner] * atNodes[(patch * corners + corner) * 3 + component];
      if (std::abs(interpolated - exact[patch * 3 + component]) > limit) beyond[patch] = true;
    }
  return beyond;
}

TEST_P(RealProfile, ColoursThroughTheColourSpaceMatchLittleCms) {
  const fs::path profile = GetParam();
  const Capability capability = CapabilityOf(profile);
  if (!capability.colourSpace) GTEST_SKIP() << "gives no colour space";
  constexpr int kRelativeColorimetricIndex = 2;
  const fs::path file = folder_ / "csa.dat";
  ASSERT_EQ(Write(file, profile, {}, kRelativeColorimetricIndex), kCrdWritten);

  // Levels a fifth or a twelfth apart fall between the nodes of a sampled table as well as
  // on them.
  const int kLevels = capability.channels == 4 ? 6 : 13;
  constexpr int kPatch = 4;
  int patches = 1;
  for (int i = 0; i < capability.channels; ++i) patches *= kLevels;
  std::vector<cmsUInt16Number> input;
  std::ofstream program(folder_ / "patches.ps");
  program << "(" << file.string() << ") run /ZL@CSA /ColorSpace findresource setcolorspace\n";
  for (int patch = 0; patch < patches; ++patch) {
    std::vector<double> fractions(static_cast<std::size_t>(capability.channels));
    for (int channel = capability.channels - 1, rest = patch; channel >= 0; --channel, rest /= kLevels)
      fractions[static_cast<std::size_t>(channel)] = (rest % kLevels) / double(kLevels - 1);
    for (int channel = 0; channel < capability.channels; ++channel) {
      const double fraction = fractions[static_cast<std::size_t>(channel)];
      input.push_back(static_cast<cmsUInt16Number>(std::lround(fraction * 65535)));
      program << PostScriptValue(capability.space, channel, fraction) << " ";
    }
    program << "setcolor " << patch * kPatch << " 0 " << kPatch << " " << kPatch << " rectfill\n";
  }
  program << "showpage\n";
  program.close();
  const fs::path picture = folder_ / "patches.ppm";
  const std::string printed =
      RunGhostscript(folder_ / "patches.ps", folder_,
                     {"-sDEVICE=ppmraw", "-r72", "-g" + std::to_string(patches * kPatch) + "x" + std::to_string(kPatch),
                      "-sOutputFile=" + picture.string()});
  ASSERT_EQ(printed, "");
  const testing::RgbPicture rendered = testing::ReadPpm(picture);

  const std::vector<double> reference = Transformed(profile, kGhostscriptOutput, input, patches);
  // Colours outside the output's gamut (judged in linear light, where nothing is clipped)
  // are clipped differently by each colour system.
  const std::vector<double> linear = Transformed(profile, {}, input, patches);
  constexpr double kGamutMargin = 0.005;
  // Ghostscript renders a four-channel array less exactly than the array holds: where the
  // output is steep it is off by up to 14 of 255 even at a table node whose own value is
  // within 1 of Little CMS's.
  const int kTolerance = capability.channels == 4 ? 16 : 8;
  constexpr double kTableLimit = 0.005;
  const std::vector<bool> beyondATable = BeyondATable(profile, input, linear, capability.channels, kTableLimit);
  int compared = 0;
  for (int patch = 0; patch < patches; ++patch) {
    const double* expected = &reference[static_cast<std::size_t>(patch) * 3];
    const double* light = &linear[static_cast<std::size_t>(patch) * 3];
    if (std::any_of(light, light + 3, [](double v) { return v < -kGamutMargin || v > 1 + kGamutMargin; })) continue;
    if (beyondATable[static_cast<std::size_t>(patch)]) continue;
    ++compared;
    const std::size_t pixel = static_cast<std::size_t>((kPatch / 2) * rendered.width + patch * kPatch + kPatch / 2) * 3;
    for (int c = 0; c < 3; ++c) {
      const double wanted = std::round(std::clamp(expected[c], 0.0, 1.0) * 255);
      EXPECT_NEAR(rendered.pixels[pixel + static_cast<std::size_t>(c)], wanted, kTolerance)
          << "patch " << patch << " component " << c;
    }
  }
  EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Debian, RealProfile, ::testing::ValuesIn(RealProfiles()),
                         [](const auto& test) { return testing::CaseName(test.param.filename().string()); });

}  // namespace
}  // namespace zl
