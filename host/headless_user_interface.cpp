// The user interface of the Linux build: the headless toolkit's windows, driven by its user
// actions and its scripts for modal dialogs and message boxes.
#include <algorithm>

#include "headless/headless_user.h"
#include "headless/user_actions.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "posix/ui/controls/list_view.h"
#include "posix/ui/headless_ui.h"
#include "resource_names.h"
#include "user_interface.h"

namespace zl::host {
namespace {

namespace ui = posix::ui;

// Passes user actions to the functions in user_actions and reads control state back from the
// toolkit, mostly through the window messages a program would send. Its scripts and transcript
// belong to the shared User(), not to the object, so creating a second instance wipes what the
// first had queued.
class HeadlessUserInterface final : public UserInterface {
 public:
  // Every modal dialog and message box must have its answer queued, and errors name
  // dialogs as the scenarios do.
  HeadlessUserInterface() {
    // Drops the answers, errors and transcript an earlier run left behind. Clear keeps the
    // requirement and the namer, so both are set explicitly below.
    headless::User().Scripts().Clear();
    headless::User().Shown().Clear();
    headless::User().Scripts().RequireAnswers(true);
    headless::User().Scripts().NameDialogsWith([](UINT templateId) {
      return "dialog " + ResourceLabel(ResourceKind::kDialog, static_cast<long>(templateId));
    });
  }
  ~HeadlessUserInterface() override {
    // Puts the shared settings back for code that lets dialogs close by themselves; without a
    // namer, errors say "dialog 202" again. Queued answers and errors stay until the next
    // constructor clears them.
    headless::User().Scripts().RequireAnswers(false);
    headless::User().Scripts().NameDialogsWith(nullptr);
  }

  // After every action the toolkit's message loop runs as it does when idle.
  bool Click(HWND window, INT id) override { return headless::Click(window, id); }
  bool Type(HWND window, INT id, WStringView text) override { return headless::TypeText(window, id, text); }
  bool Paste(HWND window, INT id, WStringView text) override { return headless::PasteText(window, id, text); }
  bool SelectText(HWND window, INT id, INT start, INT end) override {
    return headless::SelectText(window, id, start, end);
  }
  bool Choose(HWND window, INT id, INT index) override { return headless::ChooseEntry(window, id, index); }
  bool SelectRows(HWND window, INT id, const std::vector<INT>& rows) override {
    return headless::SelectListRows(window, id, rows);
  }
  bool DoubleClickRow(HWND window, INT id, INT row) override { return headless::DoubleClickListRow(window, id, row); }
  bool Focus(HWND window, INT id) override {
    const HWND control = Dialogs().DialogItem(window, id);
    // Checked first because a user cannot move the focus to a hidden or disabled control. This
    // action does not go through Act, so it pumps the messages itself.
    if (control == nullptr || !ui::Headless().Windows().IsReachable(control)) return false;
    Dialogs().SetFocus(control);
    ui::Headless().PumpMessages();
    return true;
  }
  bool AskHelp(HWND window, INT id) override { return headless::AskHelp(window, id); }
  bool RightClick(HWND window, INT id) override { return headless::RightClick(window, id); }
  bool PressEnter(HWND window) override { return headless::PressEnter(window); }
  bool PressEscape(HWND window) override { return headless::PressEscape(window); }

  void AnswerNextDialog(UINT templateId, std::function<void(HWND dialog)> steps) override {
    headless::QueueDialog(templateId, std::move(steps));
  }
  void AnswerNextMessageBox(INT answer) override { headless::QueueMessageBoxAnswer(answer); }
  bool DialogEnded(HWND dialog) override { return ui::Headless().DialogEnded(dialog); }
  // Returned as a copy, so the list stays valid after the scripts are cleared.
  std::vector<std::string> AnswerErrors() override { return headless::User().Scripts().Errors(); }
  bool AnswersUsed() override { return headless::User().Scripts().Exhausted(); }

