// The user interface of the Windows build: real windows. Actions send what the user's mouse
// and keys make the controls send; modal dialogs and message boxes are found as they are
// made (a CBT hook on this thread) and played from their own modal loop, through a timer
// set on them, so nothing ever waits for a window to appear.
#include <algorithm>
#include <deque>
#include <string>

#include "common/utf8.h"
#include "resource_names.h"
#include "user_interface.h"
#include "win32/win32_handles.h"
#include "windows_message_pump.h"

#include <commctrl.h>

namespace zl::host {
namespace {

using win32::As;

// The static control that holds a message box's text.
constexpr int kMessageBoxText = 0xFFFF;
// The timer's id on the dialog it is set on. A timer the dialog itself sets under the same id
// would replace this one.
constexpr UINT_PTR kPlayTimer = 0x5A17;

::HWND Item(HWND window, INT id) { return GetDlgItem(As<::HWND>(window), id); }

// The buffer may cut a longer class name to 15 characters, which still cannot equal the six of
// "#32770".
bool IsDialogClass(::HWND window) {
  wchar_t name[16] = {};
  return GetClassNameW(window, name, 16) > 0 && std::wstring_view(name) == L"#32770";
}

// The buffer starts zeroed, so a null or destroyed window gives an empty name, which matches no
// class compared against.
std::wstring ClassOf(::HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// What a user can reach: a visible, enabled control in an enabled window.
bool Reachable(::HWND control) {
  if (control == nullptr || !IsWindowVisible(control)) return false;
  for (::HWND window = control;; window = GetParent(window)) {
    if (!IsWindowEnabled(window)) return false;
    // GetParent of a popup gives its owner, so the walk has to stop here: a modal dialog would
    // otherwise be judged by the owner it disabled.
    if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0) return true;  // a top-level window: no further
  }
}

// The edit a user types into: the control itself, or a combo box's edit field.
::HWND TypingTarget(HWND window, INT id) {
  const ::HWND control = Item(window, id);
  if (!Reachable(control)) return nullptr;
  const std::wstring kind = ClassOf(control);
  if (_wcsicmp(kind.c_str(), L"Edit") == 0) return control;
  // A combo box of the drop-down list style has no edit field, so this gives null and typing into
  // it is refused.
  if (_wcsicmp(kind.c_str(), L"ComboBox") == 0) return FindWindowExW(control, nullptr, L"Edit", nullptr);
  return nullptr;
}

// Sends the parent the WM_COMMAND a control sends after user input; setting a selection by message
// does not raise it.
void Notify(::HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

// The dialog template's caption and number of controls, read from the module's resource.
struct TemplateSummary {
  std::wstring caption;
  WORD controls = 0;
};

// Steps over one variable-length field of a template: 0xFFFF and an ordinal take two words, a
// string runs to its zero, and an empty field is that single zero word.
const WORD* SkipNameOrOrdinal(const WORD* at) {
  if (*at == 0xFFFF) return at + 2;
  while (*at != 0) ++at;
  return at + 1;
}

std::optional<TemplateSummary> ReadTemplate(::HMODULE module, UINT templateId) {
  const ::HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
  const ::HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const auto* words = loaded != nullptr ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
  if (words == nullptr) return std::nullopt;
  TemplateSummary summary;
  // The extended layout is told by its first two words, version 1 and signature 0xFFFF.
  const bool extended = words[0] == 1 && words[1] == 0xFFFF;
  // DLGTEMPLATEEX: version, signature, help id, extended style, style, count; DLGTEMPLATE:
  // style, extended style, count. Then x, y, cx, cy, the menu, the class and the caption.
  const WORD* at = extended ? words + 8 : words + 4;
  // In words, 1 + 1 + 2 + 2 + 2 = 8 come before the count in the extended layout, and 2 + 2 = 4 in
  // the plain one.
  summary.controls = *at;
  // Five words are the count, x, y, cx and cy; the two skips then pass the menu and the class,
  // which leaves the caption.
  at = SkipNameOrOrdinal(SkipNameOrOrdinal(at + 5));
  summary.caption = reinterpret_cast<const wchar_t*>(at);
  return summary;
}

class WindowsUserInterface final : public UserInterface {
 public:
  WindowsUserInterface() {
    active_ = this;
    // The hook covers this thread alone, and its procedure lies in this process, so no module
    // handle is needed.
    hook_ = SetWindowsHookExW(WH_CBT, HookProcedure, nullptr, GetCurrentThreadId());
  }
  ~WindowsUserInterface() override {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    // A timer that is still pending after this finds null in PlayTimer and plays nothing.
    active_ = nullptr;
  }
  WindowsUserInterface(const WindowsUserInterface&) = delete;
  WindowsUserInterface& operator=(const WindowsUserInterface&) = delete;

  bool Click(HWND window, INT id) override {
    const ::HWND button = Item(window, id);
    // Check boxes and radio buttons are of the class "Button" too, so they are clicked the same
    // way.
    if (!Reachable(button) || _wcsicmp(ClassOf(button).c_str(), L"Button") != 0) return false;
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
    return true;
  }

  bool Type(HWND window, INT id, WStringView text) override {
    for (const WCHAR key : text) {
      // Looked up anew for each key, since the handler of the previous one may have disabled or
      // destroyed the edit. The keys before that have already been typed when this returns false.
      const ::HWND edit = TypingTarget(window, id);
      if (edit == nullptr) return false;
      if (GetFocus() != edit) SetFocus(edit);
      // Backspace goes out as key down, character and key up; other characters are sent as WM_CHAR
      // alone, so a handler of WM_KEYDOWN does not see them.
      if (key == u'\b') SendMessageW(edit, WM_KEYDOWN, VK_BACK, 0);
      SendMessageW(edit, WM_CHAR, key, 0);
      if (key == u'\b') SendMessageW(edit, WM_KEYUP, VK_BACK, 0);
      Pump();
    }
    // False as well when the last key made the edit unreachable. An empty text types nothing and
    // just tells whether the edit can be reached.
    return TypingTarget(window, id) != nullptr;
  }

  bool Paste(HWND window, INT id, WStringView text) override {
    const ::HWND edit = TypingTarget(window, id);
    if (edit == nullptr) return false;
    if (GetFocus() != edit) SetFocus(edit);
    // A view need not end in a zero, which EM_REPLACESEL relies on, so the text is copied first.
    const WString terminated(text);
    // Replaces the selection, or inserts at the caret, in one step; TRUE lets the edit undo it.
    // The clipboard is not touched.
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(terminated.c_str()));
    Pump();
    return true;
  }

  bool SelectText(HWND window, INT id, INT start, INT end) override {
    const ::HWND edit = TypingTarget(window, id);
    if (edit == nullptr) return false;
    if (GetFocus() != edit) SetFocus(edit);
    // Positions count from zero and the end is exclusive: 2 and 5 select the third to fifth
    // characters, 0 and -1 the whole text.
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), end);
    Pump();
    return true;
  }

