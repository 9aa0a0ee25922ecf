// The notice port on the headless toolkit: what the user is shown is recorded, and message
// boxes are answered from the queued scripts.
#include <vector>

#include "common/utf8.h"
#include "posix/last_error.h"
#include "posix/ui/error_texts.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/ui_errors.h"

namespace zl::posix::ui {
namespace {

// SE_ERR_FNF: what ShellExecute answers when there is nothing to open.
constexpr INT_PTR kShellFileNotFound = 2;
constexpr INT_PTR kShellOpened = 42;

// The buttons of a message box, in their order on the box.
std::vector<INT> ButtonsOf(UINT style) {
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
  if (const auto scripted = scripts_.NextMessageBoxAnswer()) {
    if (std::find(buttons.begin(), buttons.end(), *scripted) != buttons.end())
      answer = *scripted;
    else
      scripts_.AddError("a message box without button " + std::to_string(*scripted) + " was to be answered with it");
  } else if (scripts_.AnswersRequired()) {
    scripts_.AddError("message box \"" + ToUtf8(TextOrEmpty(text)) +
                      "\" was shown with no answer for it; it was answered with Enter");
  }
  MessageBoxShown shown;
  shown.owner = owner;
  shown.text = TextOrEmpty(text);
  if (caption != nullptr) shown.caption = WString(caption);
  shown.style = style;
  shown.answer = answer;
  Record(std::move(shown));
  return answer;
}

bool HeadlessUi::SoundBeep(UINT type) {
  Record(BeepSounded{type});
  return true;
}

bool HeadlessUi::ShowHelp(HWND window, const WCHAR* helpFile, UINT command, ULONG_PTR data) {
  const Window* found = windows_.Find(window);
  Record(HelpShown{window, found != nullptr && found->IsChild() ? found->Id() : 0, TextOrEmpty(helpFile), command, data});
  return true;
}

INT_PTR HeadlessUi::OpenWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                                  const WCHAR* directory, INT show) {
  Record(ShellOpened{owner, TextOrEmpty(verb), TextOrEmpty(file), TextOrEmpty(parameters), TextOrEmpty(directory),
                     show});
  return file == nullptr || *file == 0 ? kShellFileNotFound : kShellOpened;
}

bool HeadlessUi::ChooseFileToOpen(HWND owner, const WCHAR* title, const WCHAR* folder, const WCHAR* filter,
                                  WCHAR* file, DWORD fileUnits) {
  OpenFileShown shown{owner, TextOrEmpty(title), TextOrEmpty(folder), {}, {}};
  for (const WCHAR* part = filter; part != nullptr && *part != 0; part += std::char_traits<WCHAR>::length(part) + 1)
    shown.filter += (shown.filter.empty() ? u"" : u"|") + WString(part);
  WString path;
  bool chose = false;
  if (const auto scripted = scripts_.NextFileChoice()) {
    chose = scripted->has_value();
    if (chose) path = **scripted;
  } else {
    scripts_.AddError("an open-file dialog came with no choice queued; it was cancelled");
  }
  // A path longer than the buffer fails, as the system dialog does.
  if (chose && (file == nullptr || path.size() >= fileUnits)) chose = false;
  if (chose) {
    std::copy(path.c_str(), path.c_str() + path.size() + 1, file);
    shown.chosen = path;
  }
  Record(std::move(shown));
  return chose;
}

WString HeadlessUi::ErrorText(DWORD error) { return SystemErrorText(error); }

}  // namespace zl::posix::ui
