/*
 * Shows a modal notice that the user can switch off, and remembers that choice in an ini file. A
 * nonzero flag stored for the notice ends the call at once, with that number as the answer.
 * Otherwise the dialog runs, and only its switch-off answer writes the flag, which the next call
 * for the same notice reads.
 */
#include "jobopt/warning_notice.h"

#include <string>

#include "core/boundary.h"
#include "core/module_state.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr const WCHAR* kSection = u"DisplayAllert";

// How the notice dialog ends. Only a confirmation with the box cleared switches the notice
// off: Esc and the close box leave it as it was.
constexpr INT_PTR kClosed = 0;
constexpr INT_PTR kKeepShowing = 1;
constexpr INT_PTR kSwitchOff = 2;

// Each notice has its own key, made by appending its number: 2 gives "AllertFlag2". Reading and
// writing share this spelling, so changing it would bring back notices already switched off.
WString FlagKey(int notice) {
  const std::string key = "AllertFlag" + std::to_string(notice);
  return WString(key.begin(), key.end());
}

INT_PTR ZL_STDCALL NoticeProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      const HICON icon = Resources().LoadIconResource(Module().module, IDI_NOTICE);
      Dialogs().SendToItem(dialog, IDC_NOTICE_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
      // Ticked from the start, so a plain OK keeps the notice.
      Dialogs().CheckButton(dialog, IDC_NOTICE_SHOW_AGAIN, BST_CHECKED);
      return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (LowWord(wParam) == IDOK) {
      const bool again = Dialogs().ButtonState(dialog, IDC_NOTICE_SHOW_AGAIN) == BST_CHECKED;
      Dialogs().EndDialog(dialog, again ? kKeepShowing : kSwitchOff);
      return TRUE;
    }
    if (LowWord(wParam) == IDCANCEL) {
      Dialogs().EndDialog(dialog, kClosed);
      return TRUE;
    }
    return FALSE;
  });
}

}  // namespace

INT_PTR ShowWarningNotice(HWND owner, const DocumentContext& context, int notice) {
  const WString key = FlagKey(notice);
  const WCHAR* configIni = context.configIniPath != nullptr ? context.configIniPath : u"";
  const UINT off = Profile().ReadInt(kSection, key.c_str(), 0, configIni);
  if (off != 0) return static_cast<INT_PTR>(off);
  // A number other than kStapleNotice gets the job name template.
  const UINT templateId = notice == kStapleNotice ? IDD_NOTICE_STAPLE : IDD_NOTICE_JOB_NAME;
  const INT_PTR answer = Dialogs().RunModalDialog(Module().module, templateId, owner, NoticeProcedure, 0);
  if (answer == kSwitchOff) Profile().WriteString(kSection, key.c_str(), u"1", configIni);
  return answer;
}

}  // namespace zl
