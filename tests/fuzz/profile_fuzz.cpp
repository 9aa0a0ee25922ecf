// ICC profiles of any content through the colour port and the data-file generation on
// top: the input chooses the intent and whether the profile is the input, the output or
// both, and gives the profile's bytes. The profile is opened and its description read,
// through the port and as the ICC setting dialog lists it; then the data file is written over a file that holds
// earlier content, which a failed generation must leave as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "colour/crd_file.h"
#include "colour/profile_description.h"
#include "common/utf8.h"
#include "fuzz_check.h"
#include "platform/platform.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

constexpr char kEarlierContent[] = "% the last good data file\n";

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The description element, read in two calls as the dialog reads it: its size, then as
// many bytes as that.
void ReadDescription(const WString& path) {
  HPROFILE profile = Colour().OpenProfile(path.c_str());
  if (profile == nullptr) return;
  DWORD size = 0;
  if (Colour().ReadElement(profile, kTagProfileDescription, 0, &size, nullptr) && size < (1u << 24)) {
    std::vector<unsigned char> element(size + 1);
    DWORD read = size;
    if (Colour().ReadElement(profile, kTagProfileDescription, 0, &read, element.data()))
      Require(read <= size, "an element read gives at most the bytes asked for");
  }
  Require(Colour().CloseProfile(profile), "an open profile closes");
}

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  FuzzedDataProvider input(data, size);
  const int intent = input.ConsumeIntegralInRange<int>(0, 3);
  const int role = input.ConsumeIntegralInRange<int>(0, 2);  // input, output, both
  const std::vector<char> profileBytes = input.ConsumeRemainingBytes<char>();

  const std::filesystem::path profileFile = ScratchFolder() / "fuzz.icc";
  const std::filesystem::path dataFile = ScratchFolder() / "fuzz_crd.dat";
  WriteFile(profileFile, std::string(profileBytes.begin(), profileBytes.end()));
  WriteFile(dataFile, kEarlierContent);
  const WString profile = FromUtf8(profileFile.string());
  const WString target = FromUtf8(dataFile.string());

  ReadDescription(profile);
  const WString description = ProfileDescription(profile.c_str());
  Require(!description.empty() && description.size() < kDescriptionUnits,
          "a profile is listed by a description that fits its field, or by its file name");
  // The same bytes as a description element of any shape, read without the port.
  const std::span<const BYTE> element(reinterpret_cast<const BYTE*>(profileBytes.data()), profileBytes.size());
  Require(DescriptionFromElement(element).size() < kDescriptionUnits, "a description element is read within its field");
  static const HANDLE heap = Heap().Create();
  const WCHAR* asInput = role != 1 ? profile.c_str() : nullptr;
  const WCHAR* asOutput = role != 0 ? profile.c_str() : nullptr;
  const int result = WriteCrdFile(target.c_str(), heap, asInput, asOutput, intent);
  Require(result >= kCrdWritten && result <= kCrdNoMemory, "the generation answers one of its codes");
  const std::string written = ReadFile(dataFile);
  if (result == kCrdWritten)
    Require(!written.empty() && written != kEarlierContent, "a written data file has the new content");
  else
    Require(written == kEarlierContent, "a failed generation leaves the last good file as it was");
  return 0;
}
