// Finding the dialog font through fontconfig: the family asked for when fontconfig knows
// it, else a font for Simplified Chinese, and a clear error when there is neither. Each
// case searches a folder of its own, through a configuration that names only that folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "posix/ui/gfx/font_lookup.h"

namespace zl::testing {
namespace {

namespace fs = std::filesystem;
using posix::gfx::FindDialogFont;
using posix::gfx::FontFile;
using posix::gfx::FontQuery;

class FontLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "font_lookup_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A configuration whose only fonts are links to these files.
  std::string ConfigWith(const std::string& name, const std::vector<std::string>& fonts) const {
    const fs::path fontFolder = folder_ / name;
    fs::create_directories(fontFolder);
    for (const std::string& font : fonts) fs::create_symlink(font, fontFolder / fs::path(font).filename());
    const fs::path config = folder_ / (name + ".conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << fontFolder.string()
                          << "</dir>\n  <cachedir>" << (folder_ / "cache").string() << "</cachedir>\n</fontconfig>\n";
    return config.string();
  }

  fs::path folder_;
};

// The system's fonts: the dialog font, and one with Latin letters only.
std::string SystemFont(const std::string& family) {
  std::string error;
  const std::optional<FontFile> font = FindDialogFont(FontQuery{family, ""}, &error);
  EXPECT_TRUE(font.has_value()) << error;
  return font ? font->path : "";
}

TEST_F(FontLookup, FindsTheFamilyElseAChineseFontElseSaysWhatIsMissing) {
  const std::string dialogFont = SystemFont(posix::gfx::kDialogFontFamily);
  ASSERT_NE(dialogFont.find("wqy-microhei"), std::string::npos) << dialogFont;
  // A Latin font that is not the dialog font (fontconfig falls back to that one otherwise).
  std::string latinFamily = "DejaVu Sans";
  std::string latinFont = SystemFont(latinFamily);
  if (latinFont == dialogFont) {
    latinFamily = "Nimbus Sans";  // from Ghostscript's fonts
    latinFont = SystemFont(latinFamily);
  }
  ASSERT_NE(latinFont, dialogFont) << "the machine has no Latin font to check the fallback with";

  struct Case {
    const char* what;
    std::vector<std::string> fonts;
    std::string family;
    std::string found;  // empty: an error
  } cases[] = {
      {"the dialog font", {latinFont, dialogFont}, posix::gfx::kDialogFontFamily, dialogFont},
      {"the family asked for", {latinFont, dialogFont}, latinFamily, latinFont},
      {"a Chinese font for a family missing", {latinFont, dialogFont}, "No Such Family", dialogFont},
      {"no Chinese font for a family missing", {latinFont}, "No Such Family", ""},
      {"no font at all", {}, posix::gfx::kDialogFontFamily, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const std::optional<FontFile> font = FindDialogFont(FontQuery{c.family, ConfigWith(c.what, c.fonts)}, &error);
    if (c.found.empty()) {
      EXPECT_FALSE(font.has_value()) << font->path;
      EXPECT_NE(error.find("neither \"" + c.family + "\" nor a font for Simplified Chinese"), std::string::npos)
          << error;
      continue;
    }
    ASSERT_TRUE(font.has_value()) << error;
    EXPECT_EQ(fs::path(font->path).filename(), fs::path(c.found).filename());
  }
}

TEST_F(FontLookup, AnUnreadableConfigurationIsAnError) {
  std::string error;
  const std::string missing = (folder_ / "missing.conf").string();
  EXPECT_FALSE(FindDialogFont(FontQuery{posix::gfx::kDialogFontFamily, missing}, &error).has_value());
  EXPECT_EQ(error, "fontconfig cannot read the configuration " + missing);
}

}  // namespace
}  // namespace zl::testing
