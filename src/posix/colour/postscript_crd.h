// Colour rendering dictionaries from Little CMS, without its resource definitions around
// them, for output profiles that can give a usable one.
#pragma once

#include <lcms2.h>

#include <optional>
#include <string>

#include "interface/win_types.h"

namespace zl::posix::colour {

// The dictionary's text for profile used as an output profile with intent, or nothing,
// with the Windows error that says why in error. Profiles whose dictionary a PostScript
// device could not use are refused: named-colour, device-link and abstract profiles, and
// data colour spaces that are not three or four device channels (gray, XYZ, …).
std::optional<std::string> RenderingDictionary(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error);

}  // namespace zl::posix::colour
