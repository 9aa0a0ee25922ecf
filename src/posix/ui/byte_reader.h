// Little-endian reads from compiled resources that stop at the end of the bytes they were
// given: a field that would lie past it is a ResourceFormatError naming what was being
// read, never a read outside the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "interface/win_types.h"

namespace zl::posix::ui {

struct ResourceFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A resource type, name, window class or title as the compiled form stores it: either a
// number (0xFFFF, then the number) or a zero-terminated UTF-16 text.
struct NameOrNumber {
  bool isNumber = false;
  WORD number = 0;
  WString text;
};

class ByteReader {
 public:
  // what names the bytes in error messages: "dialog 113", "zlui.res".
  ByteReader(std::span<const BYTE> bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

  std::size_t Offset() const { return offset_; }
  bool AtEnd() const { return offset_ >= bytes_.size(); }

  WORD Word(const char* field);
  DWORD Dword(const char* field);
  std::int16_t Short(const char* field) { return static_cast<std::int16_t>(Word(field)); }
  BYTE Byte(const char* field);
  // The next count bytes.
  std::span<const BYTE> Bytes(std::size_t count, const char* field);
  // A zero-terminated UTF-16 text; the terminator is read, not kept.
  WString Text(const char* field);
  NameOrNumber NameOrNumberField(const char* field);
  // Moves to the next multiple of boundary, counted from the first byte; the padding must
  // lie inside the bytes unless it runs exactly to their end.
  void Align(std::size_t boundary);

  // An error about the bytes, prefixed with what they are.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const BYTE* Take(std::size_t count, const char* field);

  std::span<const BYTE> bytes_;
  std::string what_;
  std::size_t offset_ = 0;
};

}  // namespace zl::posix::ui
