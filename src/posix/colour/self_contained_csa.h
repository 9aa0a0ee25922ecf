// Colour space arrays whose procedures and tables stand inside the array itself, so that
// they can be defined anywhere, even inside a procedure run under stopped:
//   - a gray profile gives CIEBasedA, its tone curve sampled into DecodeA;
//   - an RGB matrix/TRC profile (colorimetric intents aside from absolute) gives
//     CIEBasedABC with its three tone curves and its colorant matrix;
//   - any other profile with three or four channels gives CIEBasedDEF or CIEBasedDEFG, a
//     grid of L*a*b* values sampled through Little CMS for the intent (for an XYZ input the
//     nodes lie evenly in the cube root of each value, so dark colours get their share).
#pragma once

#include <lcms2.h>

#include <optional>
#include <string>

#include "interface/win_types.h"

namespace zl::posix::colour {

// The number of channels of a colour space; 0 for one we cannot express. Signatures are
// kept as numbers: a profile's header may hold any value, which Little CMS's enumerations
// have no room for.
int ChannelsOf(cmsUInt32Number space);

// The array's text for profile used as an input profile with intent, or nothing, with the
// Windows error that says why in error (a profile class or colour space we cannot express).
std::optional<std::string> SelfContainedCsa(cmsHPROFILE profile, cmsUInt32Number intent, DWORD& error);

}  // namespace zl::posix::colour
