// Running Ghostscript on PostScript the tests write, and reading what it prints or draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zl::testing {

// Runs program with gs -dSAFER, allowed to read folder; answers what it printed (standard
// output and error together).
std::string RunGhostscript(const std::filesystem::path& program, const std::filesystem::path& folder,
                           const std::vector<std::string>& deviceOptions = {"-sDEVICE=nullpage"});

// The pixels of a binary PPM (P6) file, three bytes each, and its width.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};
RgbPicture ReadPpm(const std::filesystem::path& file);

}  // namespace zl::testing
