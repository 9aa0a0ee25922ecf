// The INI stand-in on any file: the input gives a section name, a key name, a value, a
// read capacity and then the file's bytes. The target reads the key at that capacity and
// as an integer, writes the value, deletes the key, and checks what each answer promises.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/utf8.h"
#include "fuzz_check.h"
#include "platform/platform.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

namespace fs = std::filesystem;

// A name or value as the plug-in passes one: UTF-16, ending at its first null.
WString TextFrom(FuzzedDataProvider& input) {
  WString text = FromUtf8(input.ConsumeRandomLengthString(40));
  text.resize(std::min(text.size(), text.find(u'\0')));
  return text;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A value that every INI file gives back exactly: no blanks, quotes, line breaks or
// comment characters to trim, and nothing the ANSI code page would turn into '?'.
bool Plain(WStringView value) {
  return !value.empty() && std::all_of(value.begin(), value.end(), [](WCHAR c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  });
}

// Names that every encoding keeps as they are.
bool Ascii(WStringView name) {
  return std::all_of(name.begin(), name.end(), [](WCHAR c) { return c < 0x80; });
}

void ReadAtCapacity(const WString& section, const WString& key, DWORD capacity, const WString& file) {
  // Exactly capacity units, so that AddressSanitizer sees a write past them.
  const auto out = std::make_unique<WCHAR[]>(capacity);
  const DWORD copied =
      Profile().ReadString(section.c_str(), key.c_str(), u"fallback", out.get(), capacity, file.c_str());
  if (capacity == 0) {
    Require(copied == 0, "a read into no room copies nothing");
    return;
  }
  Require(copied < capacity, "a read leaves room for the terminator");
  Require(out[copied] == 0, "a read ends its text with a terminator");
}

std::optional<WString> ReadBack(const WString& section, const WString& key, const WString& file) {
  WCHAR out[128];
  const DWORD copied = Profile().ReadString(section.c_str(), key.c_str(), u"\x1F", out, 128, file.c_str());
  if (copied == 1 && out[0] == u'\x1F') return std::nullopt;
  return WString(out, copied);
}

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  FuzzedDataProvider input(data, size);
  const WString section = TextFrom(input);
  const WString key = TextFrom(input);
  const WString value = TextFrom(input);
  const auto capacity = input.ConsumeIntegralInRange<DWORD>(0, 64);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const fs::path path = ScratchFolder() / "fuzz.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const WString file = FromUtf8(path.string());

  ReadAtCapacity(section, key, capacity, file);
  Profile().ReadInt(section.c_str(), key.c_str(), 7, file.c_str());

  const bool written = Profile().WriteString(section.c_str(), key.c_str(), value.c_str(), file.c_str());
  if (!written) {
    Require(ReadBytes(path) == bytes, "a refused write leaves the file as it was");
  } else if (Plain(value) && Ascii(section) && Ascii(key)) {
    Require(ReadBack(section, key, file) == value, "a written value reads back");
  }
  // A delete removes the first of duplicate keys, as the Windows functions do, so deleting
  // once more than the file has line breaks leaves none.
  const std::string now = ReadBytes(path);
  const auto breaks =
      static_cast<std::size_t>(std::count(now.begin(), now.end(), '\n') + std::count(now.begin(), now.end(), '\r'));
  bool deleted = false;
  for (std::size_t attempt = 0; attempt <= breaks && ReadBack(section, key, file); ++attempt)
    deleted = Profile().WriteString(section.c_str(), key.c_str(), nullptr, file.c_str());
  if (deleted) Require(!ReadBack(section, key, file), "deleted keys read as missing");

  const auto entries = std::distance(fs::directory_iterator(ScratchFolder()), fs::directory_iterator());
  Require(entries == 1, "a write leaves no temporary file behind");
  return 0;
}
