// The profiles the system itself keeps in its colour directory. Windows ships its sRGB
// display profile there, so every profile list a user sees offers it; the stand-in's
// colour directory starts the same way, with a free sRGB display profile under the name
// Windows gives its own.
#pragma once

#include <string>

namespace zl::posix::colour {

inline constexpr char kSystemSrgbProfileName[] = "sRGB Color Space Profile.icm";

// Creates the colour directory when it is missing and puts the system's sRGB profile into
// it when that is missing; false when either cannot be done.
bool SeedColourDirectory(const std::string& directory);

}  // namespace zl::posix::colour
