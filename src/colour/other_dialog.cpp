/*
 * Shows three optional colour features in a dialog and writes the user's choices back to the
 * document context at OK. WM_INITDIALOG stores the context pointer in the window and sets the
 * controls from the current selections, hiding those whose feature is absent. Later messages fetch
 * the context from the window again. Cancel ends the dialog without touching a selection, and the
 * results 1 and 0 tell the caller which way it ended.
 */
#include "colour/other_dialog.h"

#include "colour/colour_features.h"
#include "core/boundary.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "interface/window_styles.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr DWORD kGreyscaleMode = 4;

bool Checked(HWND dialog, INT id) { return Dialogs().ButtonState(dialog, id) == BST_CHECKED; }

void Initialise(HWND dialog, DocumentContext& context) {
  // The window keeps a pointer to the caller's context, not a copy, so the context must outlive
  // the dialog.
  Dialogs().SetWindowData(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&context));
  Dialogs().SetWindowData(dialog, GWL_EXSTYLE, Dialogs().WindowData(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  const FeatureTables& features = context.features;
  ShowControlRange(dialog, IDC_OVERPRINT, IDC_OVERPRINT, features.Present(Feature::ZLOverPrint));
  ShowControlRange(dialog, IDC_ALWAYS_PRINTER_HT, IDC_ALWAYS_PRINTER_HT, features.Present(Feature::ZLAlwaysPrnHT));
  if (features.Present(Feature::ZLSeparationorder))
    FillChoices(dialog, IDC_SEPARATION, context, Feature::ZLSeparationorder);
  else
    ShowControlRange(dialog, IDC_SEPARATION_LABEL, IDC_SEPARATION, FALSE);
  if (features.Present(Feature::ZLOverPrint))
    Dialogs().CheckButton(dialog, IDC_OVERPRINT,
                          features.SelectionOf(Feature::ZLOverPrint) == 1 ? BST_CHECKED : BST_UNCHECKED);
  // This feature counts the other way round from overprint: selection 0 checks the box and 1
  // clears it. Store has to mirror both mappings.
  if (features.Present(Feature::ZLAlwaysPrnHT))
    Dialogs().CheckButton(dialog, IDC_ALWAYS_PRINTER_HT,
                          features.SelectionOf(Feature::ZLAlwaysPrnHT) == 0 ? BST_CHECKED : BST_UNCHECKED);
  // The list must be filled first, since a combo box cannot select an entry it does not hold. A
  // position past its end leaves no selection, and Store then keeps the old value.
  if (features.Present(Feature::ZLSeparationorder))
    Dialogs().SendToItem(dialog, IDC_SEPARATION, CB_SETCURSEL, features.SelectionOf(Feature::ZLSeparationorder), 0);
  // Selection 4 of ZLControl only greys the separation list and its label. The list keeps its
  // selection, so OK stores the same separation again.
  const bool separable = features.SelectionOf(Feature::ZLControl) != kGreyscaleMode;
  Dialogs().Enable(Dialogs().DialogItem(dialog, IDC_SEPARATION_LABEL), separable);
  Dialogs().Enable(Dialogs().DialogItem(dialog, IDC_SEPARATION), separable);
}

// OK: a list without a selection keeps the separation wanted before.
void Store(HWND dialog, DocumentContext& context) {
  FeatureTables& features = context.features;
  if (features.Present(Feature::ZLAlwaysPrnHT))
    features.SelectionOf(Feature::ZLAlwaysPrnHT) = Checked(dialog, IDC_ALWAYS_PRINTER_HT) ? 0 : 1;
  if (features.Present(Feature::ZLOverPrint))
    features.SelectionOf(Feature::ZLOverPrint) = Checked(dialog, IDC_OVERPRINT) ? 1 : 0;
  if (features.Present(Feature::ZLSeparationorder))
    if (const auto chosen = ChosenPosition(dialog, IDC_SEPARATION))
      features.SelectionOf(Feature::ZLSeparationorder) = *chosen;
}

}  // namespace

INT_PTR ZL_STDCALL ColourOtherProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      // Without a context the controls stay as the template has them, and OK later closes the
      // dialog without storing.
      if (lParam != 0) Initialise(dialog, *reinterpret_cast<DocumentContext*>(lParam));
      return TRUE;
    }
    DocumentContext* context = ColourContextOf(dialog);
    switch (message) {
      case WM_COMMAND:
        // The whole wParam is compared, so its high word, the notification code, must be 0, as it
        // is for a button click.
        if (wParam == IDOK) {
          if (context != nullptr) Store(dialog, *context);
          Dialogs().EndDialog(dialog, 1);
          return TRUE;
        }
        if (wParam == IDCANCEL) {
          Dialogs().EndDialog(dialog, 0);
          return FALSE;
        }
        return TRUE;
      case WM_HELP:
      case WM_CONTEXTMENU: AnswerContextHelp(HelpFileOf(context), message, wParam, lParam); return TRUE;
      default: return FALSE;
    }
  });
}

}  // namespace zl
