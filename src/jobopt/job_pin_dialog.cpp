#include "jobopt/job_pin_dialog.h"

#include <algorithm>

#include "core/boundary.h"
#include "core/module_state.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "interface/window_styles.h"
#include "jobopt/dialog_support.h"
#include "jobopt/job_values.h"
#include "jobopt/warning_notice.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// The dialog's own state, for as long as it is open: the document it edits and what it
// learns when it opens. It lives on the stack of the modal run and is kept in the
// dialog's window data.
struct JobPinDialog {
  DocumentContext& context;
  bool localUnshared = true;
  bool notifyJobNameRequest = false;  // the system is one where the per-job request has limits
};

JobPinDialog* StateOf(HWND dialog) { return reinterpret_cast<JobPinDialog*>(Dialogs().WindowData(dialog, DWLP_USER)); }

// A printer whose information cannot be read is taken as local and unshared: the request
// for a job name stays the user's choice.
bool PrinterLocalAndUnshared(const DocumentContext& context) {
  if (context.sheetParameters == nullptr) return true;
  const auto attributes = Spooler().PrinterAttributes(context.sheetParameters->hPrinter);
  return !attributes || (*attributes & (PRINTER_ATTRIBUTE_SHARED | PRINTER_ATTRIBUTE_NETWORK)) == 0;
}

void Fill(HWND dialog, const JobPinDialog& state) {
  const PrivateDevmode* record = JobRecord(state.context);
  if (record != nullptr) {
    // A stored record may hold anything: only what the fields can hold goes into the edits,
    // as WM_SETTEXT ignores an edit's limit.
    Dialogs().SetItemText(dialog, IDC_JOB_NAME_EDIT, StoredText(record->jobName).c_str());
    Dialogs().SetItemText(dialog, IDC_PIN_EDIT, StoredText(record->jobPin).c_str());
    Dialogs().CheckButton(dialog, IDC_REQUEST_JOB_NAME, record->requestJobName != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  if (!state.localUnshared) {
    Dialogs().CheckButton(dialog, IDC_REQUEST_JOB_NAME, BST_UNCHECKED);
    Dialogs().Enable(Dialogs().DialogItem(dialog, IDC_REQUEST_JOB_NAME), false);
  }
}

void Initialise(HWND dialog, JobPinDialog& state) {
  Dialogs().SetWindowData(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
  Dialogs().SetWindowData(dialog, GWL_EXSTYLE, Dialogs().WindowData(dialog, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  Dialogs().SendToItem(dialog, IDC_JOB_NAME_EDIT, EM_LIMITTEXT, kJobNameCharacters, 0);
  Dialogs().SendToItem(dialog, IDC_PIN_EDIT, EM_LIMITTEXT, kPinDigits, 0);
  state.localUnshared = PrinterLocalAndUnshared(state.context);
  state.notifyJobNameRequest = IsWindowsXpOrServer2003() != FALSE;
  Fill(dialog, state);
}

WString EditText(HWND dialog, INT id, std::size_t characters) {
  // The buffer is sized for the job name, the longer field, so characters may be
  // kJobNameCharacters at most. The extra unit is for the terminator: reading the PIN asks for 4 +
  // 1 = 5 units.
  WCHAR text[kJobNameCharacters + 1] = {};
  const UINT length = Dialogs().ItemText(dialog, id, text, static_cast<INT>(characters + 1));
  return WString(text, length);
}

template <std::size_t Units>
void Store(WCHAR (&field)[Units], const WString& text) {
  // Keeps one unit for the terminator and zeroes the rest of the field, so nothing of a longer old
  // value remains: "AB" stored over "REPORT" leaves A, B and zeros.
  const std::size_t length = std::min(text.size(), Units - 1);
  std::copy_n(text.begin(), length, field);
  std::fill(field + length, field + Units, WCHAR{0});
}

// OK: a PIN of exactly four digits, and a valid job name unless one is asked per job.
void Confirm(HWND dialog, DocumentContext& context) {
  const WString name = EditText(dialog, IDC_JOB_NAME_EDIT, kJobNameCharacters);
  const WString pin = EditText(dialog, IDC_PIN_EDIT, kPinDigits);
  const bool request = Dialogs().ButtonState(dialog, IDC_REQUEST_JOB_NAME) == BST_CHECKED;
  UINT error = 0;
  INT offending = 0;
  if (!IsValidPin(pin)) {
    error = IDS_INVALID_PIN;
    offending = IDC_PIN_EDIT;
  } else if (!request && !IsValidJobName(name)) {
    error = IDS_INVALID_JOB_NAME;
    offending = IDC_JOB_NAME_EDIT;
  }
  if (error != 0) {
    ShowMessageById(dialog, error, 0, MB_ICONERROR);
    FocusAndSelectAll(dialog, offending);
    Notices().SoundBeep(MB_OK);
    Dialogs().SetWindowData(dialog, DWLP_MSGRESULT, TRUE);
    return;
  }
  if (PrivateDevmode* record = JobRecord(context)) {
    Store(record->jobName, name);
    Store(record->jobPin, pin);
    record->requestJobName = request ? 1 : 0;
  }
  Dialogs().EndDialog(dialog, 1);
}

INT_PTR Command(HWND dialog, JobPinDialog& state, WORD id, WORD code) {
  switch (id) {
    case IDOK: Confirm(dialog, state.context); return TRUE;
    case IDCANCEL: Dialogs().EndDialog(dialog, 0); return TRUE;
    case IDC_JOB_NAME_EDIT:
    case IDC_PIN_EDIT:
      Dialogs().DetachInputMethod(Dialogs().DialogItem(dialog, id));
      if (code == EN_UPDATE) {
        if (id == IDC_JOB_NAME_EDIT)
          FilterEditText(dialog, id, kJobNameCharacters + 1, FilterJobName);
        else
          FilterEditText(dialog, id, kPinDigits + 1, FilterDigits);
      }
      return TRUE;
    case IDC_REQUEST_JOB_NAME:
      if (Dialogs().ButtonState(dialog, id) == BST_CHECKED && state.notifyJobNameRequest)
        ShowWarningNotice(dialog, state.context, kJobNameNotice);
      return TRUE;
    default: return FALSE;
  }
}

INT_PTR ZL_STDCALL JobPinProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      Initialise(dialog, *reinterpret_cast<JobPinDialog*>(lParam));
      return FALSE;
    }
    JobPinDialog* state = StateOf(dialog);
    if (state == nullptr) return FALSE;  // nothing is answered before the dialog is built
    switch (message) {
      case WM_COMMAND: return Command(dialog, *state, LowWord(wParam), HighWord(wParam));
      case WM_HELP:
      case WM_CONTEXTMENU: AnswerContextHelp(HelpFileOf(&state->context), message, wParam, lParam); return FALSE;
      default: return FALSE;
    }
  });
}

}  // namespace

INT_PTR RunJobPinDialog(HWND owner, DocumentContext& context) {
  JobPinDialog state{context};
  return Dialogs().RunModalDialog(Module().module, IDD_JOB_PIN, owner, JobPinProcedure,
                                  reinterpret_cast<LPARAM>(&state));
}

}  // namespace zl
