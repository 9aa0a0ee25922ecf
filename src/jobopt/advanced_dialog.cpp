#include "jobopt/advanced_dialog.h"

#include "core/boundary.h"
#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/private_devmode.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "interface/window_styles.h"
#include "jobopt/dialog_support.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// The mirror item's selection 0 is mirrored printing.
constexpr DWORD kMirrored = 0;
constexpr DWORD kNotMirrored = 1;

// Picks the icon from the check box, not from the stored selection, so the box must be set before
// this is called.
void ShowMirrorIcon(HWND dialog) {
  const bool mirrored = Dialogs().ButtonState(dialog, IDC_MIRROR) == BST_CHECKED;
  const HICON icon = Resources().LoadIconResource(Module().module, mirrored ? IDI_MIRROR_ON : IDI_MIRROR_OFF);
  Dialogs().SendToItem(dialog, IDC_MIRROR_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void Check(HWND dialog, INT id, bool checked) {
  Dialogs().CheckButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}
bool Checked(HWND dialog, INT id) { return Dialogs().ButtonState(dialog, id) == BST_CHECKED; }

// Without the hard disk job spooling is off and cannot be chosen.
void OfferSpooling(HWND dialog, bool hardDisk) {
  if (!hardDisk) Dialogs().Enable(Dialogs().DialogItem(dialog, IDC_JOB_SPOOL), false);
}

// The compression class the dialog works on until OK; it lives in the compression entry's
// selection slot while the dialog is open.
DWORD& WorkingCompressionClass(DocumentContext& context) { return context.features.SelectionOf(Feature::Compression); }

// Brings the dialog in line with the context, feature by feature. The selections of absent
// features are not read.
void Fill(HWND dialog, DocumentContext& context) {
  FeatureTables& features = context.features;
  const bool hardDisk = OptionInstalled(context, "ZLHDD");
  if (!features.Present(Feature::String423Item)) {
    DestroyControlRange(dialog, IDC_SPECIAL_GROUP, IDC_MIRROR_ICON);
  } else {
    Check(dialog, IDC_MIRROR, features.SelectionOf(Feature::String423Item) == kMirrored);
    ShowMirrorIcon(dialog);
  }
  if (features.Present(Feature::Compression)) {
    const PrivateDevmode* record = JobRecord(context);
    // Reloading from the record on each opening discards a working value left behind by a
    // cancelled dialog.
    WorkingCompressionClass(context) = record != nullptr ? record->compressionClass : 0;
  }
  if (!features.Present(Feature::ZLHDDSpool)) {
    DestroyControlRange(dialog, IDC_JOB_SPOOL, IDC_JOB_SPOOL);
  } else {
    // The selection is cleared before the box is set from it, so a stored 1 cannot show as ticked
    // when the disk is not installed.
    if (!hardDisk) features.SelectionOf(Feature::ZLHDDSpool) = 0;
    OfferSpooling(dialog, hardDisk);
    Check(dialog, IDC_JOB_SPOOL, features.SelectionOf(Feature::ZLHDDSpool) == 1);
  }
  if (!features.Present(Feature::ZLDrumClean))
    DestroyControlRange(dialog, IDC_MAINTENANCE, IDC_MAINTENANCE);
  else
    Check(dialog, IDC_MAINTENANCE, features.SelectionOf(Feature::ZLDrumClean) == 1);
}

void Defaults(HWND dialog, DocumentContext& context) {
  const FeatureTables& features = context.features;
  if (features.Present(Feature::String423Item)) {
    Check(dialog, IDC_MIRROR, false);
    ShowMirrorIcon(dialog);
  }
  if (features.Present(Feature::ZLHDDSpool)) {
    Check(dialog, IDC_JOB_SPOOL, false);
    OfferSpooling(dialog, OptionInstalled(context, "ZLHDD"));
  }
  if (features.Present(Feature::Compression) && context.sheetParameters != nullptr)
    WorkingCompressionClass(context) =
        CompressionClass(ReadModelInt(context.sheetParameters->hPrinter, u"Compression"));
  if (features.Present(Feature::ZLDrumClean)) Check(dialog, IDC_MAINTENANCE, false);
}

void Store(HWND dialog, DocumentContext& context) {
  FeatureTables& features = context.features;
  if (features.Present(Feature::String423Item))
    features.SelectionOf(Feature::String423Item) = Checked(dialog, IDC_MIRROR) ? kMirrored : kNotMirrored;
  if (features.Present(Feature::ZLHDDSpool))
    features.SelectionOf(Feature::ZLHDDSpool) = Checked(dialog, IDC_JOB_SPOOL) ? 1 : 0;
  if (features.Present(Feature::ZLDrumClean))
    features.SelectionOf(Feature::ZLDrumClean) = Checked(dialog, IDC_MAINTENANCE) ? 1 : 0;
  if (features.Present(Feature::ZLHairLine)) features.SelectionOf(Feature::ZLHairLine) = 1;
  PrivateDevmode* record = JobRecord(context);
  if (features.Present(Feature::Compression) && record != nullptr)
    record->compressionClass = static_cast<WORD>(WorkingCompressionClass(context));
}

INT_PTR Command(HWND dialog, WORD id) {
  DocumentContext* context = DocumentContextOf(dialog);
  // Commands can arrive before WM_INITDIALOG has stored the context; they are left unhandled.
  if (context == nullptr) return FALSE;
  switch (id) {
    case IDC_MIRROR: ShowMirrorIcon(dialog); return TRUE;
    case IDC_DEFAULTS: Defaults(dialog, *context); return TRUE;
    case IDOK:
      // Store must run before the dialog ends, while the boxes can still be read.
      Store(dialog, *context);
      Dialogs().EndDialog(dialog, 1);
      return TRUE;
    case IDCANCEL: Dialogs().EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}

INT_PTR ZL_STDCALL AdvancedProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    switch (message) {
      case WM_INITDIALOG: {
        auto* context = reinterpret_cast<DocumentContext*>(lParam);
        KeepDocumentContext(dialog, context);
        Dialogs().SetWindowData(dialog, GWL_EXSTYLE, Dialogs().WindowData(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
        if (context != nullptr) Fill(dialog, *context);
        return FALSE;
      }
      case WM_COMMAND: return Command(dialog, LowWord(wParam));
      case WM_HELP:
      case WM_CONTEXTMENU:
        AnswerContextHelp(HelpFileOf(DocumentContextOf(dialog)), message, wParam, lParam);
        return FALSE;
      default: return FALSE;
    }
  });
}

}  // namespace

// Passing the address of the caller's context works because the call returns only after the dialog
// has closed.
INT_PTR RunAdvancedDialog(HWND owner, DocumentContext& context) {
  return Dialogs().RunModalDialog(Module().module, IDD_JOB_ADVANCED, owner, AdvancedProcedure,
                                  reinterpret_cast<LPARAM>(&context));
}

}  // namespace zl
