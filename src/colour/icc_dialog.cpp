/*
 * Edits one ICC setting in a modal dialog and commits it only after its data file has been
 * written. EditIccSetting passes the request as the dialog's parameter; WM_INITDIALOG builds a
 * state from it, fills the controls and parks the state in the window's DWLP_USER slot, where
 * later messages find it. The browse buttons and intent radios leave the caller's record alone. OK
 * generates the file, then copies the entered values into that record, while Cancel leaves it as
 * it was. The request's accepted flag carries the answer, not the dialog's return value.
 */
#include "colour/icc_dialog.h"

#include <memory>

#include "colour/crd_file.h"
#include "colour/profile_lists.h"
#include "core/boundary.h"
#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/plugin_text.h"
#include "core/ui_helpers.h"
#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "interface/window_styles.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr WORD kIntents = 4;

// What the dialog works on while it is open; the setting changes only at a successful OK.
struct IccDialogState {
  IccEditRequest* request = nullptr;
  ProfileChoices input{IDC_INPUT_PROFILE};
  ProfileChoices output{IDC_OUTPUT_PROFILE};
  DWORD intent = 0;
};

IccDialogState* StateOf(HWND dialog) {
  return reinterpret_cast<IccDialogState*>(Dialogs().WindowData(dialog, DWLP_USER));
}

// Refers to the caller's own record, not a copy, so whatever is assigned through it changes the
// list at once.
IccSetting& Setting(const IccEditRequest& request) { return *request.list[request.position]; }

