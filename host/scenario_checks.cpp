#include "scenario_checks.h"

#include <stdexcept>

#include "common/utf8.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "posix/ui/headless_ui.h"

namespace zl::host {
namespace {

[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw std::runtime_error("expected " + expected + ", found " + found);
}

std::string Quoted(const WString& text) { return "\"" + ToUtf8(text) + "\""; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

HWND Control(HWND window, INT id) {
  const HWND control = Dialogs().DialogItem(window, id);
  if (control == nullptr) Mismatch("control " + std::to_string(id), "none");
  return control;
}

// The list messages of the control's kind: a combo box's or a list box's.
struct ListMessages {
  UINT count, textLength, text, current;
};

ListMessages ListMessagesOf(HWND control) {
  const posix::ui::Window* window = posix::ui::Headless().Windows().Find(control);
  if (window != nullptr && window->IsClass(u"ComboBox"))
    return {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL};
  if (window != nullptr && window->IsClass(u"ListBox")) return {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL};
  Mismatch("a combo box or list box", "another kind of control");
}

WString EntryText(HWND control, const ListMessages& messages, LRESULT index) {
  const LRESULT length = Dialogs().Send(control, messages.textLength, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  WString text(static_cast<std::size_t>(length) + 1, u'\0');
  Dialogs().Send(control, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string IconName(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "none";
  }
}

}  // namespace

std::string CheckFocus(HWND window, INT id) {
  const HWND control = Control(window, id);
  const HWND focus = Dialogs().Focus();
  if (focus != control) {
    const posix::ui::Window* found = posix::ui::Headless().Windows().Find(focus);
    Mismatch("the focus on control " + std::to_string(id),
             found == nullptr ? "no focus" : "the focus on control " + std::to_string(found->Id()));
  }
  return "focus: control " + std::to_string(id);
}

std::string CheckSelection(HWND window, INT id, INT start, INT end) {
  Control(window, id);
  DWORD from = 0;
  DWORD to = 0;
  Dialogs().SendToItem(window, id, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  const std::string found = std::to_string(from) + "-" + std::to_string(to);
  if (from != static_cast<DWORD>(start) || to != static_cast<DWORD>(end))
    Mismatch("selection " + std::to_string(start) + "-" + std::to_string(end) + " in control " + std::to_string(id),
             found);
  return "control " + std::to_string(id) + " selection: " + found;
}

std::string CheckEntries(HWND window, INT id, const std::vector<std::string>& texts) {
  const HWND control = Control(window, id);
  const ListMessages messages = ListMessagesOf(control);
  const LRESULT count = Dialogs().Send(control, messages.count, 0, 0);
  std::string wanted, found;
  for (const std::string& text : texts) wanted += (wanted.empty() ? "" : " ") + Quoted(text);
  for (LRESULT i = 0; i < count; ++i) found += (found.empty() ? "" : " ") + Quoted(EntryText(control, messages, i));
  if (wanted != found) Mismatch("entries " + (wanted.empty() ? "none" : wanted), found.empty() ? "none" : found);
  return "control " + std::to_string(id) + " entries: " + (found.empty() ? "none" : found);
}

std::string CheckSelectedEntry(HWND window, INT id, const std::string& text) {
  const HWND control = Control(window, id);
  const ListMessages messages = ListMessagesOf(control);
  const LRESULT current = Dialogs().Send(control, messages.current, 0, 0);
  const std::string found = current < 0 ? "none" : Quoted(EntryText(control, messages, current));
  const std::string wanted = text == "none" ? "none" : Quoted(text);
  if (found != wanted) Mismatch("selected entry " + wanted + " in control " + std::to_string(id), found);
  return "control " + std::to_string(id) + " selected: " + found;
}

std::string CheckMessageBox(const posix::ui::MessageBoxShown& box, const std::string& text, const std::string& caption,
                            const std::string& icon) {
  const std::string foundCaption = box.caption ? Quoted(*box.caption) : "default";
  const std::string wantedCaption = caption == "default" ? "default" : Quoted(caption);
  const std::string found = Quoted(box.text) + " caption " + foundCaption + " icon " + IconName(box.style);
  const std::string wanted = Quoted(text) + " caption " + wantedCaption + " icon " + icon;
  if (found != wanted) Mismatch("message box " + wanted, "message box " + found);
  return "message box: " + found;
}

std::string CheckHelp(const posix::ui::HelpShown& help, INT id, const std::string& command) {
  const std::string found = std::to_string(help.controlId) + " " +
                            (help.command == HELP_WM_HELP ? "wm_help" : help.command == HELP_CONTEXTMENU ? "contextmenu" : std::to_string(help.command));
  const std::string wanted = std::to_string(id) + " " + command;
  if (found != wanted) Mismatch("help " + wanted, "help " + found);
  if (help.helpFile.empty()) Mismatch("help from the driver's help file", "no help file");
  return "help: control " + found + " in " + ToUtf8(help.helpFile);
}

}  // namespace zl::host
