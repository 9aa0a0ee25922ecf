#include "posix/colour/self_contained_csa.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/colour_port.h"
#include "posix/colour/postscript_text.h"

namespace zl::posix::colour {
namespace {

constexpr int kCurveSamples = 256;
constexpr int kThreeChannelGrid = 17;
constexpr int kFourChannelGrid = 17;

// The D50 white of the profile connection space, where every array below is expressed.
const std::vector<double> kWhitePoint = {0.9642, 1.0, 0.8249};

// L*a*b* (D50) to XYZ, the last stage of every sampled array: the table's bytes span
// RangeABC, the span its L*, a* and b* values take; DecodeABC and MatrixABC give f(X),
// f(Y), f(Z); DecodeLMN inverts f and scales by the white.
std::string LabToXyzStages(const std::vector<double>& labRange) {
  std::string text = "/RangeABC " + PostScriptArray(labRange) +
                     "\n"
                     "/DecodeABC [{16 add 116 div} {500 div} {200 div}]\n"
                     "/MatrixABC [1 1 1 1 0 0 0 0 -1]\n"
                     "/RangeLMN [0 2 0 2 0 2]\n"
                     "/DecodeLMN [";
  for (double white : kWhitePoint)
    text += "{dup 6 29 div ge {dup dup mul mul} {4 29 div sub 108 841 div mul} ifelse " + PostScriptNumber(white) +
            " mul}\n";
  text.back() = ']';
  return text + "\n/WhitePoint " + PostScriptArray(kWhitePoint) + "\n";
}

struct TransformDeleter {
  void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

// A transform from the profile's 16-bit device values to L*a*b* (D50) as doubles.
Transform ToLab(cmsHPROFILE profile, cmsUInt32Number intent) {
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  if (lab == nullptr) return nullptr;
  const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(profile, 2, FALSE);
  Transform transform(cmsCreateTransform(profile, format, lab, TYPE_Lab_DBL, intent, cmsFLAGS_NOCACHE));
  cmsCloseProfile(lab);
  return transform;
}

// The input range of each channel as PostScript sees it, matching the 16-bit encoding
// that Little CMS reads: 0..65535 spans [0 100] and [-128 127] for L*a*b*, [0 1.99997]
// for XYZ and [0 1] for device values.
constexpr double kXyzTop = 1.0 + 32767.0 / 32768.0;

std::vector<double> InputRanges(cmsUInt32Number space, int channels) {
  if (space == cmsSigLabData) return {0, 100, -128, 127, -128, 127};
  std::vector<double> ranges;
  const double top = space == cmsSigXYZData ? kXyzTop : 1.0;
  for (int i = 0; i < channels; ++i) ranges.insert(ranges.end(), {0.0, top});
  return ranges;
}

// An XYZ input's table nodes lie evenly in the cube root of each value, as lightness
// follows luminance: spread evenly over 0..2, every dark colour would fall in the first
// cell, where a linear interpolation of L*a*b* is far off. DecodeDEF takes each value to
// that cube root, the index the table is spread over.
std::string XyzNodeStages() {
  const std::string procedure = "{" + PostScriptNumber(kXyzTop) + " div 1 3 div exp}";
  return "/DecodeDEF [" + procedure + " " + procedure + " " + procedure + "]\n/RangeHIJ [0 1 0 1 0 1]\n";
}

// The device value, as a fraction of its range, that a table node stands for.
double NodeValue(double node, bool cubed) { return cubed ? node * node * node : node; }

std::uint8_t LabByte(double value, double low, double high) {
  const double scaled = (value - low) / (high - low) * 255.0;
  return static_cast<std::uint8_t>(std::clamp(std::lround(scaled), 0L, 255L));
}

// A sampled table's entries: one byte a component, spanning the range its values take, so
// that the 256 steps a byte has are spent where the profile's colours lie.
struct SampledLab {
  std::vector<std::uint8_t> bytes;
  std::vector<double> range;  // low and high of L*, a*, b*
};

// The span of each component, at least one unit wide so that a constant component (a* and
// b* of a neutral ramp) still has a range.
std::vector<double> LabRange(const std::vector<cmsCIELab>& lab) {
  std::vector<double> range = {100, 0, 127, -128, 127, -128};
  for (const cmsCIELab& value : lab) {
    const double components[3] = {value.L, value.a, value.b};
    for (std::size_t i = 0; i < 3; ++i) {
      range[2 * i] = std::min(range[2 * i], components[i]);
      range[2 * i + 1] = std::max(range[2 * i + 1], components[i]);
    }
  }
  const double limits[6] = {0, 100, -128, 127, -128, 127};
  for (std::size_t i = 0; i < 3; ++i) {
    double& low = range[2 * i];
    double& high = range[2 * i + 1];
    low = std::max(std::floor(low), limits[2 * i]);
    high = std::min(std::ceil(high), limits[2 * i + 1]);
    if (high - low < 1) high = low + 1;
  }
  return range;
}

// The grid of L*a*b* values, the first channel varying slowest, each entry three bytes;
// cubed: the nodes lie evenly in the cube root of the device values.
SampledLab SampleGrid(void* transform, int channels, int grid, bool cubed) {
  std::size_t points = 1;
  for (int i = 0; i < channels; ++i) points *= static_cast<std::size_t>(grid);
  std::vector<cmsUInt16Number> input(points * static_cast<std::size_t>(channels));
  for (std::size_t point = 0; point < points; ++point) {
    std::size_t rest = point;
    for (int channel = channels - 1; channel >= 0; --channel) {
      const auto node = rest % static_cast<std::size_t>(grid);
      rest /= static_cast<std::size_t>(grid);
      const double value = NodeValue(static_cast<double>(node) / (grid - 1), cubed);
      input[point * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
          static_cast<cmsUInt16Number>(std::lround(value * 65535));
    }
  }
  std::vector<cmsCIELab> lab(points);
  cmsDoTransform(transform, input.data(), lab.data(), static_cast<cmsUInt32Number>(points));
  SampledLab table{{}, LabRange(lab)};
  const std::vector<double>& r = table.range;
  table.bytes.reserve(points * 3);
  for (const cmsCIELab& value : lab) {
    table.bytes.push_back(LabByte(value.L, r[0], r[1]));
    table.bytes.push_back(LabByte(value.a, r[2], r[3]));
    table.bytes.push_back(LabByte(value.b, r[4], r[5]));
  }
  return table;
}

// Table [m1 m2 m3 [strings]] for three channels, [m1 m2 m3 m4 [[strings] ...]] for four:
// one string per combination of all but the last two channels.
std::string TableEntry(const std::vector<std::uint8_t>& bytes, int channels, int grid) {
  const auto stringBytes = static_cast<std::size_t>(3 * grid * grid);
  std::string text = "/Table [";
  for (int i = 0; i < channels; ++i) text += std::to_string(grid) + " ";
  text += "[";
  for (std::size_t offset = 0, index = 0; offset < bytes.size(); offset += stringBytes, ++index) {
    const bool startsGroup = channels == 4 && index % static_cast<std::size_t>(grid) == 0;
    if (startsGroup) text += "[";
    text += "\n" + HexString({bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                              bytes.begin() + static_cast<std::ptrdiff_t>(offset + stringBytes)});
    if (channels == 4 && index % static_cast<std::size_t>(grid) == static_cast<std::size_t>(grid - 1)) text += "]";
  }
  return text + "]]\n";
}

std::optional<std::string> SampledCsa(cmsHPROFILE profile, cmsUInt32Number intent, int channels, DWORD& error) {
  const Transform transform = ToLab(profile, intent);
  if (!transform) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  const int grid = channels == 3 ? kThreeChannelGrid : kFourChannelGrid;
  const std::string suffix = channels == 3 ? "DEF" : "DEFG";
  const std::string hijk = channels == 3 ? "HIJ" : "HIJK";
  const cmsUInt32Number space = cmsGetColorSpace(profile);
  const bool xyz = space == cmsSigXYZData;
  const std::string ranges = PostScriptArray(InputRanges(space, channels));
  const SampledLab table = SampleGrid(transform.get(), channels, grid, xyz);
  const std::string nodes = xyz ? XyzNodeStages() : "/Range" + hijk + " " + ranges + "\n";
  return "[/CIEBased" + suffix + " <<\n/Range" + suffix + " " + ranges + "\n" + nodes +
         TableEntry(table.bytes, channels, grid) + LabToXyzStages(table.range) + ">>]";
}

std::vector<double> SampleCurve(const cmsToneCurve* curve) {
  std::vector<double> samples;
  for (int i = 0; i < kCurveSamples; ++i)
    samples.push_back(cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(i) / (kCurveSamples - 1)));
  return samples;
}

// The matrix/TRC form, when the profile has one and Little CMS would use it for intent.
std::optional<std::string> MatrixShaperCsa(cmsHPROFILE profile, cmsUInt32Number intent) {
  if (cmsGetColorSpace(profile) != cmsSigRgbData || intent == kIntentAbsoluteColorimetric) return std::nullopt;
  if (!cmsIsMatrixShaper(profile) || cmsIsCLUT(profile, intent, LCMS_USED_AS_INPUT)) return std::nullopt;
  const cmsTagSignature curveTags[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
  const cmsTagSignature colorantTags[] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
  std::string curves, matrix;
  for (int i = 0; i < 3; ++i) {
    const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, curveTags[i]));
    const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, colorantTags[i]));
    if (curve == nullptr || colorant == nullptr) return std::nullopt;
    curves += SampledCurveProcedure(SampleCurve(curve)) + "\n";
    matrix += PostScriptArray({colorant->X, colorant->Y, colorant->Z}).substr(1);
    matrix.back() = ' ';
  }
  matrix.pop_back();
  return "[/CIEBasedABC <<\n/DecodeABC [" + curves + "]\n/MatrixABC [" + matrix + "]\n/WhitePoint " +
         PostScriptArray(kWhitePoint) + "\n>>]";
}

