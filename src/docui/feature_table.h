// The features the plug-in's pages set through the driver's option items: per feature the
// index of the driver's item (FeatureIndexTable) and the selection the pages want
// (FeatureSelectionTable).
#pragma once

#include <array>
#include <string_view>

#include "interface/win_types.h"

namespace zl {

inline constexpr std::size_t kFeatureSlots = 80;
inline constexpr DWORD kFeatureAbsent = 0xFFFF;

// The slots in use; every other slot stays absent.
enum class Feature : std::size_t {
  Colour,            // the driver's colour item (DMPUB_COLOR)
  Orientation,       // DMPUB_ORIENTATION
  Duplex,            // DMPUB_DUPLEX
  PagesPerSheet,     // DMPUB_NUP
  Scale,             // DMPUB_SCALE
  Copies,            // DMPUB_COPIES_COLLATE
  PrintQuality,      // DMPUB_PRINTQUALITY
  PostScriptOutput,  // the driver's generic item with item id 25
  String423Item,     // the driver's generic item named by driver string 423
  ZLOutputMode,
  ZLCollate,
  OutputBin,
  ZLStaple,
  ZLHDDSpool,
  ZLDrumClean,
  ZLJobType,
  ZLOverlay,
  ZLControl,
  ZLSeparationorder,
  ZLOverPrint,
  ZLProcessMode,
  ZLBlackSubstitution,
  ZLHalftoneMode,
  ZLAlwaysPrnHT,
  ZLColorRenderStyle,
  ZLColorRenderDict,
  ZLTargetColor,
  ZLTone,
  ZLHairLine,
  Compression,  // not an item: present when the model offers compression
  Count
};
static_assert(static_cast<std::size_t>(Feature::Count) <= kFeatureSlots);

// The name a report gives a feature: its PPD keyword, or the standard item's name.
std::string_view FeatureName(Feature feature);

struct FeatureTables {
  std::array<DWORD, kFeatureSlots> index{};      // FeatureIndexTable
  std::array<DWORD, kFeatureSlots> selection{};  // FeatureSelectionTable

  DWORD& IndexOf(Feature f) { return index[static_cast<std::size_t>(f)]; }
  DWORD IndexOf(Feature f) const { return index[static_cast<std::size_t>(f)]; }
  DWORD& SelectionOf(Feature f) { return selection[static_cast<std::size_t>(f)]; }
  DWORD SelectionOf(Feature f) const { return selection[static_cast<std::size_t>(f)]; }
  bool Present(Feature f) const { return IndexOf(f) != kFeatureAbsent; }
};

}  // namespace zl
