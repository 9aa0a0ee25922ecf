/*
 * Plays the user's part in the headless toolkit's dialogs. The actions run inside Act: they look
 * their target up from the dialog handle, answer false when a user could not do the thing, and
 * otherwise call the control or send it a message; the message loop then runs before the result is
 * returned. As that loop may close the dialog, no control pointer is kept from one action to the
 * next. Perform maps a UserAction to one of these functions, and a queued action list plays
 * through Perform when its dialog opens.
 */
#include "headless/user_actions.h"

#include "headless/headless_user.h"

#include "interface/window_styles.h"
#include "posix/ui/controls/button.h"
#include "posix/ui/controls/combo_box.h"
#include "posix/ui/controls/edit.h"
#include "posix/ui/controls/list_box.h"
#include "posix/ui/controls/list_view.h"
#include "posix/ui/controls/static_control.h"
#include "posix/ui/controls/up_down.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/window_geometry.h"

namespace zl::host::headless {

using namespace posix::ui;  // the toolkit's windows and controls

namespace {

// Runs an action with the toolkit kept consistent, then lets the message loop idle.
template <typename Action>
bool Act(Action action) {
  HeadlessUi& ui = Headless();
  bool done = false;
  {
    // The inner block ends the scope before PumpMessages, so posted messages are delivered outside
    // it; done carries the answer across.
    WindowManager::Scope scope(ui.Windows());
    done = action(ui);
  }
  // Runs after a refused action too, so a false answer also leaves the loop idle.
  ui.PumpMessages();
  return done;
}

// The control, when a user can reach it.
template <typename Control>
Control* Reachable(HeadlessUi& ui, HWND dialog, INT id) {
  // FindAs gives null for a control of another type, which lets callers try one type after another
  // on the same id.
  const HWND item = ui.DialogItem(dialog, id);
  return item != nullptr && ui.Windows().IsReachable(item) ? ui.Windows().FindAs<Control>(item) : nullptr;
}

// The edit that typing into the control reaches: the edit itself or a combo box's field.
EditControl* TypingTarget(HeadlessUi& ui, HWND dialog, INT id) {
  // A read-only edit ends the search here with null, since a user cannot type into it.
  if (auto* edit = Reachable<EditControl>(ui, dialog, id)) return edit->ReadOnly() ? nullptr : edit;
  if (auto* combo = Reachable<ComboBoxControl>(ui, dialog, id))
    return ui.Windows().FindAs<EditControl>(combo->EditField());
  return nullptr;
}

// The user clicks into the control, which takes the focus.
void FocusForTyping(HeadlessUi& ui, HWND dialog, INT id) {
  // An item that already has the focus is left alone, so that typing the next key does not set the
  // focus again.
  if (const HWND item = ui.DialogItem(dialog, id); ui.Focus() != item) ui.SetFocus(item);
}

// Unlike Reachable, this finds hidden and disabled controls too, which help requests and right
// clicks need; callers check what they require themselves. It looks at direct children and returns
// the first with the id, or null when the dialog is unknown or has no such child.
HWND FindById(HeadlessUi& ui, HWND dialog, INT id) {
  const Window* window = ui.Windows().Find(dialog);
  if (window == nullptr) return nullptr;
  for (HWND child : window->Children())
    if (ui.Windows().Find(child)->Id() == id) return child;
  return nullptr;
}

// Packs the centre as WM_CONTEXTMENU carries it, x in the low word and y in the high word: a
// control from (100, 40) to (150, 60) gives x 125, y 50. A negative coordinate survives as its
// 16-bit pattern, so a reader has to sign-extend each word.
LPARAM ScreenCentre(HeadlessUi& ui, HWND window) {
  const posix::gfx::Rect rect = ScreenRect(ui.Windows(), window);
  return MakeLong(static_cast<WORD>((rect.left + rect.right) / 2), static_cast<WORD>((rect.top + rect.bottom) / 2));
}

}  // namespace

bool Click(HWND dialog, INT id) {
  return Act([&](HeadlessUi& ui) {
    auto* button = Reachable<ButtonControl>(ui, dialog, id);
    return button != nullptr && button->Click();
  });
}

bool TypeText(HWND dialog, INT id, WStringView text) {
  // Checked ahead of the loop so that empty text still answers false for a control that cannot be
  // typed into, and true for one that can.
  if (TypingTarget(Headless(), dialog, id) == nullptr) return false;
  for (WCHAR key : text) {
    // Each key is an Act of its own, so the message loop runs between keys. The target is looked
    // up again every time, because handling one key may disable or destroy it; typing then stops
    // with false, and the keys already sent stay.
    const bool typed = Act([&](HeadlessUi& ui) {
      EditControl* edit = TypingTarget(ui, dialog, id);
      if (edit == nullptr) return false;
      FocusForTyping(ui, dialog, id);
      ui.Send(edit->Handle(), WM_CHAR, key, 0);
      return true;
    });
    if (!typed) return false;
  }
  return true;
}

bool PasteText(HWND dialog, INT id, WStringView text) {
  return Act([&](HeadlessUi& ui) {
    EditControl* edit = TypingTarget(ui, dialog, id);
    if (edit == nullptr) return false;
    FocusForTyping(ui, dialog, id);
    // EM_REPLACESEL reads up to a terminating zero, which a string view does not promise, hence
    // the copy. It has to live until Send returns.
    const WString terminated(text);
    ui.Send(edit->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(terminated.c_str()));
    return true;
  });
}

bool SelectText(HWND dialog, INT id, INT start, INT end) {
  return Act([&](HeadlessUi& ui) {
    EditControl* edit = TypingTarget(ui, dialog, id);
    if (edit == nullptr) return false;
    FocusForTyping(ui, dialog, id);
    // The start travels in wParam and the end in lParam. A read-only edit has no typing target, so
    // it was refused above.
    ui.Send(edit->Handle(), EM_SETSEL, static_cast<WPARAM>(start), end);
    return true;
  });
}

bool ChooseEntry(HWND dialog, INT id, INT index) {
  return Act([&](HeadlessUi& ui) {
    // The two control types share this action; a combo box is tried first, and the false given to
    // the list box means a single click where DoubleClickEntry passes true.
    if (auto* combo = Reachable<ComboBoxControl>(ui, dialog, id)) return combo->Choose(index);
    if (auto* list = Reachable<ListBoxControl>(ui, dialog, id)) return list->Click(index, false);
    return false;
  });
}

bool DoubleClickEntry(HWND dialog, INT id, INT index) {
  return Act([&](HeadlessUi& ui) {
    auto* list = Reachable<ListBoxControl>(ui, dialog, id);
    return list != nullptr && list->Click(index, true);
  });
}

bool SelectListRows(HWND dialog, INT id, const std::vector<INT>& rows) {
  return Act([&](HeadlessUi& ui) {
    auto* list = Reachable<ListViewControl>(ui, dialog, id);
    return list != nullptr && list->ClickRows(rows);
  });
}

bool DoubleClickListRow(HWND dialog, INT id, INT row) {
  return Act([&](HeadlessUi& ui) {
    auto* list = Reachable<ListViewControl>(ui, dialog, id);
    return list != nullptr && list->DoubleClickRow(row);
  });
}

bool ClickSpin(HWND dialog, INT id, INT delta) {
  return Act([&](HeadlessUi& ui) {
    auto* spin = Reachable<UpDownControl>(ui, dialog, id);
    // One call is one arrow click, so a delta of 2 or 0 is refused without stepping; repeat the
    // call to go further.
    if (spin == nullptr || (delta != 1 && delta != -1)) return false;
    spin->Step(delta);
    return true;
  });
}

bool PressEnter(HWND dialog) {
  return Act([&](HeadlessUi& ui) {
    if (!ui.Windows().IsReachable(dialog)) return false;
    // IDOK stands unless a child is a default push button; were there several, the last in child
    // order would win. With a default button of id 7, the dialog gets WM_COMMAND for 7.
    INT id = IDOK;
    for (HWND child : ui.Windows().Find(dialog)->Children())
      if (const auto* button = ui.Windows().FindAs<ButtonControl>(child); button && button->Kind() == BS_DEFPUSHBUTTON)
        id = button->Id();
    // A dialog with no control of that id still gets the command, with a null control handle, so
    // Enter works without an OK button.
    const HWND button = FindById(ui, dialog, id);
    if (button != nullptr && !ui.Windows().IsReachable(button)) return false;  // a disabled default button
    ui.Send(dialog, WM_COMMAND, MakeWParam(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
  });
}

bool PressEscape(HWND dialog) {
  return Act([&](HeadlessUi& ui) {
    if (!ui.Windows().IsReachable(dialog)) return false;
    // The command goes to the dialog even where it has no IDCANCEL control; lParam is then null.
    ui.Send(dialog, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
            reinterpret_cast<LPARAM>(FindById(ui, dialog, IDCANCEL)));
    return true;
  });
}

bool CloseWindow(HWND dialog) {
  return Act([&](HeadlessUi& ui) {
    if (!ui.Windows().IsReachable(dialog)) return false;
    // True means the message was sent, not that the window closed: its procedure may decline.
    ui.Send(dialog, WM_CLOSE, 0, 0);
    return true;
  });
}

bool AskHelp(HWND dialog, INT id) {
  return Act([&](HeadlessUi& ui) {
    const HWND item = FindById(ui, dialog, id);
    // Visibility is enough here, since help can be asked for on a disabled control.
    if (item == nullptr || !ui.Windows().IsVisible(item)) return false;
    const LPARAM centre = ScreenCentre(ui, item);
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = id;
    info.hItemHandle = item;
    // The casts to int16_t restore the sign: -20 was packed as 0xFFEC and would otherwise read as
    // 65516.
    info.MousePos = {static_cast<std::int16_t>(LowWord(static_cast<ULONG_PTR>(centre))),
                     static_cast<std::int16_t>(HighWord(static_cast<ULONG_PTR>(centre)))};
    // HELPINFO lives on this stack frame, so a handler may use the pointer during the call but
    // must not keep it.
    ui.Send(item, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return true;
  });
}

bool RightClick(HWND dialog, INT id) {
  return Act([&](HeadlessUi& ui) {
    const HWND item = FindById(ui, dialog, id);
    // The control may be disabled but the dialog may not: a disabled control passes the click on
    // to the dialog, which must be able to take it.
    if (item == nullptr || !ui.Windows().IsVisible(item) || !ui.Windows().IsReachable(dialog)) return false;
    const Window* control = ui.Windows().Find(item);
    const auto* button = dynamic_cast<const ButtonControl*>(control);
    const bool passesClicks = dynamic_cast<const StaticControl*>(control) != nullptr ||
                              (button != nullptr && button->Kind() == BS_GROUPBOX) || !control->Enabled();
    const HWND target = passesClicks ? dialog : item;
    // The position stays the centre of the control even when the dialog is the target, so the
    // dialog can still tell which control was meant.
    ui.Send(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), ScreenCentre(ui, item));
    return true;
  });
}

bool Perform(HWND dialog, const UserAction& action) {
  // With no rows this is 0: kChoose and kDoubleClickRow then take index 0, while kSpin is refused
  // by ClickSpin.
  const INT first = action.rows.empty() ? 0 : action.rows.front();
  switch (action.kind) {
    case UserAction::Kind::kClick: return Click(dialog, action.control);
    case UserAction::Kind::kType: return TypeText(dialog, action.control, action.text);
    case UserAction::Kind::kPaste: return PasteText(dialog, action.control, action.text);
    case UserAction::Kind::kChoose: return ChooseEntry(dialog, action.control, first);
    case UserAction::Kind::kSelectRows: return SelectListRows(dialog, action.control, action.rows);
    case UserAction::Kind::kDoubleClickRow: return DoubleClickListRow(dialog, action.control, first);
    case UserAction::Kind::kSpin: return ClickSpin(dialog, action.control, first);
    case UserAction::Kind::kEnter: return PressEnter(dialog);
    case UserAction::Kind::kEscape: return PressEscape(dialog);
    case UserAction::Kind::kClose: return CloseWindow(dialog);
  }
  return false;
}

void QueueDialog(UINT templateId, std::vector<UserAction> actions) {
  // The lambda owns the actions, as it runs later, when the dialog opens. It goes to the overload
  // that takes steps.
  QueueDialog(templateId, [templateId, actions = std::move(actions)](HWND dialog) {
    for (const UserAction& action : actions) {
      // An earlier action may have ended the dialog, as a click on OK does; the remaining actions
      // are then dropped without an error.
      if (Headless().DialogEnded(dialog)) return;
      // A failed action is recorded and the next one is still tried, so one run can report several
      // errors. The number is the templateId the script was queued with, so a script for any
      // dialog reports "dialog 0".
      if (!Perform(dialog, action))
        User().Scripts().AddError("dialog " + std::to_string(templateId) + ": control " +
                                  std::to_string(action.control) + " could not be used as the script says");
    }
  });
}

void QueueDialog(UINT templateId, std::function<void(HWND dialog)> steps) {
  User().Scripts().QueueDialog({templateId, std::move(steps)});
}

void QueueMessageBoxAnswer(INT answer) { User().Scripts().QueueMessageBoxAnswer(answer); }

void QueueFileChoice(std::optional<WString> path) { User().Scripts().QueueFileChoice(std::move(path)); }

}  // namespace zl::host::headless
