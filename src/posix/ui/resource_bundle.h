// The resources a shared object carries on POSIX, where there is no resource section: the
// compiled resource file (.res) that the resource compiler makes from the module's .rc,
// the same compiler and script the Windows build links into the DLL, embedded at build
// time (cmake/EmbedResources.cmake) and handed out by the exported function
// kResourceAccessor. The toolkit finds it through the module handle, as the Windows
// resource functions find a module's resources.
#pragma once

#include <cstddef>

extern "C" {

struct ZlResourceBundle {
  const char* name;  // the compiled file's name, for messages: "zlui.res"
  const unsigned char* bytes;
  std::size_t size;
  const char* digest;  // SHA-256 of the bytes: equal digests, equal resources
};

}  // extern "C"

namespace zl::posix::ui {

inline constexpr const char* kResourceAccessor = "ZlResources";
using ResourceAccessor = const ZlResourceBundle* (*)();

}  // namespace zl::posix::ui
