/*
 * Goes through the driver's option items once and records in the context which item carries which
 * feature. Items with a known public ID are recorded by that ID; generic ones are recognised by
 * the keyword in their USERDATA, checked against two rule tables. A match can also copy the
 * selection, hide the item, redirect its help or tag it. For the paper item, single papers named
 * in the ConfigIni are hidden instead. Run creates the help extension first, because matching
 * rules attach it to their items.
 */
#include "docui/driver_scan.h"

#include <cstring>
#include <optional>

#include "core/driver_files.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr ULONG_PTR kPostScriptOutputItemId = 25;
constexpr ULONG_PTR kDriverString423 = 423;
constexpr BYTE kStapleItemTag = 200;
constexpr DWORD kHidePaperNameUnits = 262;

// What the scan does to an item it recognises.
struct ItemRule {
  const char* keyword;
  std::optional<Feature> feature;  // recorded, its selection copied and the item hidden
  DWORD help = 0;                  // non-zero: the item's help opens this topic
  BYTE tag = 0;                    // non-zero: the item's UserItemID
};

// Every rule of this list that matches applies.
constexpr ItemRule kHelpAndJobRules[] = {
    {"ZLOutputMode", Feature::ZLOutputMode, 802},
    {"ZLCollate", Feature::ZLCollate, 807},
    {"OutputBin", Feature::OutputBin, 808},
    {"ZLStaple", Feature::ZLStaple, 809, kStapleItemTag},
    {"ZLMediaType", std::nullopt, 404},
    {"ZLManualFeed", std::nullopt, 603},
    {"TraySwitch", std::nullopt, 601},
    {"ZLPageSizeCheck", std::nullopt, 602},
    {"ZLEnvRotate", std::nullopt, 2201},
    {"ZLHDDSpool", Feature::ZLHDDSpool, 1204},
    {"ZLDrumClean", Feature::ZLDrumClean, 1203},
};

// Only the first rule of this list that matches applies.
constexpr ItemRule kPageFeatureRules[] = {
    {"ZLJobType", Feature::ZLJobType},
    {"ZLOverlay", Feature::ZLOverlay},
    {"ZLControl", Feature::ZLControl},
    {"ZLSeparationorder", Feature::ZLSeparationorder},
    {"ZLOverPrint", Feature::ZLOverPrint},
    {"ZLProcessMode", Feature::ZLProcessMode},
    {"ZLBlackSubstitution", Feature::ZLBlackSubstitution},
    {"ZLHalftoneMode", Feature::ZLHalftoneMode},
    {"ZLAlwaysPrnHT", Feature::ZLAlwaysPrnHT},
    {"ZLColorRenderStyle", Feature::ZLColorRenderStyle},
    {"ZLColorRenderDict", Feature::ZLColorRenderDict},
    {"ZLTargetColor", Feature::ZLTargetColor},
    {"ZLTone", Feature::ZLTone},
    {"ZLHairLine", Feature::ZLHairLine},
};

class Scan {
 public:
  explicit Scan(DocumentContext& context) : context_(context), items_(context.commonParameters->pDrvOptItems) {}

  void Run() {
    const OEMCUIPPARAM& param = *context_.commonParameters;
    CreateHelpExtension(param.hOEMHeap);
    // Compression comes from a model value and not from an item, so the stored 0 only marks the
    // feature as present. Bit 0 decides: 0x0201 records it, 0x0200 does not. This stands before
    // the null check so that it also works without driver items.
    if (ReadModelInt(param.hPrinter, u"Compression") & 1) context_.features.IndexOf(Feature::Compression) = 0;
    if (items_ == nullptr) return;
    for (DWORD i = 0; i < param.cDrvOptItems; ++i) ScanItem(i);
  }

 private:
  void CreateHelpExtension(HANDLE heap) {
    // One extension serves all redirected items of the build. It is taken from the OEM heap
    // because the items still point to it after this Scan object is gone.
    helpExtension_ = static_cast<OIEXT*>(Heap().Allocate(heap, sizeof(OIEXT)));
    if (helpExtension_ == nullptr) return;
    helpExtension_->cbSize = sizeof(OIEXT);
    helpExtension_->pHelpFile = context_.helpFile;
  }

  // When two items match the same feature, the later one replaces the index of the earlier.
  void Record(Feature feature, DWORD index) { context_.features.IndexOf(feature) = index; }

  void RecordSelectionAndHide(Feature feature, DWORD index) {
    Record(feature, index);
    // This is a copy taken at scan time; a later change of the item's Sel does not reach it.
    context_.features.SelectionOf(feature) = static_cast<DWORD>(items_[index].Sel);
    items_[index].Flags |= OPTIF_HIDE;
  }

  void RedirectHelp(OPTITEM& item, DWORD topic) {
    // Without the extension the item keeps the driver's own help, and the rest of its rule still
    // applies.
    if (helpExtension_ == nullptr) return;
    item.HelpIndex = topic;
    item.Flags |= OPTIF_HAS_POIEXT;
    item.pOIExt = helpExtension_;
  }

