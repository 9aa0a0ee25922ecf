// PNG files of pictures, through libpng's simplified API.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "posix/ui/gfx/picture.h"

namespace zl::posix::gfx {

// The picture as an 8-bit RGB PNG; nullopt (with the reason in error) when libpng fails
// or the picture is empty.
std::optional<std::vector<uint8_t>> EncodePng(const Picture& picture, std::string* error = nullptr);
// A PNG file's pixels as RGB (alpha, if any, composed onto black; palettes and grey
// expanded); nullopt with the reason in error for anything libpng cannot read.
std::optional<Picture> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
// DecodePng of the file at path.
std::optional<Picture> LoadPng(const std::string& path, std::string* error = nullptr);

}  // namespace zl::posix::gfx
