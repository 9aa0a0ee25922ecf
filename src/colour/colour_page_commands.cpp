// The Colour page's commands: the driver's colour features, the user colour setting, the
// ICC settings and the defaults.
#include <cstring>

#include "colour/colour_features.h"
#include "colour/colour_page.h"
#include "colour/icc_dialog.h"
#include "colour/other_dialog.h"
#include "colour/user_colour.h"
#include "core/module_state.h"
#include "core/plugin_text.h"
#include "core/ui_helpers.h"
#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// Ties a drop-down list to the feature it sets. The refresh member says whether a new choice also
// needs the whole page brought up to date, as a new colour control mode does because it shows
// another group of controls.
struct FeatureList {
  INT list;
  Feature feature;
  bool refresh;
};

// A new driver list needs only a row here and one in the view's kListedFeatures:
// FeatureListCommand handles its selection from this table, and FillColourPage fills it from the
// other.
constexpr FeatureList kFeatureLists[] = {
    {IDC_COLOR_CONTROL, Feature::ZLControl, true},
    {IDC_TARGET_COLOR, Feature::ZLTargetColor, false},
    {IDC_TONE, Feature::ZLTone, false},
    {IDC_RENDER_STYLE, Feature::ZLColorRenderStyle, true},
    {IDC_RENDER_DICT, Feature::ZLColorRenderDict, true},
};

constexpr Feature kDefaultedFeatures[] = {Feature::ZLControl,           Feature::ZLTargetColor,
                                          Feature::ZLBlackSubstitution, Feature::ZLColorRenderStyle,
                                          Feature::ZLColorRenderDict,   Feature::ZLTone};

HANDLE PluginHeap(const DocumentContext& context) {
  return context.sheetParameters != nullptr ? context.sheetParameters->hOEMHeap : nullptr;
}

// The refresh runs before the sheet is told, so selections that RefreshColourPage itself corrects,
// such as a target colour set back to 0, are already in place.
void Changed(HWND page, DocumentContext& context, bool refresh) {
  if (refresh) RefreshColourPage(page, context);
  NotifySheetChanged(page);
}

// The ICC list changed after a dialog or a deletion: the page shows it and, since the data
// files already changed with it, the settings file follows at once.
void IccListChanged(HWND page, DocumentContext& context) {
  // The names come first because refilling empties the list and loses its selection, which
  // RefreshColourPage then restores.
  FillIccNames(page, context);
  RefreshColourPage(page, context);
  SaveColourSettings(context);
}

bool EditSetting(HWND page, DocumentContext& context, WORD position) {
  IccEditRequest request{PluginHeap(context), FALSE, ColourPrinter(context), position, context.iccSettings,
                         HelpFileOf(&context)};
  return EditIccSetting(page, request) != FALSE;
}

void NewIccSetting(HWND page, DocumentContext& context) {
  // Settings fill positions 0 to count - 1, so the count is also the first free slot; with two
  // settings the new one goes to slot 2 and its default name is numbered 3.
  const WORD slot = context.iccSettingCount;
  if (slot >= kMaxIccSettings) return;
  // A reference to the array element, so that a fresh allocation is stored in the context. After a
  // cancelled dialog the block stays in its slot and the next attempt uses it again instead of
  // allocating another.
  IccSetting*& setting = context.iccSettings[slot];
  if (setting == nullptr) setting = static_cast<IccSetting*>(Heap().Allocate(PluginHeap(context), sizeof(IccSetting)));
  if (setting == nullptr) return;
  // A block left from a cancelled attempt still holds the old input, so it is cleared before the
  // default name is set.
  std::memset(setting, 0, sizeof *setting);
  CopyTruncated(setting->name, kIccNameUnits, PluginTextWithNumber(IDS_ICC_SETTING_NAME, slot + 1));
  if (EditSetting(page, context, slot)) {
    // The count rises only once the dialog is confirmed; until then the slot lies outside the
    // list. Selection and count must both be set before IccListChanged, which fills, selects and
    // saves by them.
    context.selectedIccSetting = slot;
    context.iccSettingCount = static_cast<WORD>(slot + 1);
    IccListChanged(page, context);
  }
  NotifySheetChanged(page);
}