// CIEBasedA: the gray value's luminance, sampled through Little CMS for intent, scaled by
// the white.
std::optional<std::string> GrayCsa(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error) {
  const Transform transform = ToLab(profile, intent);
  if (!transform) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  std::vector<double> luminance;
  for (int i = 0; i < kCurveSamples; ++i) {
    const auto gray = static_cast<cmsUInt16Number>(i * 65535 / (kCurveSamples - 1));
    cmsCIELab lab{};
    cmsDoTransform(transform.get(), &gray, &lab, 1);
    cmsCIEXYZ xyz{};
    cmsLab2XYZ(nullptr, &xyz, &lab);
    luminance.push_back(std::max(0.0, xyz.Y));
  }
  return "[/CIEBasedA <<\n/DecodeA " + SampledCurveProcedure(luminance) + "\n/MatrixA " + PostScriptArray(kWhitePoint) +
         "\n/WhitePoint " + PostScriptArray(kWhitePoint) + "\n>>]";
}

}  // namespace

int ChannelsOf(cmsUInt32Number space) {
  switch (space) {
    case cmsSigGrayData: return 1;
    case cmsSigRgbData:
    case cmsSigLabData:
    case cmsSigXYZData:
    case cmsSigCmyData:
    case cmsSigYCbCrData:
    case cmsSigLuvData:
    case cmsSigYxyData:
    case cmsSigHsvData:
    case cmsSigHlsData:
    case cmsSig3colorData: return 3;
    case cmsSigCmykData:
    case cmsSig4colorData: return 4;
    default: return 0;  // two channels, five and more, or a signature we do not know
  }
}

std::optional<std::string> SelfContainedCsa(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error) {
  const cmsUInt32Number profileClass = cmsGetDeviceClass(profile);
  if (profileClass == cmsSigLinkClass || profileClass == cmsSigAbstractClass || profileClass == cmsSigNamedColorClass) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  const cmsUInt32Number space = cmsGetColorSpace(profile);
  const int channels = ChannelsOf(space);
  if (space == cmsSigGrayData) return GrayCsa(profile, intent, error);
  if (auto matrixShaper = MatrixShaperCsa(profile, intent)) return matrixShaper;
  if (channels == 3 || channels == 4) return SampledCsa(profile, intent, channels, error);
  error = ERROR_INVALID_COLORSPACE;
  return std::nullopt;
}

}  // namespace zl::posix::colour