void Initialise(HWND dialog, IccEditRequest& request) {
  auto state = std::make_unique<IccDialogState>();
  state->request = &request;
  const IccSetting& setting = Setting(request);
  state->intent = setting.intent;
  Dialogs().SetWindowData(dialog, GWL_EXSTYLE, Dialogs().WindowData(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  Dialogs().SendToItem(dialog, IDC_SETTING_NAME, EM_LIMITTEXT, kIccNameUnits - 1, 0);
  Dialogs().SetItemText(dialog, IDC_SETTING_NAME, setting.name);
  // An intent outside 0 to 3 checks no radio but stays in the state, so OK stores it again unless
  // the user picks one. The four radio ids must be consecutive in intent order: intent 2 checks
  // IDC_INTENT_PERCEPTUAL + 2, and Command subtracts the same base.
  if (setting.intent < kIntents)
    Dialogs().CheckRadio(dialog, IDC_INTENT_PERCEPTUAL, IDC_INTENT_ABSOLUTE,
                         static_cast<INT>(IDC_INTENT_PERCEPTUAL + setting.intent));
  // Typing stops at 254 units, which matches Accept: it reads this field with a 255-unit buffer
  // whose last unit is the terminator.
  Dialogs().SendToItem(dialog, IDC_COMMENT, EM_LIMITTEXT, kIccCommentUnits - 2, 0);
  Dialogs().SetItemText(dialog, IDC_COMMENT, setting.comment);
  FillProfileChoices(dialog, state->input, {kClassMonitor});
  FillProfileChoices(dialog, state->output, {kClassPrinter, kClassScanner});
  SelectStoredProfile(dialog, state->input, setting.inputProfile);
  SelectStoredProfile(dialog, state->output, setting.outputProfile);
  // The slot is set last, so notifications sent while the controls are being filled find no state
  // and are ignored. Until release() the unique_ptr frees the state if a step throws; afterwards
  // the window owns it until WM_DESTROY.
  Dialogs().SetWindowData(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state.release()));
}

// The open-file dialog over the colour directory; a cancelled one changes nothing.
void Browse(HWND dialog, ProfileChoices& choices, UINT titleId) {
  WCHAR folder[kPathUnits] = {};
  DWORD size = sizeof folder;
  if (!Colour().ColorDirectory(folder, &size)) folder[0] = 0;
  WString filter = PluginText(IDS_PROFILE_FILTER);
  // A file filter is a label, NUL, pattern, NUL and one more NUL to end the list. The first two
  // NULs must be appended as units; c_str() supplies the last.
  filter += WCHAR{0};
  filter += u"*.icm;*.icc";
  filter += WCHAR{0};
  const WString title = PluginText(titleId);
  WCHAR chosen[kPathUnits + 1] = {};
  if (!Notices().ChooseFileToOpen(dialog, title.c_str(), folder, filter.c_str(), chosen, kPathUnits + 1)) return;
  SelectBrowsedProfile(dialog, choices, chosen);
}

WString EditText(HWND dialog, INT id, std::size_t units) {
  std::vector<WCHAR> text(units, 0);
  const UINT length = Dialogs().ItemText(dialog, id, text.data(), static_cast<INT>(units));
  return WString(text.data(), length);
}

// OK: the data file first; the setting takes the dialog's values only when it was written.
void Accept(HWND dialog, IccDialogState& state) {
  IccEditRequest& request = *state.request;
  // Both pointers lead into the records held by the state, so the lists must not change before the
  // copies below. Null means no selection; it goes on as an absent profile and is stored as an
  // empty name.
  const WCHAR* input = SelectedProfilePath(dialog, state.input);
  const WCHAR* output = SelectedProfilePath(dialog, state.output);
  const int result =
      GenerateCrdFile(request.printer, request.heap, request.position, input, output, static_cast<int>(state.intent));
  if (result != kCrdWritten) {
    const WString text = PluginText(IDS_CRD_FILE_FAILED);
    Notices().ShowMessageBox(dialog, text.c_str(), nullptr, MB_ICONINFORMATION);
    request.accepted = FALSE;
    return;
  }
  IccSetting& setting = Setting(request);
  CopyTruncated(setting.name, kIccNameUnits, EditText(dialog, IDC_SETTING_NAME, kIccNameUnits));
  CopyTruncated(setting.inputProfile, kIccProfileUnits, input != nullptr ? input : u"");
  CopyTruncated(setting.outputProfile, kIccProfileUnits, output != nullptr ? output : u"");
  setting.intent = state.intent;
  CopyTruncated(setting.comment, kIccCommentUnits, EditText(dialog, IDC_COMMENT, kIccCommentUnits - 1));
  request.accepted = TRUE;
  Dialogs().EndDialog(dialog, IDOK);
}

void Command(HWND dialog, IccDialogState& state, WORD id) {
  switch (id) {
    case IDOK: Accept(dialog, state); break;
    case IDCANCEL: Dialogs().EndDialog(dialog, 0); break;
    case IDC_INPUT_BROWSE: Browse(dialog, state.input, IDS_CHOOSE_INPUT_PROFILE); break;
    case IDC_OUTPUT_BROWSE: Browse(dialog, state.output, IDS_CHOOSE_OUTPUT_PROFILE); break;
    case IDC_INTENT_PERCEPTUAL:
    case IDC_INTENT_SATURATION:
    case IDC_INTENT_RELATIVE:
    case IDC_INTENT_ABSOLUTE: state.intent = id - IDC_INTENT_PERCEPTUAL; break;
    default: break;
  }
}

INT_PTR ZL_STDCALL IccSettingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      Initialise(dialog, *reinterpret_cast<IccEditRequest*>(lParam));
      return FALSE;
    }
    IccDialogState* state = StateOf(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
      case WM_COMMAND: Command(dialog, *state, LowWord(wParam)); break;
      case WM_HELP:
      case WM_CONTEXTMENU: AnswerContextHelp(state->request->helpFile, message, wParam, lParam); break;
      case WM_DESTROY:
        // The slot is cleared before the delete so that a message arriving later finds null
        // instead of a freed state.
        Dialogs().SetWindowData(dialog, DWLP_USER, 0);
        delete state;
        break;
      default: break;
    }
    return FALSE;
  });
}

}  // namespace

BOOL EditIccSetting(HWND owner, IccEditRequest& request) {
  request.accepted = FALSE;
  // A new setting also needs its record in the list before the call, since the dialog fills an
  // existing record and creates none.
  if (request.list == nullptr || request.list[request.position] == nullptr) return FALSE;
  const INT_PTR result = Dialogs().RunModalDialog(Module().module, IDD_ICC_SETTING, owner, IccSettingProcedure,
                                                  reinterpret_cast<LPARAM>(&request));
  if (result == -1) ShowLastErrorBox();
  return request.accepted;
}

}  // namespace zl
