// How the driver's items come from the PPD.
//
// Document properties, in this order:
//
//   item                        DMPubID                  from the PPD            options; selection
//   orientation                 DMPUB_ORIENTATION (1)    -                       Portrait, Landscape; 0
//   paper size                  DMPUB_FORMNAME (9)       PageSize                its choices' names; the default
//   copies                      DMPUB_COPIES_COLLATE (3) -                       up-down 1..999; 1
//   scaling                     DMPUB_SCALE (2)          -                       up-down 1..1000 %; 100
//   print quality               DMPUB_PRINTQUALITY (5)   Resolution, else        its choices; the default
//                                                        *DefaultResolution      that one resolution; 0
//   colour (colour devices)     DMPUB_COLOR (6)          ColorModel, else -      its choices; the default
//                                                                                Monochrome, Color; 1
//   duplex                      DMPUB_DUPLEX (7)         Duplex                  its choices; the default
//   pages per sheet             DMPUB_NUP (16)           -                       1, 2, 4, 6, 9, 16; 0
//   PostScript output option    DMPUB_NONE, USERDATA 25  -                       four ways of output; 0
//   item named by string 423    DMPUB_NONE, USERDATA 26  -                       No, Yes; 0
//   every other feature         DMPUB_NONE, USERDATA     the feature             its choices; the default
//                               1000 + n with keyword
//
// The standard items take the place of their features: PageSize, Resolution, Duplex and,
// on a colour device, ColorModel get no item of their own. Neither does PageRegion, which
// the driver sets from the paper size, nor a feature without choices. Every feature's
// item is a list box whatever the PPD's UI type; its name and options are the PPD's
// display names.
//
// Printer properties: a header named by string 64798, then one item per installable
// option (USERDATA with the keyword), selected as the printer's state says, else at the
// PPD's default.
#include "driver_items.h"

#include <algorithm>

#include "common/utf8.h"

namespace zl::host {
namespace {

std::vector<WString> DisplayNames(const PpdFeature& feature) {
  std::vector<WString> names;
  for (const PpdChoice& choice : feature.choices) names.push_back(choice.displayName);
  return names;
}

LONG Selection(std::size_t index) { return static_cast<LONG>(index); }

class DocumentItemsBuilder {
 public:
  explicit DocumentItemsBuilder(const PpdModel& model) : model_(model) {}

  OptionItems Build() {
    Standard("DMPUB_ORIENTATION", u"Orientation", DMPUB_ORIENTATION, TVOT_2STATES, {u"Portrait", u"Landscape"}, 0);
    FromFeature("PageSize", "DMPUB_FORMNAME", u"Paper Size", DMPUB_FORMNAME);
    items_.AddUpDown("DMPUB_COPIES_COLLATE", items_.Text(u"Copy Count"), u"", 1, 999, 1).DMPubID = DMPUB_COPIES_COLLATE;
    items_.AddUpDown("DMPUB_SCALE", items_.Text(u"Scaling"), u"%", 1, 1000, 100).DMPubID = DMPUB_SCALE;
    PrintQuality();
    if (model_.colourDevice) Colour();
    FromFeature("Duplex", "DMPUB_DUPLEX", u"Print on Both Sides", DMPUB_DUPLEX);
    Standard("DMPUB_NUP", u"Pages per Sheet", DMPUB_NUP, TVOT_LISTBOX, {u"1", u"2", u"4", u"6", u"9", u"16"}, 0);

    OPTITEM& output = items_.AddList(
        "ITEM_25", items_.Text(u"PostScript Output Option"), TVOT_LISTBOX,
        {u"Optimize for speed", u"Optimize for portability", u"Encapsulated PostScript (EPS)", u"Archive format"}, 0);
    items_.AttachUserData(output, kPostScriptOutputItemId, "");
    OPTITEM& named = items_.AddList("STRING_423", MakeIntResource(kString423), TVOT_LISTBOX, {u"No", u"Yes"}, 0);
    items_.AttachUserData(named, kString423ItemId, "");

    for (std::size_t i = 0; i < model_.features.size(); ++i) Generic(model_.features[i], kFirstFeatureItemId + i);
    return std::move(items_);
  }

