// The colour port on the system's colour-management functions, and the data file's
// generation when the system's PostScript functions fail: the error box, the last good
// file kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "colour/crd_file.h"
#include "common/utf8.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl {
namespace {

namespace fs = std::filesystem;

// Debian's sRGB profile, seen through Wine's drive for the root folder.
const fs::path kSrgb = "Z:\\usr\\share\\color\\icc\\sRGB.icc";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// sRGB installed in the colour directory as "zl-test-srgb.icm", removed again.
class InstalledProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    WCHAR directory[260];
    DWORD size = sizeof directory;
    ASSERT_TRUE(Colour().ColorDirectory(directory, &size));
    installed_ = fs::path(std::u16string(directory)) / "zl-test-srgb.icm";
    fs::create_directories(installed_.parent_path());
    fs::copy_file(kSrgb, installed_, fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove(installed_, ignored);
  }

  fs::path installed_;
};

TEST_F(InstalledProfile, IsEnumeratedOpenedByItsBareNameAndRead) {
  DWORD size = 0, count = 0;
  EXPECT_FALSE(Colour().EnumProfiles(0, nullptr, &size, &count));
  std::vector<BYTE> buffer(size);
  ASSERT_TRUE(Colour().EnumProfiles(0, buffer.data(), &size, &count));
  bool found = false;
  for (const auto* name = reinterpret_cast<const WCHAR*>(buffer.data()); *name != 0;
       name += std::char_traits<WCHAR>::length(name) + 1)
    found = found || ToUtf8(name).ends_with("zl-test-srgb.icm");
  EXPECT_TRUE(found);

  HPROFILE profile = Colour().OpenProfile(u"zl-test-srgb.icm");
  ASSERT_NE(profile, nullptr);
  DWORD elementSize = 0;
  ASSERT_TRUE(Colour().ReadElement(profile, kTagProfileDescription, 0, &elementSize, nullptr));
  std::string element(elementSize, '\0');
  ASSERT_TRUE(Colour().ReadElement(profile, kTagProfileDescription, 0, &elementSize, element.data()));
  EXPECT_TRUE(element.starts_with("desc") || element.starts_with("mluc")) << element.substr(0, 4);
  EXPECT_TRUE(Colour().CloseProfile(profile));
}

TEST_F(InstalledProfile, AFailingColourSystemLeavesTheLastGoodFile) {
  const fs::path dataFile = fs::temp_directory_path() / "zl-test_crd05.dat";
  std::ofstream(dataFile, std::ios::binary) << "last good";
  const HANDLE heap = Heap().Create();
  const int result = WriteCrdFile(dataFile.u16string().c_str(), heap, u"zl-test-srgb.icm", nullptr, 0);
  Heap().Destroy(heap);
  // Where the system gives the array (Windows) the file is written; where it answers FALSE
  // (Wine) the code says so, with a reason, and the last good file stays.
  if (result == kCrdWritten) {
    EXPECT_NE(ReadBytes(dataFile), "last good");
  } else {
    EXPECT_EQ(result, kCrdNoCsaSize);
    EXPECT_NE(System().LastError(), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(dataFile), "last good");
  }
  std::error_code ignored;
  fs::remove(dataFile, ignored);
}

}  // namespace
}  // namespace zl
