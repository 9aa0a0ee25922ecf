// The notice port on the headless toolkit: what the user is shown goes to the host's hooks,
// which answer message boxes and open-file dialogs.
#include <algorithm>
#include <optional>
#include <vector>

#include "posix/last_error.h"
#include "posix/ui/error_texts.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/ui_errors.h"

namespace zl::posix::ui {
namespace {

// SE_ERR_FNF: what ShellExecute answers when there is nothing to open.
constexpr INT_PTR kShellFileNotFound = 2;
// ShellExecute reports success with a value above 32, which this one satisfies.
constexpr INT_PTR kShellOpened = 42;

// The buttons of a message box, in their order on the box.
std::vector<INT> ButtonsOf(UINT style) {
  // The mask leaves only the bits that choose the buttons, so icon and default-button flags in
  // style do not disturb the choice. An unlisted type is treated as a plain OK box.
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

WString TextOrEmpty(const WCHAR* text) { return text != nullptr ? WString(text) : WString(); }

}  // namespace

INT HeadlessUi::ShowMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style) {
  const std::vector<INT> buttons = ButtonsOf(style);
  const std::size_t defaultButton = (style & MB_DEFMASK) >> 8;
  INT answer = buttons[defaultButton < buttons.size() ? defaultButton : 0];  // Enter
  if (hooks_ != nullptr) {
    const auto pressed = hooks_->MessageBoxAnswer(TextOrEmpty(text), buttons);
    if (pressed && std::find(buttons.begin(), buttons.end(), *pressed) != buttons.end()) answer = *pressed;
    hooks_->ShowedMessageBox(owner, text, caption, style, answer);
  }
  return answer;
}

bool HeadlessUi::SoundBeep(UINT type) {
  if (hooks_ != nullptr) hooks_->SoundedBeep(type);
  return true;
}

bool HeadlessUi::ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) {
  const Window* found = windows_.Find(window);
  if (hooks_ != nullptr)
    hooks_->ShowedHelp(window, found != nullptr && found->IsChild() ? found->Id() : 0, helpFile, command, data);
  return true;
}

INT_PTR HeadlessUi::OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                                  const WCHAR* directory, INT show) {
  if (hooks_ != nullptr) hooks_->OpenedWithShell(owner, verb, file, parameters, directory, show);
  return file == nullptr || *file == 0 ? kShellFileNotFound : kShellOpened;
}

bool HeadlessUi::ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter, WCHAR* file,
                                  DWORD fileUnits) {
  WString filters;
  for (const WCHAR* part = filter; part != nullptr && *part != 0; part += std::char_traits<WCHAR>::length(part) + 1)
    filters += (filters.empty() ? u"" : u"|") + WString(part);
  if (hooks_ == nullptr) return false;  // nobody chooses: cancelled
  const std::optional<WString> answer = hooks_->FileToOpen();
  // A path longer than the buffer fails, as the system dialog does.
  const bool chose = answer && file != nullptr && answer->size() < fileUnits;
  if (chose) std::copy(answer->c_str(), answer->c_str() + answer->size() + 1, file);
  hooks_->ShowedOpenFile(owner, title, folder, filters, chose ? &*answer : nullptr);
  return chose;
}

WString HeadlessUi::ErrorText(DWORD error) { return SystemErrorText(error); }

}  // namespace zl::posix::ui
