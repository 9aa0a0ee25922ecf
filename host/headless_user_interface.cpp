// The user interface of the Linux build: the headless toolkit's windows, driven by its user
// actions and its scripts for modal dialogs and message boxes.
#include "platform/platform.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/user_actions.h"
#include "user_interface.h"

namespace zl::host {
namespace {

namespace ui = posix::ui;

class HeadlessUserInterface final : public UserInterface {
 public:
  HeadlessUserInterface() {
    ui::Headless().Scripts().Clear();
    ui::Headless().Shown().Clear();
  }

  // After every action the toolkit's message loop runs as it does when idle.
  bool Click(HWND window, INT id) override { return ui::Click(window, id); }
  bool Type(HWND window, INT id, WStringView text) override { return ui::TypeText(window, id, text); }
  bool Paste(HWND window, INT id, WStringView text) override { return ui::PasteText(window, id, text); }
  bool SelectText(HWND window, INT id, INT start, INT end) override { return ui::SelectText(window, id, start, end); }
  bool Choose(HWND window, INT id, INT index) override { return ui::ChooseEntry(window, id, index); }
  bool SelectRows(HWND window, INT id, const std::vector<INT>& rows) override {
    return ui::SelectListRows(window, id, rows);
  }
  bool DoubleClickRow(HWND window, INT id, INT row) override { return ui::DoubleClickListRow(window, id, row); }
  bool Focus(HWND window, INT id) override {
    const HWND control = Dialogs().DialogItem(window, id);
    if (control == nullptr || !ui::Headless().Windows().IsReachable(control)) return false;
    Dialogs().SetFocus(control);
    ui::Headless().PumpMessages();
    return true;
  }
  bool AskHelp(HWND window, INT id) override { return ui::AskHelp(window, id); }
  bool RightClick(HWND window, INT id) override { return ui::RightClick(window, id); }
  bool PressEnter(HWND window) override { return ui::PressEnter(window); }
  bool PressEscape(HWND window) override { return ui::PressEscape(window); }

  void AnswerNextDialog(UINT templateId, std::function<void(HWND dialog)> steps) override {
    ui::QueueDialog(templateId, std::move(steps));
  }
  void AnswerNextMessageBox(INT answer) override { ui::QueueMessageBoxAnswer(answer); }
  bool DialogEnded(HWND dialog) override { return ui::Headless().DialogEnded(dialog); }
  std::vector<std::string> AnswerErrors() override { return ui::Headless().Scripts().Errors(); }
  bool AnswersUsed() override { return ui::Headless().Scripts().Exhausted(); }

  HWND Control(HWND window, INT id) override { return Dialogs().DialogItem(window, id); }
  bool IsEnabled(HWND control) override { return Dialogs().IsEnabled(control); }
  bool IsVisible(HWND control) override { return Dialogs().IsVisible(control); }
  bool IsChecked(HWND window, INT id) override { return Dialogs().ButtonState(window, id) == BST_CHECKED; }
  WString Text(HWND window, INT id) override {
    WCHAR buffer[1024] = {};
    Dialogs().ItemText(window, id, buffer, 1024);
    return buffer;
  }
  HWND FocusedControl() override { return Dialogs().Focus(); }
};

}  // namespace

std::unique_ptr<UserInterface> MakeUserInterface() { return std::make_unique<HeadlessUserInterface>(); }

}  // namespace zl::host