  // The three parts are independent. "ZLStaple" is recorded and hidden, gets topic 809 and tag
  // 200; "ZLMediaType" has no feature, so it stays visible and only its help changes.
  void Apply(const ItemRule& rule, DWORD index) {
    if (rule.feature) RecordSelectionAndHide(*rule.feature, index);
    if (rule.help != 0) RedirectHelp(items_[index], rule.help);
    if (rule.tag != 0) items_[index].UserItemID = rule.tag;
  }

  void ScanItem(DWORD index) {
    OPTITEM& item = items_[index];
    switch (item.DMPubID) {
      case DMPUB_COLOR: return Record(Feature::Colour, index);
      case DMPUB_ORIENTATION: return Record(Feature::Orientation, index);
      case DMPUB_DUPLEX: return Record(Feature::Duplex, index);
      case DMPUB_NUP: return Record(Feature::PagesPerSheet, index);
      case DMPUB_SCALE: return RecordSelectionAndHide(Feature::Scale, index);
      case DMPUB_COPIES_COLLATE: return RecordSelectionAndHide(Feature::Copies, index);
      case DMPUB_PRINTQUALITY: return RecordSelectionAndHide(Feature::PrintQuality, index);
      case DMPUB_FORMNAME: return HidePapers(item);
      case DMPUB_NONE:
      case DMPUB_OUTPUTBIN:
      case DMPUB_QUALITY: return ScanGenericItem(index);
      // A public ID up to DMPUB_PAGEORDER that has no case above stays as the driver set it; a
      // higher one is looked up by keyword.
      default:
        if (item.DMPubID > DMPUB_PAGEORDER) ScanGenericItem(index);
        return;
    }
  }

  void ScanGenericItem(DWORD index) {
    OPTITEM& item = items_[index];
    const auto* data = reinterpret_cast<const USERDATA*>(item.UserData);
    if (data == nullptr) return;
    if (data->dwItemID == kPostScriptOutputItemId) {
      Record(Feature::PostScriptOutput, index);
      // UserItemID is given one byte, so the index wraps: item 300 gets 44.
      item.UserItemID = static_cast<BYTE>(index & 0xFF);
    }
    // Here pName is compared as a resource number in pointer form, so no text is read through it.
    // The check does not end the scan of the item, which may still match a keyword below.
    if (item.pName == MakeIntResource(kDriverString423)) RecordSelectionAndHide(Feature::String423Item, index);
    if (data->pKeyWordName == nullptr) return;
    for (const ItemRule& rule : kHelpAndJobRules)
      if (std::strcmp(data->pKeyWordName, rule.keyword) == 0) Apply(rule, index);
    for (const ItemRule& rule : kPageFeatureRules) {
      if (std::strcmp(data->pKeyWordName, rule.keyword) == 0) {
        Apply(rule, index);
        break;
      }
    }
  }

  void HidePapers(OPTITEM& item) {
    const WCHAR* configIni = context_.configIniPath;
    if (configIni == nullptr || configIni[0] == 0 || item.pOptType == nullptr) return;
    WCHAR list[kHidePaperNameUnits] = {};
    Profile().ReadString(u"Plg_Feature", u"HidePaperName", u"", list, kHidePaperNameUnits, configIni);
    // An empty list would split into one empty name, which would hide a paper whose name is empty.
    if (list[0] == 0) return;
    const std::vector<WString> names = SplitPaperNames(list);
    OPTPARAM* papers = item.pOptType->pOptParam;
    for (WORD i = 0; papers != nullptr && i < item.pOptType->Count; ++i) {
      // A paper name given as a resource number is no pointer to text and must not be compared as
      // one.
      if (papers[i].pData == nullptr || IsIntResource(papers[i].pData)) continue;
      // The whole name must match, letter case and blanks included.
      for (const WString& name : names)
        if (name == papers[i].pData) papers[i].Flags |= OPTPF_HIDE;
    }
  }

  DocumentContext& context_;
  OPTITEM* items_;
  OIEXT* helpExtension_ = nullptr;
};

}  // namespace

std::vector<WString> SplitPaperNames(WStringView list) {
  std::vector<WString> names;
  std::size_t start = 0;
  // Names beyond kMaxHiddenPapers are ignored. Empty parts count as names: "A4,,A5" gives three,
  // the second of them empty.
  while (names.size() < kMaxHiddenPapers) {
    const std::size_t comma = list.find(u',', start);
    const WStringView name = list.substr(start, comma == WStringView::npos ? WStringView::npos : comma - start);
    // Blanks are not trimmed, so "A4, A5" yields " A5", which does not match a paper called "A5".
    // A name longer than kPaperNameUnits is cut to that length.
    names.emplace_back(name.substr(0, kPaperNameUnits));
    if (comma == WStringView::npos) break;
    start = comma + 1;
  }
  return names;
}

void ScanDriverItems(DocumentContext& context) { Scan(context).Run(); }

}  // namespace zl