  bool Choose(HWND window, INT id, INT index) override {
    const ::HWND control = Item(window, id);
    if (!Reachable(control)) return false;
    const std::wstring kind = ClassOf(control);
    const bool combo = _wcsicmp(kind.c_str(), L"ComboBox") == 0;
    if (!combo && _wcsicmp(kind.c_str(), L"ListBox") != 0) return false;
    const LRESULT count = SendMessageW(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    // Checked first because an index of -1 would clear the selection instead of choosing an entry.
    if (index < 0 || index >= count) return false;
    SendMessageW(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Notify(control, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
    if (combo) Notify(control, CBN_SELENDOK);
    Pump();
    return true;
  }

  bool SelectRows(HWND window, INT id, const std::vector<INT>& rows) override {
    const ::HWND list = ListView(window, id);
    if (list == nullptr) return false;
    const INT count = static_cast<INT>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    // All rows are checked before the first change, so a bad row leaves the old selection as it
    // was.
    for (const INT row : rows)
      if (row < 0 || row >= count) return false;
    SetFocus(list);
    // Row -1 stands for all rows: the old selection and focus are cleared first.
    SetRowState(list, -1, 0);
    // The first row given also gets the focus: {4, 1} selects both and focuses 4. With no rows the
    // list is just left with nothing selected.
    for (const INT row : rows) SetRowState(list, row, LVIS_SELECTED | (row == rows.front() ? LVIS_FOCUSED : 0));
    Pump();
    return true;
  }

  bool DoubleClickRow(HWND window, INT id, INT row) override {
    if (!SelectRows(window, id, {row})) return false;
    const ::HWND list = ListView(window, id);
    // The notification is built by hand and sent to the list's parent; the list itself gets no
    // mouse messages, and the click position and column stay zero.
    NMITEMACTIVATE activate{};
    activate.hdr.hwndFrom = list;
    activate.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
    activate.hdr.code = NM_DBLCLK;
    activate.iItem = row;
    SendMessageW(GetParent(list), WM_NOTIFY, activate.hdr.idFrom, reinterpret_cast<LPARAM>(&activate));
    Pump();
    return true;
  }

  bool Focus(HWND window, INT id) override {
    const ::HWND control = Item(window, id);
    if (!Reachable(control)) return false;
    SetFocus(control);
    Pump();
    return true;
  }

  bool AskHelp(HWND window, INT id) override {
    const ::HWND control = Item(window, id);
    // Unlike the other actions this accepts a disabled control, since help can be asked for one
    // too.
    if (control == nullptr || !IsWindowVisible(control)) return false;
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = id;
    info.hItemHandle = control;
    info.MousePos = Centre(control);
    // Sent to the control rather than the dialog: the default handling of WM_HELP passes it on to
    // the parent, so either can answer.
    SendMessageW(control, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    Pump();
    return true;
  }

  bool RightClick(HWND window, INT id) override {
    const ::HWND control = Item(window, id);
    if (control == nullptr || !IsWindowVisible(control) || !IsWindowEnabled(As<::HWND>(window))) return false;
    const std::wstring kind = ClassOf(control);
    // Labels, group boxes and disabled controls let the click through to the dialog.
    const bool passesClicks =
        _wcsicmp(kind.c_str(), L"Static") == 0 || !IsWindowEnabled(control) ||
        (_wcsicmp(kind.c_str(), L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX);
    const ::HWND target = passesClicks ? As<::HWND>(window) : control;
    const ::POINT centre = Centre(control);
    SendMessageW(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), MAKELPARAM(centre.x, centre.y));
    Pump();
    return true;
  }

  bool PressEnter(HWND window) override {
    const ::HWND dialog = As<::HWND>(window);
    if (!Reachable(dialog)) return false;
    const LRESULT found = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // The dialog answers with DC_HASDEFID in the high word and the button's id in the low word;
    // without a default button, Enter means IDOK.
    const int id = HIWORD(found) == DC_HASDEFID ? LOWORD(found) : IDOK;
    const ::HWND button = GetDlgItem(dialog, id);
    // A default button that is hidden or disabled blocks Enter, but a missing one does not: the
    // command then goes out with a null control handle.
    if (button != nullptr && !Reachable(button)) return false;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    Pump();
    return true;
  }

  // Sends IDCANCEL whether or not the dialog has such a button. True means the command was sent,
  // not that the dialog closed; Play checks that with DialogEnded.
  bool PressEscape(HWND window) override {
    const ::HWND dialog = As<::HWND>(window);
    if (!Reachable(dialog)) return false;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    Pump();
    return true;
  }

  // Scripts are used in the order queued, one per modal dialog. A templateId of 0 accepts
  // whichever dialog comes, and empty steps leave it to be closed by Esc.
  void AnswerNextDialog(UINT templateId, std::function<void(HWND dialog)> steps) override {
    dialogs_.push_back({templateId, std::move(steps)});
  }
  // The answer is a button's id; 0 presses the default button.
  void AnswerNextMessageBox(INT answer) override { answers_.push_back(answer); }
  bool DialogEnded(HWND dialog) override {
    const ::HWND window = As<::HWND>(dialog);
    // EndDialog hides the dialog at once, but the window is destroyed only after its modal loop
    // ends. Play runs inside that loop, so a hidden dialog has to count as ended.
    return !IsWindow(window) || !IsWindowVisible(window);
  }
  std::vector<std::string> AnswerErrors() override { return errors_; }
  // Entries left over here belong to dialogs or message boxes that did not come.
  bool AnswersUsed() override { return dialogs_.empty() && answers_.empty(); }

  HWND Control(HWND window, INT id) override { return Item(window, id); }
  bool IsEnabled(HWND control) override { return IsWindowEnabled(As<::HWND>(control)) != FALSE; }
  bool IsVisible(HWND control) override { return IsWindowVisible(As<::HWND>(control)) != FALSE; }
  bool IsChecked(HWND window, INT id) override { return IsDlgButtonChecked(As<::HWND>(window), id) == BST_CHECKED; }
  WString Text(HWND window, INT id) override {
    wchar_t buffer[1024] = {};
    GetDlgItemTextW(As<::HWND>(window), id, buffer, 1024);
    return win32::FromApi(buffer);
  }
  HWND FocusedControl() override { return GetFocus(); }
  INT ControlId(HWND control) override { return GetDlgCtrlID(As<::HWND>(control)); }

  // A combo box answers for its edit field.
  std::pair<DWORD, DWORD> EditSelection(HWND window, INT id) override {
    DWORD from = 0;
    DWORD to = 0;
    const ::HWND control = Item(window, id);
    const UINT message =
        control != nullptr && _wcsicmp(ClassOf(control).c_str(), L"ComboBox") == 0 ? CB_GETEDITSEL : EM_GETSEL;
    SendMessageW(control, message, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {from, to};
  }

  // Nothing means there is no combo or list box with this id; an empty one gives empty entries. It
  // need not be reachable, as reading is not a user's action.
  std::optional<ListEntries> Entries(HWND window, INT id) override {
    const ::HWND control = Item(window, id);
    if (control == nullptr) return std::nullopt;
    const std::wstring kind = ClassOf(control);
    const bool combo = _wcsicmp(kind.c_str(), L"ComboBox") == 0;
    if (!combo && _wcsicmp(kind.c_str(), L"ListBox") != 0) return std::nullopt;
    ListEntries entries;
    const LRESULT count = SendMessageW(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT length = SendMessageW(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
      // One more than the length, for the closing zero. A failed length of -1 gives max(-1, 0) + 1
      // = 1, an empty text, so later entries keep their index.
      std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
      if (length >= 0)
        SendMessageW(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text.data()));
      entries.texts.push_back(win32::FromApi(text.c_str()));
    }
    // -1 when nothing is selected.
    entries.selected = static_cast<INT>(SendMessageW(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
    return entries;
  }

  std::optional<ListRows> Rows(HWND window, INT id) override {
    const ::HWND list = Item(window, id);
    if (list == nullptr || ClassOf(list) != WC_LISTVIEWW) return std::nullopt;
    const ::HWND header = reinterpret_cast<::HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    // A list without a header gives no column count here, so at least one column is read.
    const int columns = std::max(1, static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)));
    ListRows rows;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      std::vector<WString>& cells = rows.cells.emplace_back();
      for (int column = 0; column < columns; ++column) {
        // Cells longer than 511 characters are cut.
        wchar_t buffer[512] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = 512;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        cells.push_back(win32::FromApi(buffer));
      }
      if (SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED)
        rows.selected.push_back(row);
    }
    return rows;
  }

 private:
  struct QueuedDialog {
    UINT templateId;
    std::function<void(HWND)> steps;
  };

  static ::POINT Centre(::HWND control) {
    ::RECT rect{};
    GetWindowRect(control, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  static ::HWND ListView(HWND window, INT id) {
    const ::HWND list = Item(window, id);
    return Reachable(list) && ClassOf(list) == WC_LISTVIEWW ? list : nullptr;
  }

  static void SetRowState(::HWND list, int row, UINT state) {
    LVITEMW item{};
    // Both bits are in the mask, so a row given only LVIS_SELECTED loses the focus, and a state of
    // 0 clears both.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = state;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }

  // A dialog or message box that the user must deal with: a dialog whose owner it disabled
  // (a modal one), or a message box, which may have no owner.
  static bool IsModal(::HWND window) {
    if (!IsDialogClass(window)) return false;
    // A modeless dialog leaves its owner enabled and so is not played.
    const ::HWND owner = GetWindow(window, GW_OWNER);
    return (owner != nullptr && !IsWindowEnabled(owner)) || GetDlgItem(window, kMessageBoxText) != nullptr;
  }

  // Every dialog window this thread makes gets a timer at once; it fires when a message
  // loop next waits, which for a modal dialog or message box is its own modal loop.
  static ::LRESULT CALLBACK HookProcedure(int code, ::WPARAM wParam, ::LPARAM lParam) {
    // The window is only being created here and its owner may not be disabled yet, so whether it
    // is modal is decided later, when the timer fires.
    if (code == HCBT_CREATEWND && active_ != nullptr) {
      const ::LPCWSTR className = reinterpret_cast<const ::CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
      // The class comes either as an atom or as a string, and comparing an atom as text would read
      // from an invalid address. 0x8002 is 32770, the number in "#32770".
      const bool dialogClass = IS_INTRESOURCE(className) ? reinterpret_cast<ULONG_PTR>(className) == 0x8002
                                                         : _wcsicmp(className, L"#32770") == 0;
      if (dialogClass) SetTimer(reinterpret_cast<::HWND>(wParam), kPlayTimer, 0, PlayTimer);
    }
    // The next hook's result is passed on, since a nonzero one would stop the window from being
    // created.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CALLBACK PlayTimer(::HWND window, ::UINT, ::UINT_PTR timer, ::DWORD) {
    // Timers repeat. Stopped before Play, this one cannot fire again while the steps handle
    // messages and play the same dialog twice.
    KillTimer(window, timer);
    if (active_ != nullptr && IsModal(window)) active_->Play(window);
  }

  void Play(::HWND window) {
    if (GetDlgItem(window, kMessageBoxText) != nullptr) return AnswerMessageBox(window);
    // A modal loop shows a dialog made without WS_VISIBLE once no message waits; the
    // timer's message is the one waiting, so the dialog is shown here as its loop would.
    if (!IsWindowVisible(window)) {
      ShowWindow(window, SW_SHOWNORMAL);
      UpdateWindow(window);
    }
    std::optional<QueuedDialog> queued;
    bool mismatched = false;
    if (!dialogs_.empty()) {
      queued = std::move(dialogs_.front());
      dialogs_.pop_front();
    }
    if (queued && queued->templateId != 0 && !FromTemplate(window, queued->templateId)) {
      errors_.push_back(DialogLabel(window) + " came where a script for dialog " +
                        ResourceLabel(ResourceKind::kDialog, queued->templateId) + " was queued");
      queued.reset();
      mismatched = true;
    }
    if (!queued && !mismatched)
      errors_.push_back(DialogLabel(window) + " opened with no answer for it; it was closed with Esc");
    if (queued && queued->steps) queued->steps(window);
    Pump();
    // A dialog the steps left open, or that nothing answers, is closed as a user would: Esc.
    if (!DialogEnded(window)) {
      PressEscape(window);
      if (!DialogEnded(window)) {
        errors_.push_back("a dialog stayed open after Esc");
        EndDialog(window, IDCANCEL);  // else its modal loop would wait for a user forever
      }
    }
  }

  void AnswerMessageBox(::HWND box) {
    int answer = 0;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
      if (GetDlgItem(box, answer) == nullptr) {
        errors_.push_back("a message box without button " + std::to_string(answer) + " was to be answered with it");
        answer = 0;
      }
    } else {
      wchar_t text[1024] = {};
      GetDlgItemTextW(box, kMessageBoxText, text, 1024);
      errors_.push_back("message box \"" + ToUtf8(win32::FromApi(text)) +
                        "\" was shown with no answer for it; it was answered with Enter");
    }
    if (answer == 0) answer = DefaultButton(box);  // unanswered: as Enter would
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
  }

  // The box's default push button, else its first button.
  static int DefaultButton(::HWND box) {
    int first = 0;
    for (::HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0) continue;
      if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(child);
      if (first == 0) first = GetDlgCtrlID(child);
    }
    return first != 0 ? first : IDOK;
  }

  struct TemplateSearch {
    ::HWND dialog;
    UINT found;
  };

  static ::BOOL CALLBACK MatchTemplate(::HMODULE, ::LPCWSTR, ::LPWSTR name, ::LONG_PTR context) {
    auto* search = reinterpret_cast<TemplateSearch*>(context);
    if (!IS_INTRESOURCE(name)) return TRUE;
    const auto templateId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    if (!FromTemplate(search->dialog, templateId)) return TRUE;
    search->found = templateId;
    return FALSE;
  }

  // "dialog 202 IDD_JOB_PIN "CAPTION"": the template of its module the dialog was made from,
  // when one fits, and its caption.
  static std::string DialogLabel(::HWND dialog) {
    const auto module = reinterpret_cast<::HMODULE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    TemplateSearch search{dialog, 0};
    EnumResourceNamesW(module, MAKEINTRESOURCEW(5), MatchTemplate, reinterpret_cast<::LONG_PTR>(&search));
    wchar_t caption[256] = {};
    GetWindowTextW(dialog, caption, 256);
    return "dialog " + (search.found != 0 ? ResourceLabel(ResourceKind::kDialog, search.found) + " " : std::string()) +
           "\"" + ToUtf8(win32::FromApi(caption)) + "\"";
  }

  // Whether a dialog was made from this template of its module: the same caption and as
  // many controls.
  static bool FromTemplate(::HWND dialog, UINT templateId) {
    const auto module = reinterpret_cast<::HMODULE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    const std::optional<TemplateSummary> summary = ReadTemplate(module, templateId);
    if (!summary) return false;
    wchar_t caption[256] = {};
    GetWindowTextW(dialog, caption, 256);
    WORD controls = 0;
    for (::HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      ++controls;
    return summary->caption == caption && summary->controls == controls;
  }

  // The hook and timer procedures are plain functions that receive no object, so they reach it
  // through this. It holds one at a time: a second object would take over, and destroying either
  // clears it.
  static inline WindowsUserInterface* active_ = nullptr;
  ::HHOOK hook_ = nullptr;
  // Dialogs and message boxes have separate queues, so only the order within each kind matters.
  std::deque<QueuedDialog> dialogs_;
  std::deque<INT> answers_;
  std::vector<std::string> errors_;
};

}  // namespace

std::unique_ptr<UserInterface> MakeUserInterface() { return std::make_unique<WindowsUserInterface>(); }

}  // namespace zl::host
