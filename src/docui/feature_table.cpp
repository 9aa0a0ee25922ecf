/*
 * Turns a feature into the fixed text a report shows for it, through one switch over the slots in
 * use. The views point to string literals, so they stay valid for the whole run and nobody frees
 * them. A feature added to the enum needs a case here, or its name comes out empty.
 */
#include "docui/feature_table.h"

namespace zl {

std::string_view FeatureName(Feature feature) {
  switch (feature) {
    case Feature::Colour: return "DMPUB_COLOR";
    case Feature::Orientation: return "DMPUB_ORIENTATION";
    case Feature::Duplex: return "DMPUB_DUPLEX";
    case Feature::PagesPerSheet: return "DMPUB_NUP";
    case Feature::Scale: return "DMPUB_SCALE";
    case Feature::Copies: return "DMPUB_COPIES_COLLATE";
    case Feature::PrintQuality: return "DMPUB_PRINTQUALITY";
    // This item and the next are found by number, not by keyword, so their names are built from
    // that number: item id 25 and driver string 423.
    case Feature::PostScriptOutput: return "ITEM_25";
    case Feature::String423Item: return "STRING_423";
    case Feature::ZLOutputMode: return "ZLOutputMode";
    case Feature::ZLCollate: return "ZLCollate";
    case Feature::OutputBin: return "OutputBin";
    case Feature::ZLStaple: return "ZLStaple";
    case Feature::ZLHDDSpool: return "ZLHDDSpool";
    case Feature::ZLDrumClean: return "ZLDrumClean";
    case Feature::ZLJobType: return "ZLJobType";
    case Feature::ZLOverlay: return "ZLOverlay";
    case Feature::ZLControl: return "ZLControl";
    case Feature::ZLSeparationorder: return "ZLSeparationorder";
    case Feature::ZLOverPrint: return "ZLOverPrint";
    case Feature::ZLProcessMode: return "ZLProcessMode";
    case Feature::ZLBlackSubstitution: return "ZLBlackSubstitution";
    case Feature::ZLHalftoneMode: return "ZLHalftoneMode";
    case Feature::ZLAlwaysPrnHT: return "ZLAlwaysPrnHT";
    case Feature::ZLColorRenderStyle: return "ZLColorRenderStyle";
    case Feature::ZLColorRenderDict: return "ZLColorRenderDict";
    case Feature::ZLTargetColor: return "ZLTargetColor";
    case Feature::ZLTone: return "ZLTone";
    case Feature::ZLHairLine: return "ZLHairLine";
    case Feature::Compression: return "COMPRESSION";
    // Count is the number of slots, not a feature. It shares the empty answer with values outside
    // the enum.
    case Feature::Count: break;
  }
  return {};
}

}  // namespace zl
