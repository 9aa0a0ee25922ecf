// A colour of the in-memory pictures: 8 bits per channel, no alpha.
#pragma once

#include <cstdint>

namespace zl::posix::gfx {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
// The colour that the plug-in's artwork leaves transparent.
inline constexpr Rgb kMagenta{255, 0, 255};

}  // namespace zl::posix::gfx