 private:
  void Standard(const char* name, const WCHAR* displayName, BYTE dmPubId, BYTE type,
                const std::vector<WString>& options, LONG sel) {
    items_.AddList(name, items_.Text(displayName), type, options, sel).DMPubID = dmPubId;
  }

  // A standard item whose options are a feature's; the feature then gets no item of its own.
  bool FromFeature(const char* keyword, const char* name, const WCHAR* displayName, BYTE dmPubId) {
    const PpdFeature* feature = model_.FindFeature(keyword);
    if (feature == nullptr || feature->choices.empty()) return false;
    Standard(name, displayName, dmPubId, TVOT_LISTBOX, DisplayNames(*feature), Selection(feature->defaultIndex));
    shownAsStandard_.push_back(keyword);
    return true;
  }

  void PrintQuality() {
    if (FromFeature("Resolution", "DMPUB_PRINTQUALITY", u"Print Quality", DMPUB_PRINTQUALITY)) return;
    if (!model_.defaultResolution.empty())
      Standard("DMPUB_PRINTQUALITY", u"Print Quality", DMPUB_PRINTQUALITY, TVOT_LISTBOX,
               {FromUtf8(model_.defaultResolution)}, 0);
  }

  void Colour() {
    if (FromFeature("ColorModel", "DMPUB_COLOR", u"Color", DMPUB_COLOR)) return;
    Standard("DMPUB_COLOR", u"Color", DMPUB_COLOR, TVOT_2STATES, {u"Monochrome", u"Color"}, 1);
  }

  void Generic(const PpdFeature& feature, ULONG_PTR itemId) {
    const bool standard =
        std::find(shownAsStandard_.begin(), shownAsStandard_.end(), feature.keyword) != shownAsStandard_.end();
    if (standard || feature.keyword == "PageRegion" || feature.choices.empty()) return;
    OPTITEM& item = items_.AddList(feature.keyword, items_.Text(feature.displayName), TVOT_LISTBOX,
                                   DisplayNames(feature), Selection(feature.defaultIndex));
    items_.AttachUserData(item, itemId, feature.keyword);
  }

  const PpdModel& model_;
  OptionItems items_;
  std::vector<std::string> shownAsStandard_;
};

}  // namespace

OptionItems BuildDocumentItems(const PpdModel& model) { return DocumentItemsBuilder(model).Build(); }

OptionItems BuildPrinterItems(const PpdModel& model, const InstalledOptions& installed) {
  OptionItems items;
  items.AddHeader("STRING_64798", MakeIntResource(kInstallableOptionsString));
  for (std::size_t i = 0; i < model.installable.size(); ++i) {
    const PpdFeature& feature = model.installable[i];
    if (feature.choices.empty()) continue;
    const std::size_t chosen = feature.IndexOf(installed.ChoiceOf(feature.keyword).value_or(""));
    const std::size_t sel = chosen < feature.choices.size() ? chosen : feature.defaultIndex;
    OPTITEM& item = items.AddList(feature.keyword, items.Text(feature.displayName), TVOT_LISTBOX, DisplayNames(feature),
                                  Selection(sel));
    item.Level = 2;
    items.AttachUserData(item, kFirstFeatureItemId + model.features.size() + i, feature.keyword);
  }
  return items;
}

InstalledOptions InstalledFromPrinterItems(const PpdModel& model, const OptionItems& items) {
  InstalledOptions installed;
  for (const PpdFeature& feature : model.installable) {
    const std::optional<std::size_t> index = items.Find(feature.keyword);
    if (!index) continue;
    const LONG sel = items[*index].Sel;
    if (sel >= 0 && static_cast<std::size_t>(sel) < feature.choices.size())
      installed.Set(feature.keyword, feature.choices[static_cast<std::size_t>(sel)].keyword);
  }
  return installed;
}

}  // namespace zl::host
