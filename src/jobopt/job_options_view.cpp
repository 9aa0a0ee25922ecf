#include <string>

#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/ui_helpers.h"
#include "docui/item_sync.h"
#include "interface/window_messages.h"
#include "jobopt/dialog_support.h"
#include "jobopt/job_options_page.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr UINT kCopiesDigits = 3;
constexpr UINT kZoomDigits = 4;
constexpr INT kLastPageControl = 1541;
constexpr INT kLastCopiesControl = 1517;  // the copies run ends past the up-down control
constexpr INT kTextUnits = 64;

// The output bins the finisher brings (option indexes 2 and 3), and the one it takes away.
constexpr DWORD kFaceUpBin = 1;
constexpr DWORD kFinisherUpperBin = 2;
constexpr DWORD kFinisherLowerBin = 3;

// pData can hold an integer resource id in place of a pointer, and reading that as text would
// touch an invalid address. Such an option, or one without a name, is listed by its number: index
// 3 becomes "3".
WString OptionName(const OPTPARAM& option, WORD index) {
  if (option.pData != nullptr && !IsIntResource(option.pData)) return option.pData;
  const std::string number = std::to_string(index);
  return WString(number.begin(), number.end());
}

// A null item or a missing option table adds nothing. With withIndexes each entry carries its
// option index as item data, which stays right when deletions move the entries. The position test
// skips entries that CB_ADDSTRING could not add, as its error results are negative.
void FillList(HWND page, INT listId, const OPTITEM* item, bool withIndexes) {
  const OPTTYPE* type = item != nullptr ? item->pOptType : nullptr;
  for (WORD i = 0; type != nullptr && type->pOptParam != nullptr && i < type->Count; ++i) {
    const WString name = OptionName(type->pOptParam[i], i);
    const LRESULT position =
        Dialogs().SendToItem(page, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (withIndexes && position >= 0) Dialogs().SendToItem(page, listId, CB_SETITEMDATA, position, i);
  }
}

void DeleteEntry(HWND page, INT listId, LRESULT position) {
  if (Dialogs().SendToItem(page, listId, CB_GETCOUNT, 0, 0) > position)
    Dialogs().SendToItem(page, listId, CB_DELETESTRING, static_cast<WPARAM>(position), 0);
}

// The output bins the printer can use: the finisher's trays replace the face-up tray.
void BuildOutputBins(HWND page, DocumentContext& context, bool finisher) {
  DWORD& wanted = context.features.SelectionOf(Feature::OutputBin);
  FillList(page, IDC_OUTPUT_BIN, DriverItem(context, Feature::OutputBin), true);
  if (finisher) {
    DeleteEntry(page, IDC_OUTPUT_BIN, kFaceUpBin);
    // wanted refers into the feature table, so this replaces the stored selection itself and the
    // removed bin does not stay selected.
    if (wanted == kFaceUpBin) wanted = 0;
  } else {
    // The higher position goes first: in a list of four, deleting position 2 first would move bin
    // 3 down to 2, and the deletion at 3 would find nothing.
    DeleteEntry(page, IDC_OUTPUT_BIN, kFinisherLowerBin);
    DeleteEntry(page, IDC_OUTPUT_BIN, kFinisherUpperBin);
    if (wanted == kFinisherUpperBin || wanted == kFinisherLowerBin) wanted = 0;
  }
}

void SetRange(HWND page, INT spinId, INT editId, LONG lowest, LONG highest, UINT digits) {
  Dialogs().SendToItem(page, spinId, UDM_SETRANGE32, static_cast<WPARAM>(lowest), highest);
  Dialogs().SendToItem(page, editId, EM_LIMITTEXT, digits, 0);
}

// "( %d-%d %% )" with the zoom range.
WString ZoomRangeText(LONG lowest, LONG highest) {
  WCHAR format[kTextUnits] = {};
  Resources().LoadText(Module().module, IDS_ZOOM_RANGE, format, kTextUnits);
  const LONG values[] = {lowest, highest};
  std::size_t next = 0;
  WString text;
  for (const WCHAR* c = format; *c != 0; ++c) {
    // The first two %d take the lowest and then the highest value, and %% becomes a single %: 25
    // and 400 give "( 25-400 % )". Reading c[1] stays inside the buffer because c[0] is not the
    // terminator. A third %d would be copied as written.
    if (c[0] == u'%' && c[1] == u'd' && next < 2) {
      const std::string number = std::to_string(values[next++]);
      text.append(number.begin(), number.end());
      ++c;
    } else if (c[0] == u'%' && c[1] == u'%') {
      text += u'%';
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}

void BuildCopies(HWND page, DocumentContext& context) {
  OPTPARAM* range = UpDownRange(context, Feature::Copies);
  if (range != nullptr) range->lParam = kMaxCopies;  // the driver's own item shares the limit
  const auto lowest = static_cast<LONG>(LowestValue(context, Feature::Copies));
  SetRange(page, IDC_COPIES_SPIN, IDC_COPIES_EDIT, lowest, static_cast<LONG>(kMaxCopies), kCopiesDigits);
}

void BuildZoom(HWND page, DocumentContext& context) {
  const auto lowest = static_cast<LONG>(LowestValue(context, Feature::Scale));
  const auto highest = static_cast<LONG>(HighestValue(context, Feature::Scale, kMaxZoom));
  Dialogs().SetItemText(page, IDC_ZOOM_RANGE, ZoomRangeText(lowest, highest).c_str());
  SetRange(page, IDC_ZOOM_SPIN, IDC_ZOOM_EDIT, lowest, highest, kZoomDigits);
}

void Check(HWND page, INT id, bool checked) { Dialogs().CheckButton(page, id, checked ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND page, INT id, bool enabled) { Dialogs().Enable(Dialogs().DialogItem(page, id), enabled); }

// Whether the driver's item behind a present feature has the option; a control standing for
// an option the item lacks is treated as missing, so it is never offered.
bool Offers(const DocumentContext& context, Feature feature, DWORD option) {
  const OPTITEM* item = DriverItem(context, feature);
  return item != nullptr && ItemOffersSelection(*item, option);
}

// The radio buttons first..last stand for options 0.. of the feature's item.
void EnableOfferedOptions(HWND page, const DocumentContext& context, Feature feature, INT first, INT last) {
  for (INT id = first; id <= last; ++id) Enable(page, id, Offers(context, feature, static_cast<DWORD>(id - first)));
}

void SetSpinPosition(HWND page, INT spinId, DWORD value) {
  // Only the low word reaches the control: 100 stays 100, and 65636 (0x10064) would show as 100
  // too.
  Dialogs().SendToItem(page, spinId, UDM_SETPOS32, 0, static_cast<LPARAM>(LowWord(value)));
}

// Whether the edit already reads as value (an empty edit as 0).
bool EditReads(HWND page, INT editId, DWORD value) {
  WCHAR first[2] = {};
  if (Dialogs().ItemText(page, editId, first, 2) == 0) return value == 0;
  BOOL translated = FALSE;
  const UINT number = Dialogs().ItemInt(page, editId, &translated, false);
  return translated && number == value;
}

// Shows a wanted copies or zoom value through its up-down control. A value outside the
// control's range is what the user typed and has not yet been checked: the up-down would
// clamp it into range, so the edit keeps it and leaving the page reports it.
void ShowNumber(HWND page, INT spinId, INT editId, DWORD value, DWORD lowest, DWORD highest) {
  if ((value < lowest || value > highest) && EditReads(page, editId, value)) return;
  SetSpinPosition(page, spinId, value);
}

// Searches by the option index in the item data, since positions shift once bins are removed: with
// the finisher, bins 0, 2 and 3 sit at positions 0, 1 and 2, so bin 2 is found at position 1.
// Without a match the list keeps its current selection.
void SelectOutputBin(HWND page, DWORD wanted) {
  const LRESULT count = Dialogs().SendToItem(page, IDC_OUTPUT_BIN, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT data = Dialogs().SendToItem(page, IDC_OUTPUT_BIN, CB_GETITEMDATA, static_cast<WPARAM>(i), 0);
    if (data != CB_ERR && LowWord(static_cast<ULONG_PTR>(data)) == wanted) {
      Dialogs().SendToItem(page, IDC_OUTPUT_BIN, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return;
    }
  }
}

}  // namespace

OPTITEM* DriverItem(const DocumentContext& context, Feature feature) {
  const OEMCUIPPARAM* common = context.commonParameters;
  const DWORD index = context.features.IndexOf(feature);
  if (common == nullptr || common->pDrvOptItems == nullptr || index >= common->cDrvOptItems) return nullptr;
  return &common->pDrvOptItems[index];
}

OPTPARAM* UpDownRange(const DocumentContext& context, Feature feature) {
  const OPTITEM* item = DriverItem(context, feature);
  if (item == nullptr || item->pOptType == nullptr || item->pOptType->Count < 2 || item->pOptType->pOptParam == nullptr)
    return nullptr;
  return &item->pOptType->pOptParam[1];
}

DWORD LowestValue(const DocumentContext& context, Feature feature) {
  const OPTPARAM* range = UpDownRange(context, feature);
  return range != nullptr ? static_cast<DWORD>(range->IconID) : 1;
}

DWORD HighestValue(const DocumentContext& context, Feature feature, DWORD fallback) {
  const OPTPARAM* range = UpDownRange(context, feature);
  return range != nullptr ? static_cast<DWORD>(range->lParam) : fallback;
}

void BuildJobOptionsPage(HWND page, DocumentContext& context) {
  const FeatureTables& features = context.features;
  const bool finisher = OptionInstalled(context, "ZLFinisher");
  if (!features.Present(Feature::ZLHalftoneMode))
    DestroyControlRange(page, IDC_BLACK_NORMAL_SCREEN, IDC_BLACK_NORMAL_SCREEN);
  if (!features.Present(Feature::OutputBin))
    DestroyControlRange(page, IDC_FINISHING_GROUP, IDC_OUTPUT_BIN);
  else
    BuildOutputBins(page, context, finisher);
  if (!features.Present(Feature::ZLStaple))
    DestroyControlRange(page, IDC_STAPLE_LABEL, IDC_STAPLE);
  else
    FillList(page, IDC_STAPLE, DriverItem(context, Feature::ZLStaple), false);
  if (!features.Present(Feature::Copies))
    DestroyControlRange(page, IDC_COPIES_LABEL, kLastCopiesControl);
  else
    BuildCopies(page, context);
  if (!features.Present(Feature::Scale))
    DestroyControlRange(page, IDC_ZOOM_GROUP, IDC_ZOOM_RANGE);
  else
    BuildZoom(page, context);
  if (!features.Present(Feature::ZLJobType)) DestroyControlRange(page, IDC_JOB_TYPE_NORMAL, IDC_JOB_PIN_BUTTON);
  // The template's watermark button: the page has no watermark command.
  DestroyControlRange(page, IDC_WATERMARK, IDC_WATERMARK);
}

void RefreshJobOptionsPage(HWND page, DocumentContext& context) {
  FeatureTables& features = context.features;
  const bool hardDisk = OptionInstalled(context, "ZLHDD");
  const bool finisher = OptionInstalled(context, "ZLFinisher");
  const DWORD quality = features.SelectionOf(Feature::PrintQuality);
  if (features.Present(Feature::PrintQuality)) {
    Dialogs().CheckRadio(page, IDC_QUALITY_FINE, IDC_QUALITY_FAST, IDC_QUALITY_FINE + static_cast<INT>(quality));
    EnableOfferedOptions(page, context, Feature::PrintQuality, IDC_QUALITY_FINE, IDC_QUALITY_FAST);
    DrawQualityPreview(page, context);
  }
  if (features.Present(Feature::ZLHalftoneMode)) {
    DWORD& blackScreen = features.SelectionOf(Feature::ZLHalftoneMode);
    if (quality != 0) blackScreen = 0;
    Check(page, IDC_BLACK_NORMAL_SCREEN, blackScreen == 1 && quality == 0);
    Enable(page, IDC_BLACK_NORMAL_SCREEN, quality == 0 && Offers(context, Feature::ZLHalftoneMode, 1));
  }
  if (features.Present(Feature::ZLOutputMode)) {
    DWORD& tonerSave = features.SelectionOf(Feature::ZLOutputMode);
    bool offered = Offers(context, Feature::ZLOutputMode, 1);
    if (features.Present(Feature::ZLControl)) {
      const bool colourControlled = features.SelectionOf(Feature::ZLControl) != 0;
      if (colourControlled) tonerSave = 0;
      offered = offered && !colourControlled;
    }
    Enable(page, IDC_TONER_SAVE, offered);
    Check(page, IDC_TONER_SAVE, tonerSave == 1);
  }
  if (features.Present(Feature::Scale))
    ShowNumber(page, IDC_ZOOM_SPIN, IDC_ZOOM_EDIT, features.SelectionOf(Feature::Scale),
               LowestValue(context, Feature::Scale), HighestValue(context, Feature::Scale, kMaxZoom));
  DWORD& jobType = features.SelectionOf(Feature::ZLJobType);
  if (features.Present(Feature::ZLJobType)) {
    if (!hardDisk) jobType = 0;
    EnableOfferedOptions(page, context, Feature::ZLJobType, IDC_JOB_TYPE_NORMAL, IDC_JOB_TYPE_STORE);
    // The held job types need the hard disk.
    if (!hardDisk)
      for (INT id = IDC_JOB_TYPE_PROOF; id <= IDC_JOB_TYPE_STORE; ++id) Enable(page, id, false);
    Dialogs().CheckRadio(page, IDC_JOB_TYPE_NORMAL, IDC_JOB_TYPE_STORE,
                         IDC_JOB_TYPE_NORMAL + static_cast<INT>(jobType));
  }
  Enable(page, IDC_JOB_PIN_BUTTON, jobType != 0);
  if (features.Present(Feature::Copies))
    ShowNumber(page, IDC_COPIES_SPIN, IDC_COPIES_EDIT, features.SelectionOf(Feature::Copies),
               LowestValue(context, Feature::Copies), kMaxCopies);
  if (features.Present(Feature::ZLCollate)) {
    Check(page, IDC_COLLATE, features.SelectionOf(Feature::ZLCollate) == 1);
    Enable(page, IDC_COLLATE, Offers(context, Feature::ZLCollate, 1));
  }
  if (features.Present(Feature::OutputBin)) SelectOutputBin(page, features.SelectionOf(Feature::OutputBin));
  if (features.Present(Feature::ZLStaple)) {
    DWORD& staple = features.SelectionOf(Feature::ZLStaple);
    if (!finisher) staple = 0;
    Enable(page, IDC_STAPLE_LABEL, finisher);
    Enable(page, IDC_STAPLE, finisher);
    Dialogs().SendToItem(page, IDC_STAPLE, CB_SETCURSEL, staple, 0);
  }
  const BOOL permitted = WithoutPermission(context) ? FALSE : TRUE;
  EnableControlRange(page, IDC_QUALITY_GROUP, kLastPageControl, permitted);
  EnableControlRange(page, IDC_DEFAULTS, IDC_DEFAULTS, permitted);
}

void DrawQualityPreview(HWND page, const DocumentContext& context) {
  UINT bitmap = IDB_QUALITY_FINE;
  // A quality other than 1 or 2, 0 included, shows the fine bitmap.
  switch (context.features.SelectionOf(Feature::PrintQuality)) {
    case 1: bitmap = IDB_QUALITY_NORMAL; break;
    case 2: bitmap = IDB_QUALITY_FAST; break;
    default: break;
  }
  DrawPreviewBitmap(page, Module().module, bitmap, IDC_QUALITY_PREVIEW);
}

void ApplyJobOptionsDefaults(DocumentContext& context) {
  FeatureTables& features = context.features;
  constexpr UINT kFineResolution = 1200;
  // Quality 0 is the default only when the printer's DefaultResolution reads 1200; another value,
  // or missing sheet parameters, gives quality 1.
  const bool fine = context.sheetParameters != nullptr &&
                    ReadModelInt(context.sheetParameters->hPrinter, u"DefaultResolution") == kFineResolution;
  features.SelectionOf(Feature::PrintQuality) = fine ? 0 : 1;
  for (Feature feature : {Feature::ZLHalftoneMode, Feature::ZLOutputMode, Feature::ZLJobType, Feature::ZLCollate,
                          Feature::OutputBin, Feature::ZLStaple})
    features.SelectionOf(feature) = 0;
  features.SelectionOf(Feature::Copies) = 1;
  features.SelectionOf(Feature::Scale) = 100;
}

}  // namespace zl
