#include <optional>

#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "jobopt/advanced_dialog.h"
#include "jobopt/dialog_support.h"
#include "jobopt/job_options_page.h"
#include "jobopt/job_pin_dialog.h"
#include "jobopt/job_values.h"
#include "jobopt/warning_notice.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr INT kNumberUnits = 65;  // what the number edits' handler reads, terminator included
constexpr DWORD kNumberCeiling = 0xFFFFFFFF / 10;

bool Checked(HWND page, INT id) { return Dialogs().ButtonState(page, id) == BST_CHECKED; }

// The decimal value of a text of digits; a value beyond a DWORD's range stays at its top.
DWORD DecimalValue(WStringView digits) {
  DWORD value = 0;
  for (const WCHAR digit : digits) {
    if (value > kNumberCeiling) return 0xFFFFFFFF;
    value = value * 10 + static_cast<DWORD>(digit - u'0');
  }
  return value;
}

// Copies and zoom as they are typed: only digits stay, the zoom stops at 1000; the wanted
// value follows the edit. The range of the driver's item is checked when the page is left.
void NumberEdited(HWND page, DocumentContext& context, WORD id, WORD code) {
  Dialogs().DetachInputMethod(Dialogs().DialogItem(page, id));
  // Only the change itself marks the sheet; the rest of the handler runs for every notification
  // code of the edit.
  if (code == EN_CHANGE) NotifySheetChanged(page);
  const bool zoom = id == IDC_ZOOM_EDIT;
  DWORD& wanted = context.features.SelectionOf(zoom ? Feature::Scale : Feature::Copies);
  WCHAR text[kNumberUnits] = {};
  const UINT length = Dialogs().ItemText(page, id, text, kNumberUnits);
  // An empty edit is allowed while typing, so the user can clear it and start again. The 0 stored
  // here falls below the default lowest value of 1 when the page is validated.
  if (length == 0) {
    wanted = 0;
    return;
  }
  const FilteredText digits = FilterDigits(WStringView(text, length));
  DWORD value = DecimalValue(digits.kept);
  // Only the zoom is capped: 1500 typed as zoom becomes 1000, while 1500 copies stay as typed
  // until validation refuses them.
  const bool capped = zoom && value > kMaxZoom;
  if (capped) value = kMaxZoom;
  wanted = value;
  if (digits.rejected != 0) Notices().SoundBeep(kSimpleBeep);
  if (digits.rejected != 0 || capped)
    Dialogs().SendToItem(page, zoom ? IDC_ZOOM_SPIN : IDC_COPIES_SPIN, UDM_SETPOS32, 0, LowWord(value));
  if (digits.rejected != 0) {
    // The caret goes behind the last kept digit, after the spin control has been set, so that
    // typing continues at the end.
    const auto end = static_cast<WPARAM>(digits.kept.size());
    Dialogs().SendToItem(page, id, EM_SETSEL, end, static_cast<LPARAM>(end));
  }
}

// Puts selection, focus and radio buttons back together, so that the page does not show a held
// type the context no longer has.
void ReopenNormalJobType(HWND page, DocumentContext& context) {
  context.features.SelectionOf(Feature::ZLJobType) = 0;
  Dialogs().SetFocus(Dialogs().DialogItem(page, IDC_JOB_TYPE_NORMAL));
  Dialogs().CheckRadio(page, IDC_JOB_TYPE_NORMAL, IDC_JOB_TYPE_STORE, IDC_JOB_TYPE_NORMAL);
}

// A held job type stays only with a PIN and a job name (or the request for one per job);
// otherwise the Job PIN dialog asks for them, and cancelling it puts the job type back on
// normal until normal is chosen again.
void ChooseHeldJobType(HWND page, DocumentContext& context, DWORD jobType) {
  context.features.SelectionOf(Feature::ZLJobType) = jobType;
  if (!context.jobPinIdle) {
    // A job type command that arrives while the Job PIN dialog is open ends here, so a second
    // dialog is not opened over the first.
    if (context.heldJobTypesOffered) return;
  } else if (context.heldJobTypesOffered) {
    const PrivateDevmode* record = JobRecord(context);
    if (record != nullptr && HeldJobReady(*record)) {
      RefreshJobOptionsPage(page, context);
      return;
    }
    // Cleared around the modal call, during which messages for the page may still be handled, and
    // set again straight after it.
    context.jobPinIdle = FALSE;
    const INT_PTR answer = RunJobPinDialog(page, context);
    context.jobPinIdle = TRUE;
    if (answer > 0) {
      RefreshJobOptionsPage(page, context);
      return;
    }
    // After a cancel, a further click on a held type skips the dialog and falls through to the
    // reset below; choosing normal sets the flag again.
    context.heldJobTypesOffered = FALSE;
  }
  ReopenNormalJobType(page, context);
  RefreshJobOptionsPage(page, context);
}

void StapleChosen(HWND page, DocumentContext& context) {
  const LRESULT position = Dialogs().SendToItem(page, IDC_STAPLE, CB_GETCURSEL, 0, 0);
  if (position == CB_ERR) return;
  context.features.SelectionOf(Feature::ZLStaple) = static_cast<DWORD>(position);
  // The list position is itself the stored selection; only positions 1 and 2 bring up the notice.
  if (position == 1 || position == 2) ShowWarningNotice(page, context, kStapleNotice);
}

