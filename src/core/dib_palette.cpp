/*
 * Reads a packed DIB's size and colour table, checking each length against the resource's size
 * before using it.
 */
#include "core/dib_palette.h"

#include <cstdint>
#include <cstring>

namespace zl {
namespace {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kMostColours = 256;

template <typename Value>
Value Read(const BYTE* bytes, std::size_t offset) {
  // Copying avoids an unaligned read, as the resource bytes may start anywhere.
  Value value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

}  // namespace

std::optional<DibLayout> ReadDibLayout(const BYTE* dib, DWORD size) {
  if (dib == nullptr || size < kInfoHeaderSize) return std::nullopt;
  const auto headerSize = Read<DWORD>(dib, 0);
  const auto width = Read<LONG>(dib, 4);
  const auto height = Read<LONG>(dib, 8);
  const auto bitCount = Read<WORD>(dib, 14);
  const auto coloursUsed = Read<DWORD>(dib, 32);
  // INT32_MIN is refused because its negation below would overflow.
  if (headerSize < kInfoHeaderSize || headerSize > size || width <= 0 || height == 0 || height == INT32_MIN)
    return std::nullopt;
  // With no count given, 4 bits mean 16 colours and 8 bits mean 256.
  const DWORD colours = bitCount > 8 ? 0 : coloursUsed != 0 ? coloursUsed : DWORD{1} << bitCount;
  // The limit is tested first, so the product is at most 1024 and cannot wrap.
  if (colours > kMostColours || colours * 4 > size - headerSize) return std::nullopt;

  DibLayout layout;
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  for (DWORD i = 0; i < colours; ++i) {
    const BYTE* quad = dib + headerSize + 4 * i;  // blue, green, red, reserved
    layout.colours.push_back({quad[2], quad[1], quad[0], 0});
  }
  return layout;
}

}  // namespace zl
