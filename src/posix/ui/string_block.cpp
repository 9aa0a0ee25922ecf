#include "posix/ui/string_block.h"

namespace zl::posix::ui {

void ReadStringBlock(const NameOrNumber& name, std::span<const BYTE> data, std::map<UINT, WString>& strings) {
  ByteReader reader(data, "string block " + (name.isNumber ? std::to_string(name.number) : std::string("(a name)")));
  constexpr UINT kPerBlock = 16;
  if (!name.isNumber || name.number == 0 || name.number > 0x10000 / kPerBlock)
    reader.Fail("a string block is numbered from 1 to 4096");
  const UINT first = (name.number - 1u) * kPerBlock;
  for (UINT i = 0; i < kPerBlock; ++i) {
    const WORD length = reader.Word("a string's length");
    const std::span<const BYTE> units = reader.Bytes(2u * length, "a string");
    if (length == 0) continue;
    WString text(length, u'\0');
    for (std::size_t k = 0; k < length; ++k) text[k] = static_cast<WCHAR>(units[2 * k] | units[2 * k + 1] << 8);
    if (!strings.emplace(first + i, std::move(text)).second)
      reader.Fail("string " + std::to_string(first + i) + " is defined twice");
  }
}

}  // namespace zl::posix::ui
