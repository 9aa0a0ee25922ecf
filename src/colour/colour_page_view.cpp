// Filling and refreshing the Colour page.
#include "colour/colour_features.h"
#include "colour/colour_page.h"
#include "colour/icc_settings.h"
#include "colour/user_colour.h"
#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/ui_helpers.h"
#include "docui/item_sync.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// Option indexes of the ZLControl feature, compared directly with its selection; they must match
// the order of the driver's options.
constexpr DWORD kStandardMode = 0;
constexpr DWORD kConversionMode = 1;
constexpr DWORD kIccMode = 2;
constexpr DWORD kSimulationMode = 3;
constexpr DWORD kGreyscaleMode = 4;

struct ListedFeature {
  Feature feature;
  INT list;
  WORD first;  // the run of controls that goes with the feature
  WORD last;
};

// The last two members bound the controls that FillColourPage destroys when the driver lacks the
// feature. The run of ZLColorRenderStyle reaches to the user setting list, so the user colour
// settings disappear together with that feature.
constexpr ListedFeature kListedFeatures[] = {
    {Feature::ZLControl, IDC_COLOR_CONTROL, IDC_COLOR_CONTROL_LABEL, IDC_COLOR_CONTROL},
    {Feature::ZLTargetColor, IDC_TARGET_COLOR, IDC_TARGET_COLOR_LABEL, IDC_TARGET_COLOR},
    {Feature::ZLTone, IDC_TONE, IDC_TONE_LABEL, IDC_TONE},
    {Feature::ZLColorRenderStyle, IDC_RENDER_STYLE, IDC_COLOR_SETTINGS_GROUP, IDC_USER_SETTING_LIST},
    {Feature::ZLColorRenderDict, IDC_RENDER_DICT, IDC_CONVERSION_GROUP, IDC_RENDER_DICT},
};