  HWND Control(HWND window, INT id) override { return Dialogs().DialogItem(window, id); }
  bool IsEnabled(HWND control) override { return Dialogs().IsEnabled(control); }
  bool IsVisible(HWND control) override { return ui::Headless().IsVisible(control); }
  // A three-state box in its indeterminate state counts as not checked.
  bool IsChecked(HWND window, INT id) override { return Dialogs().ButtonState(window, id) == BST_CHECKED; }
  WString Text(HWND window, INT id) override {
    // Room for 1023 characters and the terminator, so longer text cannot come back whole. Zeroed
    // first, so that the result is an empty string when nothing is written.
    WCHAR buffer[1024] = {};
    Dialogs().ItemText(window, id, buffer, 1024);
    return buffer;
  }
  HWND FocusedControl() override { return ui::Headless().Focus(); }
  INT ControlId(HWND control) override { return static_cast<INT>(Dialogs().WindowData(control, GWLP_ID)); }

  // A combo box answers for its edit field.
  std::pair<DWORD, DWORD> EditSelection(HWND window, INT id) override {
    DWORD from = 0;
    DWORD to = 0;
    const ui::Window* found = ui::Headless().Windows().Find(Dialogs().DialogItem(window, id));
    // Both messages write the start and end through DWORD pointers in wParam and lParam, so only
    // the message number differs. If the control is missing, the zeros above are returned as an
    // empty selection.
    const UINT message = found != nullptr && found->IsClass(u"ComboBox") ? CB_GETEDITSEL : EM_GETSEL;
    Dialogs().SendToItem(window, id, message, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {from, to};
  }

  std::optional<ListEntries> Entries(HWND window, INT id) override {
    const HWND control = Dialogs().DialogItem(window, id);
    const ui::Window* found = ui::Headless().Windows().Find(control);
    if (found == nullptr) return std::nullopt;
    const bool combo = found->IsClass(u"ComboBox");
    // Nullopt means the control is neither a combo box nor a list box, or does not exist; an empty
    // list gives a filled result without texts.
    if (!combo && !found->IsClass(u"ListBox")) return std::nullopt;
    // The two control types offer the same queries under different numbers. Choosing the numbers
    // once lets a single loop serve both.
    const UINT count = combo ? CB_GETCOUNT : LB_GETCOUNT, length = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
               text = combo ? CB_GETLBTEXT : LB_GETTEXT, current = combo ? CB_GETCURSEL : LB_GETCURSEL;
    ListEntries entries;
    const LRESULT entryCount = Dialogs().Send(control, count, 0, 0);
    for (LRESULT i = 0; i < entryCount; ++i) {
      const LRESULT size = Dialogs().Send(control, length, static_cast<WPARAM>(i), 0);
      // The text message writes a terminator as well, so the buffer is one longer than the text
      // and is trimmed afterwards: "abc" has size 3, takes a buffer of 4 and is cut back to 3. A
      // negative size is an error answer; the text is then not fetched and an empty string is
      // stored, so later entries keep their index.
      WString entry(static_cast<std::size_t>(std::max<LRESULT>(size, 0)) + 1, u'\0');
      if (size >= 0) Dialogs().Send(control, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
      entry.resize(static_cast<std::size_t>(std::max<LRESULT>(size, 0)));
      entries.texts.push_back(std::move(entry));
    }
    // With no entry selected, both messages answer -1, and that is what selected holds.
    entries.selected = static_cast<INT>(Dialogs().Send(control, current, 0, 0));
    return entries;
  }

  std::optional<ListRows> Rows(HWND window, INT id) override {
    // Rows are read from the control object itself rather than by messages; FindAs gives null for
    // anything but a list view.
    const auto* list = ui::Headless().Windows().FindAs<ui::ListViewControl>(Dialogs().DialogItem(window, id));
    if (list == nullptr) return std::nullopt;
    ListRows rows;
    for (std::size_t row = 0; row < list->Rows().size(); ++row) {
      const auto& cells = list->Rows()[row].cells;
      std::vector<WString>& into = rows.cells.emplace_back();
      // Each row comes out as wide as the column list. With three columns, a row holding one cell
      // gives that text and two empty strings; cells beyond the last column are left out.
      for (std::size_t column = 0; column < list->Columns().size(); ++column)
        into.push_back(column < cells.size() ? cells[column] : WString());
      // Tests the one bit, since a row's state can hold other flags too. The indexes end up in
      // ascending order.
      if ((list->Rows()[row].state & LVIS_SELECTED) != 0) rows.selected.push_back(static_cast<INT>(row));
    }
    return rows;
  }
};

}  // namespace

std::unique_ptr<UserInterface> MakeUserInterface() { return std::make_unique<HeadlessUserInterface>(); }

}  // namespace zl::host
