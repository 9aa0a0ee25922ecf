// The scenario runner's user interface on real windows: a dialog of the common controls,
// driven as a user would, read back through the interface; a modal dialog and a message
// box opened by a click, found as they open and answered from their own modal loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user_interface.h"
#include "win32/win32_handles.h"

#include <commctrl.h>

namespace zl::host {
namespace {

using win32::As;

// Acts on a real dialog through the user interface object and checks both what the object reads
// back and what the dialog's own procedures received. The fixture creates the main dialog from a
// template in memory and makes a new object for each test. The procedures note texts, results and
// notifications in one global record, which the fixture clears before the dialog is created. The
// Open button runs a modal dialog and then a message box while its click is being handled, so a
// test must queue its answers before it clicks.
enum : WORD { kOpenButton = 10, kCheckBox = 11, kEdit = 12, kCombo = 13, kList = 14, kListView = 15, kNestedEdit = 20 };

// A dialog template in memory: the header, then each control aligned to four bytes.
class DialogTemplate {
 public:
  // The controls count must equal the number of Control calls that follow, since the system reads
  // that many items after the header. DS_SETFONT in the style makes it expect the font size and
  // name behind the caption.
  DialogTemplate(const wchar_t* caption, WORD controls) {
    Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT);
    Dword(0);
    Words({controls, 10, 10, 240, 160, 0, 0});
    Text(caption);
    words_.push_back(8);
    Text(L"MS Shell Dlg");
  }
  DialogTemplate& Control(WORD atomOrZero, const wchar_t* className, DWORD style, short x, short y, short cx, short cy,
                          WORD id, const wchar_t* text = L"") {
    // A word is two bytes, so an odd count needs one more to reach a four-byte boundary. The
    // header captioned Main takes 30 words and its Open button 17, so the next control is padded
    // from 47 to 48.
    if (words_.size() % 2 != 0) words_.push_back(0);
    Dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style);
    Dword(0);
    Words({static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(cx), static_cast<WORD>(cy), id});
    // A predefined class is written as 0xFFFF and its atom, other classes by name. className is
    // not read when an atom is given and may then be null.
    if (atomOrZero != 0) {
      Words({0xFFFF, atomOrZero});
    } else {
      Text(className);
    }
    Text(text);
    words_.push_back(0);
    return *this;
  }
  // The pointer goes stale if a further control makes the vector grow, so take it only from a
  // finished template.
  const ::DLGTEMPLATE* Get() const { return reinterpret_cast<const ::DLGTEMPLATE*>(words_.data()); }

 private:
  void Words(std::initializer_list<WORD> words) {
    for (const WORD word : words) words_.push_back(word);
  }
  void Dword(DWORD value) { Words({LOWORD(value), HIWORD(value)}); }
  void Text(const wchar_t* text) {
    for (; *text != 0; ++text) words_.push_back(static_cast<WORD>(*text));
    words_.push_back(0);
  }
  std::vector<WORD> words_;
};

const DialogTemplate& NestedTemplate() {
  static const DialogTemplate nested =
      DialogTemplate(L"Nested", 3)
          .Control(0x81, nullptr, ES_AUTOHSCROLL | WS_BORDER, 10, 10, 100, 14, kNestedEdit)
          .Control(0x80, nullptr, BS_DEFPUSHBUTTON, 10, 40, 50, 14, IDOK, L"OK")
          .Control(0x80, nullptr, BS_PUSHBUTTON, 70, 40, 50, 14, IDCANCEL, L"Cancel");
  return nested;
}

// What the dialogs' procedures saw.
struct Seen {
  std::wstring nestedText;
  // -2 means not opened yet: the buttons give positive ids, and a dialog or box that fails to open
  // gives -1 or 0.
  INT_PTR nestedResult = -2;
  int boxAnswer = -2;
  std::vector<WORD> notifications;  // combo and list box notifications, by code
  int doubleClickedRow = -1;
} seen;

INT_PTR CALLBACK NestedProcedure(::HWND dialog, ::UINT message, ::WPARAM wParam, ::LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // The text is read on either button and before the dialog ends. The id given to EndDialog
    // becomes the result of the DialogBoxIndirectParamW call. Enter arrives here as IDOK from the
    // default button, Esc as IDCANCEL.
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, kNestedEdit, text, 64);
    seen.nestedText = text;
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK MainProcedure(::HWND dialog, ::UINT message, ::WPARAM wParam, ::LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    for (const wchar_t* entry : {L"Letter", L"A4", L"Legal"})
      SendDlgItemMessageW(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    for (const wchar_t* entry : {L"one", L"two"})
      SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    const ::HWND list = GetDlgItem(dialog, kListView);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 60;
    for (int i = 0; i < 2; ++i) {
      column.pszText = const_cast<wchar_t*>(i == 0 ? L"Name" : L"Size");
      SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    const wchar_t* rows[][2] = {{L"Logo", L"12"}, {L"Draft", L"3"}, {L"Seal", L"40"}};
    for (int row = 0; row < 3; ++row) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = row;
      item.pszText = const_cast<wchar_t*>(rows[row][0]);
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      item.iSubItem = 1;
      item.pszText = const_cast<wchar_t*>(rows[row][1]);
      SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kOpenButton && HIWORD(wParam) == BN_CLICKED) {
    // This call returns only when the nested dialog has ended, so the box comes second, and the
    // handler does not return before both are answered.
    seen.nestedResult =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), NestedTemplate().Get(), dialog, NestedProcedure, 0);
    seen.boxAnswer = MessageBoxW(dialog, L"Keep the text?", L"Test", MB_YESNO | MB_ICONQUESTION);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == kCombo || LOWORD(wParam) == kList)) {
    seen.notifications.push_back(HIWORD(wParam));
    return TRUE;
  }
  // A notification begins with an NMHDR; only when its code is known to be a double click may the
  // larger structure that holds the row be read.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_DBLCLK) {
    seen.doubleClickedRow = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    return TRUE;
  }
  return FALSE;
}

class RealDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list view's class must be registered before the dialog is created, or the creation fails
    // on that control.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    seen = {};
    static const DialogTemplate main =
        DialogTemplate(L"Main", 7)
            .Control(0x80, nullptr, BS_PUSHBUTTON, 10, 10, 60, 14, kOpenButton, L"Open")
            .Control(0x80, nullptr, BS_AUTOCHECKBOX, 10, 30, 60, 10, kCheckBox, L"Check")
            .Control(0x81, nullptr, ES_AUTOHSCROLL | WS_BORDER, 10, 45, 100, 14, kEdit)
            .Control(0x85, nullptr, CBS_DROPDOWNLIST | WS_VSCROLL, 10, 65, 100, 60, kCombo)
            .Control(0x83, nullptr, LBS_NOTIFY | WS_BORDER, 120, 10, 60, 40, kList)
            .Control(0, WC_LISTVIEWW, LVS_REPORT | WS_BORDER, 120, 60, 110, 60, kListView)
            .Control(0x80, nullptr, BS_PUSHBUTTON, 10, 130, 50, 14, IDCANCEL, L"Close");
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), main.Get(), nullptr, MainProcedure, 0);
    ASSERT_NE(dialog_, nullptr);
    ui_ = MakeUserInterface();
  }
  void TearDown() override {
    ui_.reset();
    // GoogleTest runs TearDown even after the assertion on the window has failed in SetUp, so the
    // handle can be null here.
    if (dialog_ != nullptr) DestroyWindow(dialog_);
  }

  HWND Window() const { return dialog_; }

  ::HWND dialog_ = nullptr;
  std::unique_ptr<UserInterface> ui_;
};

TEST_F(RealDialog, ActionsChangeTheControlsAndTheReadsSeeIt) {
  EXPECT_FALSE(ui_->IsChecked(Window(), kCheckBox));
  EXPECT_TRUE(ui_->Click(Window(), kCheckBox));
  EXPECT_TRUE(ui_->IsChecked(Window(), kCheckBox));

  // The typed backspace removes the b, which leaves ac. Below, the selection from 0 to 1 covers
  // the a, and pasting Z9 over it gives Z9c.
  EXPECT_TRUE(ui_->Type(Window(), kEdit, u"ab\bc"));
  EXPECT_EQ(ui_->Text(Window(), kEdit), u"ac");
  EXPECT_EQ(ui_->ControlId(ui_->FocusedControl()), kEdit);
  EXPECT_TRUE(ui_->SelectText(Window(), kEdit, 0, 1));
  EXPECT_EQ(ui_->EditSelection(Window(), kEdit), (std::pair<DWORD, DWORD>{0, 1}));
  EXPECT_TRUE(ui_->Paste(Window(), kEdit, u"Z9"));
  EXPECT_EQ(ui_->Text(Window(), kEdit), u"Z9c");

  EXPECT_TRUE(ui_->Choose(Window(), kCombo, 1));
  const auto entries = ui_->Entries(Window(), kCombo);
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(entries->texts, (std::vector<WString>{u"Letter", u"A4", u"Legal"}));
  EXPECT_EQ(entries->selected, 1);
  EXPECT_FALSE(ui_->Choose(Window(), kCombo, 3)) << "no fourth entry";
  EXPECT_TRUE(ui_->Choose(Window(), kList, 0));
  // Two codes come from the combo box and one from the list box: the refused choice of entry 3
  // must have sent none.
  EXPECT_EQ(seen.notifications, (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK, LBN_SELCHANGE}));
  EXPECT_FALSE(ui_->Entries(Window(), kEdit).has_value());

  EXPECT_TRUE(ui_->SelectRows(Window(), kListView, {0, 2}));
  auto rows = ui_->Rows(Window(), kListView);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->cells, (std::vector<std::vector<WString>>{{u"Logo", u"12"}, {u"Draft", u"3"}, {u"Seal", u"40"}}));
  EXPECT_EQ(rows->selected, (std::vector<INT>{0, 2}));
  // A double click also selects: rows 0 and 2, selected above, give way to row 1 alone.
  EXPECT_TRUE(ui_->DoubleClickRow(Window(), kListView, 1));
  EXPECT_EQ(seen.doubleClickedRow, 1);
  EXPECT_EQ(ui_->Rows(Window(), kListView)->selected, (std::vector<INT>{1}));
  EXPECT_FALSE(ui_->SelectRows(Window(), kListView, {3}));
  EXPECT_FALSE(ui_->Rows(Window(), kCombo).has_value());
}