void Select(HWND page, INT list, DWORD position) {
  Dialogs().SendToItem(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void Enable(HWND page, INT id, bool enable) {
  // The control may be gone, since FillColourPage destroys the runs of absent features and,
  // without write access, the ICC buttons; a null handle is skipped.
  if (HWND control = Dialogs().DialogItem(page, id)) Dialogs().Enable(control, enable);
}

void FillUserSettings(HWND page, DocumentContext& context) {
  const auto entries = ReadUserColourSettings(UserColourFile(ColourPrinter(context)));
  if (!entries.empty()) {
    // The stored setting is taken over only when there are entries to match it with; without a
    // private DEVMODE the context keeps its present value.
    if (const PrivateDevmode* record = ColourRecord(context)) context.userColorSetting = record->userColorSetting;
    for (const UserColourEntry& entry : entries) {
      const LRESULT position = Dialogs().SendToItem(page, IDC_USER_SETTING_LIST, CB_ADDSTRING, 0,
                                                    reinterpret_cast<LPARAM>(entry.name.c_str()));
      // The data goes to the position the list reports, not to a running count, so it stays with
      // its name even if the list sorts or refuses a string. A negative answer means that the
      // string was not added.
      if (position >= 0)
        Dialogs().SendToItem(page, IDC_USER_SETTING_LIST, CB_SETITEMDATA, static_cast<WPARAM>(position), entry.data);
    }
  } else if (*CapabilityFilePath() == 0) {
    // The controls go only when there are neither entries nor a capability file. With a file but
    // no entries they stay, and RefreshUserSettings disables the check box in the standard mode.
    DestroyControlRange(page, IDC_USER_SETTINGS, IDC_USER_SETTING_LIST);
  }
}

// The user colour settings: the chosen one selected, or the first with the setting off.
void RefreshUserSettings(HWND page, DocumentContext& context, DWORD mode) {
  // A missing control or an empty list gives a count of zero or less, which skips the loop and
  // counts as nothing found.
  const auto count = static_cast<INT>(Dialogs().SendToItem(page, IDC_USER_SETTING_LIST, CB_GETCOUNT, 0, 0));
  bool found = false;
  for (INT i = 0; i < count; ++i) {
    const auto data = static_cast<DWORD>(Dialogs().SendToItem(page, IDC_USER_SETTING_LIST, CB_GETITEMDATA, i, 0));
    // Only the low halves are compared, because the high half of the setting carries the on flag.
    // With duplicate data the last match stays selected.
    if ((data & 0xFFFF) == (context.userColorSetting & 0xFFFF)) {
      Select(page, IDC_USER_SETTING_LIST, static_cast<DWORD>(i));
      found = true;
    }
  }
  if (!found) {
    Select(page, IDC_USER_SETTING_LIST, 0);
    // The mask also drops the on flag, so a stored entry that no longer exists does not switch on
    // another one in its place.
    context.userColorSetting =
        static_cast<DWORD>(Dialogs().SendToItem(page, IDC_USER_SETTING_LIST, CB_GETITEMDATA, 0, 0)) & 0xFFFF;
  }
  // The steps below concern controls of the standard mode's group, so the other modes stop once
  // the selection is settled.
  if (mode != kStandardMode) return;
  const bool on = (context.userColorSetting & kUserSettingOn) != 0;
  // The render style and the user setting exclude each other: the flag decides which of the two
  // lists is offered.
  Enable(page, IDC_RENDER_STYLE, !on);
  Enable(page, IDC_USER_SETTING_LIST, on);
  Enable(page, IDC_USER_SETTINGS, count > 0);
  Dialogs().CheckButton(page, IDC_USER_SETTINGS, on && count > 0 ? BST_CHECKED : BST_UNCHECKED);
}

void RefreshIccGroup(HWND page, const DocumentContext& context) {
  const WORD count = context.iccSettingCount;
  // Choosing, editing and deleting need at least one setting, while a new one needs a free slot.
  for (const INT id : {IDC_ICC_NAME_LABEL, IDC_ICC_NAME, IDC_ICC_EDIT, IDC_ICC_DELETE}) Enable(page, id, count > 0);
  Enable(page, IDC_ICC_NEW, count < kMaxIccSettings);
  if (count == 0) {
    Dialogs().SetItemText(page, IDC_ICC_COMMENT, u"");
    // With no settings there is no array element to read, so the function must return before the
    // lookup below.
    return;
  }
  const WORD chosen = ChosenIccSetting(context);
  Select(page, IDC_ICC_NAME, chosen);
  Dialogs().SetItemText(page, IDC_ICC_COMMENT, context.iccSettings[chosen]->comment);
}

}  // namespace

// Runs once, from WM_INITDIALOG, and must come before the first RefreshColourPage: it decides
// which controls exist at all and loads the ICC settings that the refresh selects from. The driver
// lists are filled here only, so a second call would add their entries twice.
void FillColourPage(HWND page, DocumentContext& context) {
  for (const ListedFeature& listed : kListedFeatures) {
    if (context.features.Present(listed.feature))
      FillChoices(page, listed.list, context, listed.feature);
    else
      DestroyControlRange(page, listed.first, listed.last);
  }
  if (context.features.Present(Feature::ZLColorRenderStyle)) FillUserSettings(page, context);
  const HANDLE heap = context.sheetParameters != nullptr ? context.sheetParameters->hOEMHeap : nullptr;
  // The settings are loaded before their names are listed, and the sheet's plug-in heap is passed
  // along for them; it is null when there are no sheet parameters.
  LoadIccSettings(ColourPrinter(context), heap, context.iccSettings, &context.iccSettingCount);
  FillIccNames(page, context);
  if (const PrivateDevmode* record = ColourRecord(context)) context.selectedIccSetting = record->iccSettingIndex;
  if (!PrinterDataWritable()) DestroyControlRange(page, IDC_ICC_NEW, IDC_ICC_DELETE);
}

void FillIccNames(HWND page, const DocumentContext& context) {
  // Emptying the list first makes this repeatable after a setting is added, renamed or deleted. It
  // also loses the selection, so callers refresh the page afterwards.
  Dialogs().SendToItem(page, IDC_ICC_NAME, CB_RESETCONTENT, 0, 0);
  for (WORD i = 0; i < context.iccSettingCount; ++i)
    Dialogs().SendToItem(page, IDC_ICC_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(context.iccSettings[i]->name));
}

void RefreshColourPage(HWND page, DocumentContext& context) {
  FeatureTables& features = context.features;
  const DWORD mode = features.SelectionOf(Feature::ZLControl);
  // At most one of these three groups is visible; in the simulation and greyscale modes, 3 and 4,
  // all three are hidden.
  ShowControlRange(page, IDC_COLOR_MODE0_RUN_FIRST, IDC_COLOR_MODE0_RUN_LAST, mode == kStandardMode);
  ShowControlRange(page, IDC_CONVERSION_GROUP, IDC_RENDER_DICT, mode == kConversionMode);
  ShowControlRange(page, IDC_ICC_GROUP, IDC_ICC_DELETE, mode == kIccMode);
  if (features.Present(Feature::ZLControl)) {
    Select(page, IDC_COLOR_CONTROL, mode);
    DrawColourPreview(page, context);
  }
  if (features.Present(Feature::ZLTargetColor)) {
    const bool matching = mode == kStandardMode || mode == kSimulationMode;
    // A target colour applies only in modes 0 and 3. Elsewhere the choice is reset, not just
    // disabled: with target 2 in mode 0, switching to mode 2 sets it to 0, and going back to mode
    // 0 leaves it at 0.
    if (!matching) features.SelectionOf(Feature::ZLTargetColor) = 0;
    Enable(page, IDC_TARGET_COLOR_LABEL, matching);
    Enable(page, IDC_TARGET_COLOR, matching);
    Select(page, IDC_TARGET_COLOR, features.SelectionOf(Feature::ZLTargetColor));
  }
  if (features.Present(Feature::ZLTone)) Select(page, IDC_TONE, features.SelectionOf(Feature::ZLTone));
  if (features.Present(Feature::ZLBlackSubstitution)) {
    const DWORD black = features.SelectionOf(Feature::ZLBlackSubstitution);
    // A selection beyond the last button leaves the radio group alone, since adding it to the
    // first id would name a control outside the group.
    if (black <= IDC_BLACK_PURE - IDC_BLACK_AUTO)
      Dialogs().CheckRadio(page, IDC_BLACK_AUTO, IDC_BLACK_PURE, static_cast<INT>(IDC_BLACK_AUTO + black));
    // A button whose option the driver's item lacks is never offered.
    const OPTITEM* item = ColourItem(context, Feature::ZLBlackSubstitution);
    for (INT id = IDC_BLACK_AUTO; id <= IDC_BLACK_PURE; ++id)
      Enable(page, id, item != nullptr && ItemOffersSelection(*item, static_cast<DWORD>(id - IDC_BLACK_AUTO)));
  }
  if (features.Present(Feature::ZLColorRenderStyle)) {
    Select(page, IDC_RENDER_STYLE, features.SelectionOf(Feature::ZLColorRenderStyle));
    // User settings are matched only when there is a capability file path; FillUserSettings may
    // have destroyed their controls otherwise.
    if (*CapabilityFilePath() != 0) RefreshUserSettings(page, context, mode);
  }
  if (features.Present(Feature::ZLColorRenderDict))
    Select(page, IDC_RENDER_DICT, features.SelectionOf(Feature::ZLColorRenderDict));
  RefreshIccGroup(page, context);
  const BOOL enable = ColourWithoutPermission(context) ? FALSE : TRUE;
  EnableControlRange(page, IDC_COLOR_MODE_GROUP, IDC_ICC_DELETE, enable);
  EnableControlRange(page, IDC_DEFAULTS, IDC_DEFAULTS, enable);
}

void DrawColourPreview(HWND page, const DocumentContext& context) {
  // The greyscale mode has its own picture and the other modes share the colour one. The refresh,
  // WM_DRAWITEM and WM_ACTIVATE all come here, so the picture follows the current selection each
  // time.
  const bool greyscale = context.features.SelectionOf(Feature::ZLControl) == kGreyscaleMode;
  DrawPreviewBitmap(page, Module().module, greyscale ? IDB_GRAY_PREVIEW : IDB_COLOR_PREVIEW, IDC_COLOR_PREVIEW);
}

}  // namespace zl