void OutputBinChosen(HWND page, DocumentContext& context) {
  const LRESULT position = Dialogs().SendToItem(page, IDC_OUTPUT_BIN, CB_GETCURSEL, 0, 0);
  if (position == CB_ERR) return;
  // The bin is taken from the item's data, not its position, so the order of the list does not
  // affect what is stored.
  const LRESULT data = Dialogs().SendToItem(page, IDC_OUTPUT_BIN, CB_GETITEMDATA, static_cast<WPARAM>(position), 0);
  if (data == CB_ERR) return;
  context.features.SelectionOf(Feature::OutputBin) = LowWord(static_cast<ULONG_PTR>(data));
}

// An edit's number within lowest..highest; nothing when it is none or out of range.
std::optional<DWORD> NumberIn(HWND page, INT id, DWORD lowest, DWORD highest) {
  BOOL translated = FALSE;
  // The last argument asks for an unsigned reading; translated stays FALSE for text that is not a
  // number, which keeps it apart from a real 0.
  const UINT value = Dialogs().ItemInt(page, id, &translated, false);
  if (!translated || value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

// Cases that break fall through to the change notice at the end; those that return TRUE are
// handled without it, and FALSE means the command was not taken.
INT_PTR JobOptionsCommand(HWND page, DocumentContext& context, WORD id, WORD code) {
  FeatureTables& features = context.features;
  switch (id) {
    case IDC_QUALITY_FINE:
    case IDC_QUALITY_NORMAL:
    case IDC_QUALITY_FAST:
      // The selection is the distance from the first button's number, so the resource numbers must
      // keep the order of the stored values.
      features.SelectionOf(Feature::PrintQuality) = static_cast<DWORD>(id - IDC_QUALITY_FINE);
      RefreshJobOptionsPage(page, context);
      DrawQualityPreview(page, context);
      break;
    case IDC_BLACK_NORMAL_SCREEN: features.SelectionOf(Feature::ZLHalftoneMode) = Checked(page, id) ? 1 : 0; break;
    case IDC_TONER_SAVE: features.SelectionOf(Feature::ZLOutputMode) = Checked(page, id) ? 1 : 0; break;
    case IDC_JOB_TYPE_NORMAL:
      context.heldJobTypesOffered = TRUE;
      features.SelectionOf(Feature::ZLJobType) = 0;
      RefreshJobOptionsPage(page, context);
      break;
    case IDC_JOB_TYPE_PROOF:
    case IDC_JOB_TYPE_SECURE:
    case IDC_JOB_TYPE_STORE: ChooseHeldJobType(page, context, static_cast<DWORD>(id - IDC_JOB_TYPE_NORMAL)); break;
    case IDC_JOB_PIN_BUTTON:
      // Cancelled or failed, the dialog changed nothing that the sheet needs to hear about.
      if (RunJobPinDialog(page, context) <= 0) return TRUE;
      break;
    case IDC_COPIES_EDIT:
    // NumberEdited marks the sheet itself, and only for EN_CHANGE.
    case IDC_ZOOM_EDIT: NumberEdited(page, context, id, code); return TRUE;
    case IDC_COLLATE: features.SelectionOf(Feature::ZLCollate) = Checked(page, id) ? 1 : 0; break;
    case IDC_OUTPUT_BIN:
      if (code != CBN_SELCHANGE) return FALSE;
      OutputBinChosen(page, context);
      break;
    case IDC_STAPLE:
      if (code != CBN_SELCHANGE) return FALSE;
      StapleChosen(page, context);
      break;
    case IDC_JOB_ADVANCED_BUTTON:
      if (RunAdvancedDialog(page, context) <= 0) return TRUE;
      break;
    case IDC_DEFAULTS:
      // The defaults go into the context first; the refresh and the preview then draw from it.
      ApplyJobOptionsDefaults(context);
      RefreshJobOptionsPage(page, context);
      DrawQualityPreview(page, context);
      break;
    default: return FALSE;
  }
  NotifySheetChanged(page);
  return TRUE;
}

bool ValidateJobOptionsPage(HWND page, DocumentContext& context) {
  FeatureTables& features = context.features;
  INT invalid = 0;
  if (features.Present(Feature::Scale)) {
    const auto zoom = NumberIn(page, IDC_ZOOM_EDIT, LowestValue(context, Feature::Scale),
                               HighestValue(context, Feature::Scale, kMaxZoom));
    if (zoom)
      features.SelectionOf(Feature::Scale) = *zoom;
    else
      invalid = IDC_ZOOM_EDIT;
  }
  if (invalid == 0 && features.Present(Feature::Copies)) {
    const auto copies = NumberIn(page, IDC_COPIES_EDIT, LowestValue(context, Feature::Copies), kMaxCopies);
    if (copies)
      features.SelectionOf(Feature::Copies) = *copies;
    else
      invalid = IDC_COPIES_EDIT;
  }
  if (invalid == 0) return true;
  ShowMessageById(page, IDS_INVALID_SETTINGS, 0, MB_ICONERROR);
  FocusAndSelectAll(page, invalid);
  Notices().SoundBeep(MB_OK);
  return false;
}

}  // namespace zl
