/*
 * Decodes little-endian fields through one cursor, offset_, which the reads advance by way of
 * Take. Take checks the range before it moves, so a failed fixed-size read leaves the cursor where
 * it was, while Text may already have consumed some units.
 */
#include "posix/ui/byte_reader.h"

namespace zl::posix::ui {

const BYTE* ByteReader::Take(std::size_t count, const char* field) {
  // offset_ never passes the size, so this subtraction cannot wrap, whereas offset_ + count could
  // for a huge count.
  if (count > bytes_.size() - offset_)
    Fail(std::string(field) + " needs " + std::to_string(count) + " bytes at offset " + std::to_string(offset_) +
         ", past the end at " + std::to_string(bytes_.size()));
  const BYTE* at = bytes_.data() + offset_;
  offset_ += count;
  return at;
}

BYTE ByteReader::Byte(const char* field) { return *Take(1, field); }

WORD ByteReader::Word(const char* field) {
  const BYTE* at = Take(2, field);
  return static_cast<WORD>(at[0] | at[1] << 8);
}

DWORD ByteReader::Dword(const char* field) {
  const BYTE* at = Take(4, field);
  // Widened before shifting: a top byte of 0x80 or more would otherwise reach the sign bit of int.
  return static_cast<DWORD>(at[0]) | static_cast<DWORD>(at[1]) << 8 | static_cast<DWORD>(at[2]) << 16 |
         static_cast<DWORD>(at[3]) << 24;
}

std::span<const BYTE> ByteReader::Bytes(std::size_t count, const char* field) {
  const BYTE* at = Take(count, field);
  return {at, count};
}

WString ByteReader::Text(const char* field) {
  WString text;
  for (WORD unit = Word(field); unit != 0; unit = Word(field)) text.push_back(static_cast<WCHAR>(unit));
  return text;
}

NameOrNumber ByteReader::NameOrNumberField(const char* field) {
  const std::size_t start = offset_;
  if (Word(field) == 0xFFFF) return {true, Word(field), {}};
  // The unit just read belongs to the text, so it is read again.
  offset_ = start;
  return {false, 0, Text(field)};
}

void ByteReader::Align(std::size_t boundary) {
  // Offset 6 with boundary 4 gives 2, offset 8 gives 0. The boundary must not be zero.
  const std::size_t padding = (boundary - offset_ % boundary) % boundary;
  if (padding == bytes_.size() - offset_) {
    offset_ = bytes_.size();
    return;
  }
  Take(padding, "padding");
}

void ByteReader::Fail(const std::string& message) const { throw ResourceFormatError(what_ + ": " + message); }

}  // namespace zl::posix::ui
