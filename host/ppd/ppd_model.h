// A PPD file as the driver's user interface needs it: the printer's features with their
// keywords, display names and defaults. Plain data, filled by the PPD reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interface/win_types.h"

namespace zl::host {

enum class PpdUiType { Boolean, PickOne, PickMany };

struct PpdChoice {
  std::string keyword;  // e.g. "DuplexNoTumble"
  WString displayName;  // the translation text, or the keyword when the PPD gives none
};

struct PpdFeature {
  std::string keyword;  // e.g. "Duplex", without the asterisk
  WString displayName;
  PpdUiType uiType = PpdUiType::PickOne;
  std::vector<PpdChoice> choices;  // in the PPD's order
  std::size_t defaultIndex = 0;    // the PPD's default choice, else the first

  // The position of the choice with this keyword, or choices.size() when there is none.
  std::size_t IndexOf(std::string_view choiceKeyword) const;
};

struct PpdModel {
  bool colourDevice = false;            // *ColorDevice: True
  std::string defaultResolution;        // *DefaultResolution, e.g. "600dpi"; empty when absent
  std::vector<PpdFeature> features;     // every UI feature outside the installable options
  std::vector<PpdFeature> installable;  // the InstallableOptions group

  const PpdFeature* FindFeature(std::string_view keyword) const;
  const PpdFeature* FindInstallable(std::string_view keyword) const;
  // The paper sizes are the choices of the PageSize feature; null when it has none.
  const PpdFeature* PaperSizes() const { return FindFeature("PageSize"); }
};

}  // namespace zl::host
