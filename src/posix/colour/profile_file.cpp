/*
 * Checks the layout of a profile held in memory by reading big-endian fields at fixed offsets,
 * without decoding the content of the tags.
 */
#include "posix/colour/profile_file.h"

namespace zl::posix::colour {
namespace {

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kTagEntryBytes = 12;
constexpr std::uint32_t kProfileSignature = 0x61637370;  // 'acsp'

// The caller must make sure that 4 bytes exist from offset on. The unsigned char cast keeps bytes
// of 0x80 and above from sign-extending into the value.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

std::optional<ProfileHeader> ReadProfileHeader(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || BigEndian32(bytes, 36) != kProfileSignature) return std::nullopt;
  return ProfileHeader{BigEndian32(bytes, 0), BigEndian32(bytes, 12)};
}

bool IsWholeProfile(std::string_view bytes) {
  const auto header = ReadProfileHeader(bytes);
  if (!header || header->size > bytes.size() || header->size < kHeaderBytes + 4) return false;
  // In 64 bits neither the table size nor offset + length can wrap, as 0xFFFFFFF0 + 0x20 would in
  // 32.
  const std::uint64_t size = header->size;
  const std::uint64_t tags = BigEndian32(bytes, kHeaderBytes);
  // A profile with one tag needs at least 128 + 4 + 12 = 144 bytes.
  if (kHeaderBytes + 4 + tags * kTagEntryBytes > size) return false;
  for (std::uint64_t i = 0; i < tags; ++i) {
    const std::size_t entry = kHeaderBytes + 4 + static_cast<std::size_t>(i) * kTagEntryBytes;
    const std::uint64_t offset = BigEndian32(bytes, entry + 4);
    const std::uint64_t length = BigEndian32(bytes, entry + 8);
    if (offset < kHeaderBytes || offset + length > size) return false;
  }
  return true;
}

}  // namespace zl::posix::colour
