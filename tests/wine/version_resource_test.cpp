// The plug-in DLL's version resource, read through the system's version functions as
// Explorer and the spooler read it.
#include <gtest/gtest.h>

#include "common/utf8.h"
#include "install/setup_files.h"

namespace zl {
namespace {

TEST(VersionResource, ThePluginCarriesTheProjectsVersionAndNames) {
  const auto version = ReadFileVersion(u"zlui.dll");
  ASSERT_TRUE(version) << "zlui.dll has no readable version resource";
  const std::string text = ZL_VERSION_TEXT;
  EXPECT_EQ(ToUtf8(version->fileVersion), text);
  EXPECT_EQ(ToUtf8(version->productVersion), text);
  // The fixed numbers say the same as the texts: 1.0.0.0 is 0x00010000 0x00000000.
  const std::string fixed =
      std::to_string(version->fileVersionHigh >> 16) + "." + std::to_string(version->fileVersionHigh & 0xFFFF) + "." +
      std::to_string(version->fileVersionLow >> 16) + "." + std::to_string(version->fileVersionLow & 0xFFFF);
  EXPECT_EQ(fixed, text);
  EXPECT_EQ(version->productVersionHigh, version->fileVersionHigh);
  EXPECT_EQ(version->productVersionLow, version->fileVersionLow);
  EXPECT_EQ(ToUtf8(version->companyName), "zlui project");
  EXPECT_EQ(ToUtf8(version->productName), "zlui");
  EXPECT_EQ(ToUtf8(version->originalFilename), "zlui.dll");
  EXPECT_FALSE(version->fileDescription.empty());
}

TEST(VersionResource, AFileWithoutOneAnswersNothing) {
  // The support library is resources only, without a version of its own.
  EXPECT_FALSE(ReadFileVersion(u"zlsupport.dll"));
  EXPECT_FALSE(ReadFileVersion(u"no-such-file.dll"));
}

}  // namespace
}  // namespace zl
