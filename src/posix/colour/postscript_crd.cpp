/*
 * Asks Little CMS for a profile's rendering dictionary in two calls, one to measure and one to
 * fill, after ruling out the profiles that CanRender refuses. The caller gets either the text or
 * nothing plus an error code.
 */
#include "posix/colour/postscript_crd.h"

#include "platform/colour_port.h"
#include "posix/colour/self_contained_csa.h"

namespace zl::posix::colour {
namespace {

bool CanRender(cmsHPROFILE profile) {
  const cmsUInt32Number profileClass = cmsGetDeviceClass(profile);
  if (profileClass == cmsSigLinkClass || profileClass == cmsSigAbstractClass ||
      profileClass == cmsSigNamedColorClass)
    return false;
  const cmsUInt32Number space = cmsGetColorSpace(profile);
  const int channels = ChannelsOf(space);
  // XYZ has to be named because ChannelsOf counts it as 3 channels; gray fails on its count of 1,
  // while L*a*b* passes.
  return (channels == 3 || channels == 4) && space != cmsSigXYZData;
}

}  // namespace

std::optional<std::string> RenderingDictionary(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error) {
  if (!CanRender(profile)) {
    error = ERROR_INVALID_COLORSPACE;
    return std::nullopt;
  }
  constexpr cmsUInt32Number kFlags = cmsFLAGS_NODEFAULTRESOURCEDEF;
  const cmsUInt32Number size = cmsGetPostScriptCRD(nullptr, profile, intent, kFlags, nullptr, 0);
  if (size == 0) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  std::string text(size, '\0');
  const cmsUInt32Number written = cmsGetPostScriptCRD(nullptr, profile, intent, kFlags, text.data(), size);
  if (written == 0) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  // The second call reports the bytes it wrote, so unused space from the measured size is cut off.
  text.resize(written);
  // Little CMS ends the text with a terminating zero on some paths; the dictionary is the
  // text before it.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace zl::posix::colour
