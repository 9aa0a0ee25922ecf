// A sampled colour space array read the way the PostScript reference defines CIEBasedDEF:
// each input clipped to RangeDEF and taken through DecodeDEF, clipped to RangeHIJ, a
// trilinear interpolation of the table spread over RangeHIJ, its bytes spread over
// RangeABC (which holds L*a*b* here). Ghostscript renders such an array its own way and
// hides a table that is coarse where the colours change fast; a printer that follows the
// reference does not.
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "colour/crd_file.h"
#include "ghostscript_run.h"
#include "platform/platform.h"
#include "test_text.h"

namespace zl {
namespace {

namespace fs = std::filesystem;
using testing::W;

// Prints "L a b" for each "d e f zl@eval" that follows it, from the array ZL@CSA.
constexpr const char* kReferenceEvaluator = R"PS(
/zl@csa /ZL@CSA /ColorSpace findresource 1 get def
/zl@range { zl@csa exch get exch 2 mul 2 getinterval aload pop } def  % channel key -> low high
/zl@decode zl@csa /DecodeDEF known { zl@csa /DecodeDEF get } { [{} {} {}] } ifelse def
/zl@table zl@csa /Table get def
/zl@strings zl@table 3 get def
/zl@clip { 3 1 roll max min } def  % value low high -> clipped
/zl@position { % value channel -> position among the table's nodes
  /zl@c exch def
  zl@c /RangeDEF zl@range zl@clip zl@decode zl@c get exec
  zl@c /RangeHIJ zl@range zl@clip
  zl@c /RangeHIJ zl@range exch sub exch zl@c /RangeHIJ zl@range pop sub exch div
  zl@table zl@c get 1 sub mul
} def
/zl@cell { % position channel -> low node, fraction
  zl@table exch get 2 sub exch dup floor cvi 3 -1 roll min dup 3 1 roll sub
} def
/zl@eval { % d e f
  2 zl@position 2 zl@cell /zl@fk exch def /zl@k exch def
  1 zl@position 1 zl@cell /zl@fj exch def /zl@j exch def
  0 zl@position 0 zl@cell /zl@fi exch def /zl@i exch def
  0 1 2 { /zl@comp exch def
    0
    0 1 1 { /zl@di exch def 0 1 1 { /zl@dj exch def 0 1 1 { /zl@dk exch def
      zl@strings zl@i zl@di add get
      zl@j zl@dj add zl@table 2 get mul zl@k zl@dk add add 3 mul zl@comp add get
      zl@di 0 eq { 1 zl@fi sub } { zl@fi } ifelse mul
      zl@dj 0 eq { 1 zl@fj sub } { zl@fj } ifelse mul
      zl@dk 0 eq { 1 zl@fk sub } { zl@fk } ifelse mul
      add } for } for } for
    255 div zl@comp /RangeABC zl@range 1 index sub 3 -1 roll mul add
    =only ( ) print
  } for
  () =
} def
)PS";

TEST(SampledColourSpace, AnXyzProfileFollowsItsColoursAsTheReferenceInterpolates) {
  const fs::path profile = "/usr/share/color/icc/LCMSXYZI.ICM";
  if (!fs::exists(profile)) GTEST_SKIP() << "icc-profiles-free's XYZ profile is missing";
  const fs::path folder = fs::temp_directory_path() / ("zl-csa-" + std::to_string(getpid()));
  fs::create_directories(folder);
  HANDLE heap = Heap().Create();
  constexpr int kRelativeColorimetricIndex = 2;
  const fs::path file = folder / "csa.dat";
  ASSERT_EQ(WriteCrdFile(W(file.string()).c_str(), heap, W(profile.string()).c_str(), u"", kRelativeColorimetricIndex),
            kCrdWritten);
  Heap().Destroy(heap);

  // Greys from near black to near white, and a few colours, dark ones among them.
  std::vector<cmsCIEXYZ> inputs;
  for (double level : {0.002, 0.006, 0.015, 0.04, 0.1, 0.25, 0.5, 0.9})
    inputs.push_back({0.9642 * level, level, 0.8249 * level});
  for (const cmsCIEXYZ colour : {cmsCIEXYZ{0.012, 0.008, 0.003}, cmsCIEXYZ{0.02, 0.03, 0.06}, cmsCIEXYZ{0.3, 0.2, 0.1},
                                 cmsCIEXYZ{0.1, 0.2, 0.4}})
    inputs.push_back(colour);

  std::ofstream program(folder / "evaluate.ps");
  program << "(" << file.string() << ") run\n" << kReferenceEvaluator;
  for (const cmsCIEXYZ& xyz : inputs) program << xyz.X << " " << xyz.Y << " " << xyz.Z << " zl@eval\n";
  program.close();
  std::istringstream printed(testing::RunGhostscript(folder / "evaluate.ps", folder));

  cmsHPROFILE source = cmsOpenProfileFromFile(profile.c_str(), "r");
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHTRANSFORM transform =
      cmsCreateTransform(source, TYPE_XYZ_16, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
  ASSERT_NE(transform, nullptr);
  constexpr double kDeltaE = 3;
  for (const cmsCIEXYZ& xyz : inputs) {
    // The colour as Little CMS reads the same value in its 16-bit XYZ encoding.
    const cmsUInt16Number encoded[3] = {static_cast<cmsUInt16Number>(std::lround(xyz.X * 32768)),
                                        static_cast<cmsUInt16Number>(std::lround(xyz.Y * 32768)),
                                        static_cast<cmsUInt16Number>(std::lround(xyz.Z * 32768))};
    cmsCIELab exact{};
    cmsDoTransform(transform, encoded, &exact, 1);
    cmsCIELab read{};
    ASSERT_TRUE(printed >> read.L >> read.a >> read.b) << printed.str();
    EXPECT_LT(cmsDeltaE(&exact, &read), kDeltaE)
        << "XYZ " << xyz.X << " " << xyz.Y << " " << xyz.Z << ": L*a*b* " << exact.L << " " << exact.a << " " << exact.b
        << ", the array gives " << read.L << " " << read.a << " " << read.b;
  }
  cmsDeleteTransform(transform);
  cmsCloseProfile(lab);
  cmsCloseProfile(source);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zl