void EditChosenSetting(HWND page, DocumentContext& context) {
  if (context.iccSettingCount == 0) return;
  // A cancelled edit ends here, so neither the settings file nor the sheet is touched.
  if (!EditSetting(page, context, ChosenIccSetting(context))) return;
  IccListChanged(page, context);
  NotifySheetChanged(page);
}

void DeleteChosenSetting(HWND page, DocumentContext& context) {
  if (context.iccSettingCount == 0) return;
  DeleteIccSetting(ColourPrinter(context), context, ChosenIccSetting(context));
  IccListChanged(page, context);
}

void Defaults(HWND page, DocumentContext& context) {
  // Option 0 serves as the default of each feature. The ICC settings and the chosen one among them
  // stay as they are.
  for (const Feature feature : kDefaultedFeatures) context.features.SelectionOf(feature) = 0;
  context.userColorSetting = 0;
  Changed(page, context, true);
}

// A drop-down list of a driver feature; false when id is none.
bool FeatureListCommand(HWND page, DocumentContext& context, WORD id, WORD code) {
  for (const FeatureList& command : kFeatureLists) {
    if (command.list != id) continue;
    // Other notifications of a known list, such as its opening or closing, count as handled but
    // change nothing.
    if (code != CBN_SELCHANGE) return true;
    if (const auto chosen = ChosenPosition(page, command.list)) context.features.SelectionOf(command.feature) = *chosen;
    Changed(page, context, command.refresh);
    return true;
  }
  return false;
}

}  // namespace

INT_PTR ColourPageCommand(HWND page, DocumentContext& context, WORD id, WORD code) {
  if (FeatureListCommand(page, context, id, code)) return TRUE;
  switch (id) {
    case IDC_BLACK_AUTO:
    case IDC_BLACK_COMPOSITE:
    case IDC_BLACK_PURE:
      // The three buttons' ids run in the order of the driver's options, so the distance from the
      // first id is the option index; RefreshColourPage relies on the same layout.
      context.features.SelectionOf(Feature::ZLBlackSubstitution) = id - IDC_BLACK_AUTO;
      Changed(page, context, false);
      return TRUE;
    case IDC_USER_SETTINGS:
      // The setting holds two halves: the low 16 bits identify the chosen entry, the high ones
      // carry the on flag. Unticking clears only the high half, so ticking again returns to the
      // same entry.
      if (Dialogs().ButtonState(page, id) == BST_CHECKED)
        context.userColorSetting |= kUserSettingOn;
      else
        context.userColorSetting &= 0xFFFF;
      Changed(page, context, true);
      return TRUE;
    case IDC_USER_SETTING_LIST:
      if (code == CBN_SELCHANGE) {
        if (const auto chosen = ChosenPosition(page, id)) {
          const auto data = static_cast<DWORD>(Dialogs().SendToItem(page, id, CB_GETITEMDATA, *chosen, 0));
          // Replaces the entry and keeps the flag half: 0x00010002 with an entry whose data is 5
          // becomes 0x00010005.
          context.userColorSetting = (context.userColorSetting & 0xFFFF0000) | (data & 0xFFFF);
        }
        Changed(page, context, false);
      }
      return TRUE;
    case IDC_ICC_NAME:
      if (code == CBN_SELCHANGE) {
        if (const auto chosen = ChosenPosition(page, id)) context.selectedIccSetting = static_cast<WORD>(*chosen);
        // Needs a refresh because the comment shown beside the list belongs to the selected
        // setting.
        Changed(page, context, true);
      }
      return TRUE;
    case IDC_ICC_NEW: NewIccSetting(page, context); return TRUE;
    case IDC_ICC_EDIT: EditChosenSetting(page, context); return TRUE;
    case IDC_ICC_DELETE: DeleteChosenSetting(page, context); return TRUE;
    case IDC_COLOR_ADVANCED:
      // The dialog works on the context passed as its parameter; only a result of 1, the value of
      // IDOK, marks the sheet as changed.
      if (Dialogs().RunModalDialog(Module().module, IDD_COLOR_OTHER, page, ColourOtherProcedure,
                                   reinterpret_cast<LPARAM>(&context)) == 1)
        NotifySheetChanged(page);
      return TRUE;
    case IDC_DEFAULTS: Defaults(page, context); return TRUE;
    default: return FALSE;
  }
}

}  // namespace zl
