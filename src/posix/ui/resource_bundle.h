// The resources a shared object carries on POSIX, where there is no resource section: the
// resource script as the Windows build compiles it, the headers it includes and the files
// its BITMAP and ICON statements name, embedded at build time (cmake/EmbedResources.cmake)
// and handed out by the exported function kResourceAccessor. The toolkit finds them
// through the module handle, as the Windows resource functions find a module's resources.
#pragma once

#include <cstddef>

extern "C" {

struct ZlResourceFile {
  const char* name;  // as the script names it: "resource_ids.h", "art/6052_page_logo.bmp"
  const unsigned char* bytes;
  std::size_t size;
};

struct ZlResourceBundle {
  const char* scriptName;  // the script's file name, for messages
  const unsigned char* script;
  std::size_t scriptSize;
  const ZlResourceFile* files;
  std::size_t fileCount;
  const char* digest;  // SHA-256 of the script and the files: equal digests, equal resources
};

}  // extern "C"

namespace zl::posix::ui {

inline constexpr const char* kResourceAccessor = "ZlResources";
using ResourceAccessor = const ZlResourceBundle* (*)();

}  // namespace zl::posix::ui
