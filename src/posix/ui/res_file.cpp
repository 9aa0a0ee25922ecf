/*
 * Splits a compiled resource file into its entries, walking it from front to back with one reader
 * that must stand at the start of a header before each entry. ReadEntry parses the header through
 * a second reader limited to the header's claimed size, then moves the first one past header, data
 * and padding.
 */
#include "posix/ui/res_file.h"

namespace zl::posix::ui {
namespace {

// The header's fields after type and name: data version, memory flags, language, version
// and characteristics.
constexpr std::size_t kHeaderTail = 16;

ResourceEntry ReadEntry(ByteReader& file, std::span<const BYTE> bytes) {
  const std::size_t start = file.Offset();
  const DWORD dataSize = file.Dword("the data size");
  const DWORD headerSize = file.Dword("the header size");
  // Checked before subspan, whose behaviour is undefined for a range past the end.
  if (headerSize > bytes.size() - start)
    file.Fail("the header at offset " + std::to_string(start) + " claims " + std::to_string(headerSize) +
              " bytes, past the end");
  ByteReader header(bytes.subspan(start, headerSize), "the resource header at offset " + std::to_string(start));
  // The second reader starts at the header's first byte, so the two sizes already read are passed
  // over again.
  header.Bytes(8, "the sizes");
  ResourceEntry entry;
  entry.type = header.NameOrNumberField("the type");
  entry.name = header.NameOrNumberField("the name");
  header.Align(4);
  header.Dword("the data version");
  header.Word("the memory flags");
  header.Word("the language");
  // Of the 16 tail bytes, 4 + 2 + 2 have been read, which leaves 8.
  header.Bytes(kHeaderTail - 8, "the version and characteristics");
  file.Bytes(headerSize - 8, "the header");
  entry.data = file.Bytes(dataSize, "the resource's data");
  // Data of 5 bytes takes up 8 in the file; without this step the next header would be read from
  // the padding.
  file.Align(4);
  return entry;
}

}  // namespace

std::vector<ResourceEntry> ReadResFile(std::span<const BYTE> bytes, const std::string& fileName) {
  ByteReader file(bytes, fileName);
  if (bytes.empty()) file.Fail("the file is empty");
  std::vector<ResourceEntry> entries;
  while (!file.AtEnd()) {
    ResourceEntry entry = ReadEntry(file, bytes);
    const bool empty = entry.type.isNumber && entry.type.number == 0 && entry.data.empty();
    if (!empty) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace zl::posix::ui
