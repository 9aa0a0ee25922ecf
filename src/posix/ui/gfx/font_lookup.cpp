#include "posix/ui/gfx/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace zl::posix::gfx {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

const FcChar8* Text(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// The scalable font fontconfig would draw the pattern with, after its usual substitutions.
Pattern BestMatch(FcConfig* config, Pattern wanted) {
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, wanted.get(), &result));
  return result == FcResultMatch ? std::move(match) : nullptr;
}

// fontconfig answers its nearest font for any family; this one is the family asked for
// when one of its names (a font may have a name per language) is that family.
bool HasFamily(const FcPattern& font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, Text(family.c_str())) == 0) return true;
  return false;
}

bool CoversChinese(const FcPattern& font) {
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(&font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, Text("zh-cn")) == FcLangEqual;
}

std::optional<FontFile> FileOf(const FcPattern& font) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(&font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(&font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

// The configuration to search: the system's (null), or one read from a file.
std::optional<Config> LoadConfig(const std::string& file, std::string* error) {
  if (file.empty()) return Config();
  Config config(FcConfigCreate());
  if (!config || !FcConfigParseAndLoad(config.get(), Text(file.c_str()), FcTrue) || !FcConfigBuildFonts(config.get())) {
    *error = "fontconfig cannot read the configuration " + file;
    return std::nullopt;
  }
  return config;
}

}  // namespace

std::optional<FontFile> FindDialogFont(const FontQuery& query, std::string* error) {
  const std::optional<Config> config = LoadConfig(query.config_file, error);
  if (!config) return std::nullopt;

  Pattern family(FcPatternCreate());
  FcPatternAddString(family.get(), FC_FAMILY, Text(query.family.c_str()));
  if (const Pattern font = BestMatch(config->get(), std::move(family)); font && HasFamily(*font, query.family))
    if (auto file = FileOf(*font)) return file;

  Pattern chinese(FcPatternCreate());
  FcPatternAddString(chinese.get(), FC_LANG, Text("zh-cn"));
  if (const Pattern font = BestMatch(config->get(), std::move(chinese)); font && CoversChinese(*font))
    if (auto file = FileOf(*font)) return file;

  *error = "no font for dialog text: fontconfig knows neither \"" + query.family +
           "\" nor a font for Simplified Chinese (install Debian's fonts-wqy-microhei)";
  return std::nullopt;
}

}  // namespace zl::posix::gfx
