#include "posix/colour/postscript_crd.h"

#include <lcms2_plugin.h>

#include "platform/colour_port.h"
#include "posix/colour/self_contained_csa.h"

namespace zl::posix::colour {
namespace {

bool CanRender(cmsHPROFILE profile) {
  const cmsUInt32Number profileClass = cmsGetDeviceClass(profile);
  if (profileClass == cmsSigLinkClass || profileClass == cmsSigAbstractClass || profileClass == cmsSigNamedColorClass)
    return false;
  const cmsUInt32Number space = cmsGetColorSpace(profile);
  const int channels = ChannelsOf(space);
  return (channels == 3 || channels == 4) && space != cmsSigXYZData;
}

// An output stream for Little CMS that appends what it is given to a string, so that the
// dictionary is generated once, straight into its text, rather than once to measure it and
// again into a buffer of that size.
cmsBool AppendToText(cmsIOHANDLER* io, cmsUInt32Number size, const void* data) {
  static_cast<std::string*>(io->stream)->append(static_cast<const char*>(data), size);
  io->UsedSpace += size;
  return TRUE;
}
cmsUInt32Number ReadNothing(cmsIOHANDLER*, void*, cmsUInt32Number, cmsUInt32Number) { return 0; }
cmsBool SeekNowhere(cmsIOHANDLER*, cmsUInt32Number) { return FALSE; }
cmsBool CloseNothing(cmsIOHANDLER*) { return TRUE; }
cmsUInt32Number TellUsed(cmsIOHANDLER* io) { return io->UsedSpace; }

}  // namespace

std::optional<std::string> RenderingDictionary(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error) {
  if (!CanRender(profile)) {
    error = ERROR_INVALID_COLORSPACE;
    return std::nullopt;
  }
  std::string text;
  cmsIOHANDLER io{};
  io.stream = &text;
  io.Read = ReadNothing;
  io.Seek = SeekNowhere;
  io.Close = CloseNothing;
  io.Tell = TellUsed;
  io.Write = AppendToText;
  constexpr cmsUInt32Number kFlags = cmsFLAGS_NODEFAULTRESOURCEDEF;
  if (cmsGetPostScriptColorResource(nullptr, cmsPS_RESOURCE_CRD, profile, intent, kFlags, &io) == 0 || text.empty()) {
    error = ERROR_INVALID_PROFILE;
    return std::nullopt;
  }
  // Little CMS ends the text with a terminating zero on some paths; the dictionary is the
  // text before it.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace zl::posix::colour
