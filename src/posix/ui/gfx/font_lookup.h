// Finding the font file for dialog text through fontconfig: the dialog font by its family,
// or else the font fontconfig prefers for Simplified Chinese, the language of the dialogs.
#pragma once

#include <optional>
#include <string>

namespace zl::posix::gfx {

// The family dialog text is drawn in: a CJK font like the templates' 9-point font, whose
// metrics the toolkit's layout is measured against (Debian's fonts-wqy-microhei).
inline constexpr const char* kDialogFontFamily = "WenQuanYi Micro Hei";

struct FontFile {
  std::string path;
  int index = 0;  // the face in a collection (.ttc)
};

struct FontQuery {
  std::string family = kDialogFontFamily;
  // A fontconfig configuration file to read instead of the system's; empty: the system's.
  std::string config_file;
};

// The file of the query's family when fontconfig knows it, else of the font it prefers for
// Simplified Chinese when that font covers the language. nullopt with the reason in error
// when there is neither.
std::optional<FontFile> FindDialogFont(const FontQuery& query, std::string* error);

}  // namespace zl::posix::gfx
