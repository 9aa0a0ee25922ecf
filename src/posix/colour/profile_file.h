// The structure of an ICC profile file: its header and its tag table, checked before any
// of it is handed to Little CMS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::posix::colour {

struct ProfileHeader {
  std::uint32_t size = 0;          // the profile's own size, at most the file's
  std::uint32_t profileClass = 0;  // 'mntr', 'prtr', …
};

// The header of a profile file's first bytes: nothing when they are too short or lack the
// profile signature 'acsp'.
std::optional<ProfileHeader> ReadProfileHeader(std::string_view bytes);

// Whether bytes hold a whole profile: a header whose size the bytes cover, and a tag
// table whose every element lies inside the profile.
bool IsWholeProfile(std::string_view bytes);

}  // namespace zl::posix::colour