TEST_F(RealDialog, WhatAUserCannotReachIsRefused) {
  struct Case {
    const char* what;
    WORD control;
    bool hide;
  };
  for (const Case c : {Case{"disabled check box", kCheckBox, false}, Case{"hidden edit", kEdit, true},
                       Case{"disabled combo box", kCombo, false}}) {
    SCOPED_TRACE(c.what);
    const ::HWND control = GetDlgItem(dialog_, c.control);
    if (c.hide)
      ShowWindow(control, SW_HIDE);
    else
      EnableWindow(control, FALSE);
    EXPECT_FALSE(ui_->Click(Window(), c.control));
    EXPECT_FALSE(ui_->Type(Window(), c.control, u"x"));
    EXPECT_FALSE(ui_->Choose(Window(), c.control, 0));
    EXPECT_FALSE(ui_->Focus(Window(), c.control));
    EXPECT_EQ(ui_->IsVisible(control), !c.hide);
    // Each case breaks one condition only: the hidden edit is still enabled, and the disabled
    // controls are still visible.
    EXPECT_EQ(ui_->IsEnabled(control), c.hide);
  }
  EXPECT_EQ(ui_->Control(Window(), 999), nullptr);
  EXPECT_FALSE(ui_->Click(Window(), 999));
}

TEST_F(RealDialog, AModalDialogAndAMessageBoxAreAnsweredAsTheyOpen) {
  HWND nested = nullptr;
  // These steps play inside the nested dialog's modal loop, while the click below is still
  // running. Id 0 fits this dialog, which is built in memory and has no resource id.
  ui_->AnswerNextDialog(0, [&](HWND dialog) {
    nested = dialog;
    EXPECT_TRUE(ui_->Type(dialog, kNestedEdit, u"hello"));
    EXPECT_FALSE(ui_->DialogEnded(dialog));
    EXPECT_TRUE(ui_->PressEnter(dialog));
    // Enter presses OK, whose handler calls EndDialog, so the dialog counts as ended although its
    // modal call has not returned yet.
    EXPECT_TRUE(ui_->DialogEnded(dialog));
  });
  ui_->AnswerNextMessageBox(IDNO);
  EXPECT_FALSE(ui_->AnswersUsed());

  EXPECT_TRUE(ui_->Click(Window(), kOpenButton));
  EXPECT_NE(nested, nullptr);
  EXPECT_EQ(seen.nestedText, L"hello");
  EXPECT_EQ(seen.nestedResult, IDOK);
  EXPECT_EQ(seen.boxAnswer, IDNO);
  EXPECT_TRUE(ui_->AnswersUsed());
  EXPECT_TRUE(ui_->AnswerErrors().empty());
}

TEST_F(RealDialog, WhatNothingAnswersIsClosedAsAUserWouldAndReported) {
  const auto contains = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
  // No queued steps: the dialog is closed with Esc, the box with its default button, and
  // both are reported by name and text.
  EXPECT_TRUE(ui_->Click(Window(), kOpenButton));
  EXPECT_EQ(seen.nestedResult, IDCANCEL);
  EXPECT_EQ(seen.boxAnswer, IDYES);
  std::vector<std::string> errors = ui_->AnswerErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(contains(errors[0], "\"Nested\" opened with no answer for it; it was closed with Esc")) << errors[0];
  EXPECT_TRUE(contains(errors[1], "was shown with no answer for it; it was answered with Enter")) << errors[1];

  // An answer the box has no button for, and steps for a dialog of another template.
  ui_->AnswerNextDialog(4242, [](HWND) { ADD_FAILURE() << "played in the wrong dialog"; });
  // The box has only Yes and No, so this answer cannot be given; that is reported, and the box
  // gets its default, Yes.
  ui_->AnswerNextMessageBox(IDRETRY);
  EXPECT_TRUE(ui_->Click(Window(), kOpenButton));
  EXPECT_EQ(seen.nestedResult, IDCANCEL);
  EXPECT_EQ(seen.boxAnswer, IDYES);
  errors = ui_->AnswerErrors();
  // The errors add up over both clicks: the first two are still there, so the new ones stand at 2
  // and 3.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_TRUE(contains(errors[2], "\"Nested\" came where a script for dialog 4242 was queued")) << errors[2];
  EXPECT_EQ(errors[3], "a message box without button 4 was to be answered with it");
}

}  // namespace
}  // namespace zl::host
