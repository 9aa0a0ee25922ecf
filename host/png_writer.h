// A PNG file written without a library: the pixels as they are, in stored (uncompressed)
// deflate blocks. Snapshots are looked at, not archived, so size matters less than having
// no dependency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zl::host {

// The PNG file of width x height pixels given as red, green, blue bytes, rows top first.
// Width and height must be positive and rgb must hold width * height * 3 bytes.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace zl::host
