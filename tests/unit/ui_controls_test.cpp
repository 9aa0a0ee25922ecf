// The controls of the headless toolkit on the plug-in's own dialogs: what they tell their
// dialog, in which order, when the program or the user changes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/user_actions.h"
#include "host_sheet.h"
#include "notification_orders.h"
#include "posix/ui/window_geometry.h"
#include "test_text.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using host::HostSheet;
using Lines = std::vector<std::string>;

// The buffer holds 255 units and a terminator, so a longer text would be compared in its cut form.
std::string TextOf(HWND dialog, INT id) {
  WCHAR text[256];
  Dialogs().ItemText(dialog, id, text, 256);
  return U8(text);
}

// EM_GETSEL writes both ends of the selection through the pointers. With nothing selected they are
// equal, so the end is the caret.
DWORD Caret(HWND dialog, INT id) {
  DWORD start = 0, end = 0;
  Dialogs().SendToItem(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return end;
}

// Serves any message that takes a string in lParam and answers an index, which is why a test can
// also search with it. The local string is enough because the message is sent, not posted, and is
// finished before the return.
LRESULT AddEntry(HWND dialog, INT id, UINT message, const char* text) {
  const WString entry = W(text);
  return Dialogs().SendToItem(dialog, id, message, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

// ---- Edits ---------------------------------------------------------------------------------

class Edits : public UiTest {};

// The backspace counts as a key of its own: three keys give three pairs of notices, although only
// "a" remains.
TEST_F(Edits, TypingSendsUpdateThenChangeForEachKey) {
  const HWND dialog = OpenDialog(202);  // Job PIN
  ASSERT_TRUE(host::headless::TypeText(dialog, 1006, u"ab\b"));
  // 1006 has the focus already: the dialog gave it to its first tab stop.
  EXPECT_EQ(Recorded().Take(), (Lines{"EN_UPDATE 1006", "EN_CHANGE 1006", "EN_UPDATE 1006", "EN_CHANGE 1006",
                                      "EN_UPDATE 1006", "EN_CHANGE 1006"}));
  EXPECT_EQ(TextOf(dialog, 1006), "a");
  EXPECT_EQ(Caret(dialog, 1006), 1u);
}

TEST_F(Edits, SettingTheTextNotifiesOnlySingleLineEdits) {
  const HWND pin = OpenDialog(202);
  ASSERT_TRUE(Dialogs().SetItemText(pin, 1006, u"job"));
  EXPECT_EQ(Recorded().Take(), OneEditChange(1006));
  // Text set by the program leaves the caret at the start, unlike typing, which leaves it behind
  // the last character. A filter that rewrites the text therefore has to put the caret back
  // itself.
  EXPECT_EQ(Caret(pin, 1006), 0u);
  // The same text again is still a change of text.
  Dialogs().SetItemText(pin, 1006, u"job");
  EXPECT_EQ(Recorded().Take(), OneEditChange(1006));

  const HWND icc = OpenDialog(201);  // 1389 is multi-line
  ASSERT_TRUE(Dialogs().SetItemText(icc, 1389, u"a comment"));
  EXPECT_EQ(Recorded().Take(), Lines{});
  EXPECT_EQ(TextOf(icc, 1389), "a comment");
}

TEST_F(Edits, TheTextLimitStopsTypingButNotTheProgram) {
  const HWND dialog = OpenDialog(202);
  Dialogs().SendToItem(dialog, 1008, EM_LIMITTEXT, 4, 0);
  // The fifth key is refused and EN_MAXTEXT is the last thing the dialog hears, yet the typing as
  // a whole still counts as done.
  ASSERT_TRUE(host::headless::TypeText(dialog, 1008, u"12345"));
  EXPECT_EQ(TextOf(dialog, 1008), "1234");
  EXPECT_EQ(Recorded().Take().back(), "EN_MAXTEXT 1008");
  // Pasting over a selection keeps within the limit too.
  ASSERT_TRUE(host::headless::SelectText(dialog, 1008, 1, 3));
  // The selection from 1 to 3 covers "23". Replacing it leaves "14", two units short of the limit
  // of 4, so only "ab" of the pasted text fits in between.
  ASSERT_TRUE(host::headless::PasteText(dialog, 1008, u"abcdef"));
  EXPECT_EQ(TextOf(dialog, 1008), "1ab4");
  Dialogs().SetItemText(dialog, 1008, u"123456");
  EXPECT_EQ(TextOf(dialog, 1008), "123456");
}

// A filter that keeps digits only, as the pages' filters do: it rewrites the text from
// inside EN_UPDATE and moves the caret back by what it removed.
INT_PTR DigitFilter(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND || HighWord(wParam) != EN_UPDATE) return 0;
  const INT id = LowWord(wParam);
  WCHAR text[64];
  Dialogs().ItemText(dialog, id, text, 64);
  WString kept;
  std::size_t removed = 0;
  for (const WCHAR* c = text; *c != 0; ++c) (*c >= u'0' && *c <= u'9') ? void(kept += *c) : void(++removed);
  // This ends the recursion. Setting the text below sends another EN_UPDATE into this same
  // function, which now finds only digits and returns before it beeps or writes again.
  if (removed == 0) return 0;
  // The caret must be read before the rewrite, which resets it to 0. For "1a" the caret is 2 and
  // one character is removed, so it goes back to 1, behind the "1".
  const DWORD caret = Caret(dialog, id);
  Notices().SoundBeep(kSimpleBeep);
  Dialogs().SetItemText(dialog, id, kept.c_str());
  Dialogs().SendToItem(dialog, id, EM_SETSEL, caret - removed, static_cast<LPARAM>(caret - removed));
  return 1;
}

TEST_F(Edits, AFilterSeesEachKeyAndItsOwnRewriteNests) {
  const HWND dialog = OpenDialog(202);
  Recorded().react = DigitFilter;
  ASSERT_TRUE(host::headless::TypeText(dialog, 1008, u"1a2"));
  EXPECT_EQ(TextOf(dialog, 1008), "12");
  EXPECT_EQ(Caret(dialog, 1008), 2u);
  // The focus moves before the first key arrives, so these two lines come ahead of everything the
  // typing causes. The exact order of the nested notices matters, because a page's filter runs in
  // the middle of them.
  Lines expected = {"EN_KILLFOCUS 1006", "EN_SETFOCUS 1008"};  // the user clicks into 1008
  const Lines typed = DigitsFilteredTypingOf1a2(1008);
  expected.insert(expected.end(), typed.begin(), typed.end());
  EXPECT_EQ(Recorded().Take(), expected);
  // One beep for three keys: only the "a" was rejected, and the nested update stayed silent.
  EXPECT_EQ(user_.Shown().All<BeepSounded>().size(), 1u);
}

// A control may vanish while it is notifying its dialog, so the toolkit has to look again before
// the next notice. Here EN_UPDATE destroys the edit and EN_CHANGE must not follow, though setting
// the text still reports success. Later typing into that id fails because the control is gone.
TEST_F(Edits, AnEditDestroyedByItsOwnNotificationSendsNothingMore) {
  const HWND dialog = OpenDialog(202);
  Recorded().react = [](HWND owner, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && HighWord(wParam) == EN_UPDATE)
      Dialogs().Destroy(Dialogs().DialogItem(owner, LowWord(wParam)));
    return 0;
  };
  EXPECT_TRUE(Dialogs().SetItemText(dialog, 1006, u"x"));
  EXPECT_EQ(Recorded().Take(), (Lines{"EN_UPDATE 1006"}));
  EXPECT_EQ(Dialogs().DialogItem(dialog, 1006), nullptr);
  EXPECT_FALSE(host::headless::TypeText(dialog, 1006, u"y"));
}

TEST_F(Edits, ItemIntReadsLeadingDigits) {
  const HWND dialog = OpenDialog(202);
  // Leading spaces are skipped and reading stops at the first character that is no digit, so "
  // 7x" gives 7. A minus sign counts only in a signed read. The last three cases sit at the
  // limits: 4294967295 is the largest unsigned value, one more overflows, and 2147483648 is one
  // too many for a signed read. Failure gives 0, which only the flag tells from a real zero.
  struct Case {
    const char16_t* text;
    bool isSigned;
    bool translated;
    UINT value;
  } cases[] = {
      {u"12", false, true, 12},
      {u"  7x", false, true, 7},
      {u"", false, false, 0},
      {u"abc", false, false, 0},
      {u"-5", true, true, static_cast<UINT>(-5)},
      {u"-5", false, false, 0},
      {u"4294967295", false, true, 4294967295u},
      {u"4294967296", false, false, 0},
      {u"2147483648", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    Dialogs().SetItemText(dialog, 1006, c.text);
    // Starts as neither TRUE nor FALSE, so a call that leaves the flag unwritten fails the
    // comparison.
    BOOL translated = -1;
    EXPECT_EQ(Dialogs().ItemInt(dialog, 1006, &translated, c.isSigned), c.value);
    EXPECT_EQ(translated, c.translated ? TRUE : FALSE);
  }
  ASSERT_TRUE(posix::ui::Headless().SetItemInt(dialog, 1006, static_cast<UINT>(-42), true));
  EXPECT_EQ(TextOf(dialog, 1006), "-42");
}

// ---- Buttons -------------------------------------------------------------------------------

class Buttons : public UiTest {};

TEST_F(Buttons, AClickTogglesACheckBoxOnlyWhenTheUserCanReachIt) {
  const HWND dialog = OpenDialog(202);
  ASSERT_TRUE(host::headless::Click(dialog, 1007));
  EXPECT_EQ(Dialogs().ButtonState(dialog, 1007), BST_CHECKED);
  EXPECT_EQ(posix::ui::Headless().Focus(), Dialogs().DialogItem(dialog, 1007));
  // Only the edit that loses the focus reports the move; the check box sends just its click.
  EXPECT_EQ(Recorded().Take(), (Lines{"EN_KILLFOCUS 1006", "BN_CLICKED 1007"}));

  Dialogs().Enable(Dialogs().DialogItem(dialog, 1007), false);
  EXPECT_EQ(posix::ui::Headless().Focus(), nullptr);  // a disabled window loses the focus
  EXPECT_FALSE(host::headless::Click(dialog, 1007));
  // Enabled again before it is hidden, so that the next refusal can only come from being hidden.
  Dialogs().Enable(Dialogs().DialogItem(dialog, 1007), true);
  Dialogs().Show(Dialogs().DialogItem(dialog, 1007), SW_HIDE);
  EXPECT_FALSE(host::headless::Click(dialog, 1007));
  EXPECT_EQ(Recorded().Take(), Lines{});
  EXPECT_EQ(Dialogs().ButtonState(dialog, 1007), BST_CHECKED);
  // A two-state box takes "indeterminate" as checked.
  Dialogs().CheckButton(dialog, 1007, BST_INDETERMINATE);
  EXPECT_EQ(Dialogs().ButtonState(dialog, 1007), BST_CHECKED);
}

TEST_F(Buttons, ARadioButtonClearsTheOthersOfItsGroupOnly) {
  HostSheet sheet;
  ASSERT_EQ(sheet.AddPage(PageRecord(113)), 0);
  ASSERT_TRUE(sheet.Open());
  const HWND page = sheet.PageWindow(0);
  // Both groups get a checked button first. Clicking 1510 must then clear 1508, while 1502 keeps
  // its check because it belongs to the other group.
  Dialogs().CheckRadio(page, 1508, 1511, 1508);
  Dialogs().CheckRadio(page, 1502, 1504, 1502);
  // Drops whatever the preparation recorded, leaving the click alone to be compared.
  Recorded().Take();
  ASSERT_TRUE(host::headless::Click(page, 1510));
  EXPECT_EQ(Recorded().Take(), (Lines{"BN_CLICKED 1510"}));
  struct Expected {
    INT id;
    UINT state;
  } states[] = {{1508, BST_UNCHECKED},
                {1509, BST_UNCHECKED},
                {1510, BST_CHECKED},
                {1511, BST_UNCHECKED},
                {1502, BST_CHECKED}};  // another group
  for (const Expected& e : states) EXPECT_EQ(Dialogs().ButtonState(page, e.id), e.state) << e.id;
  // The program's check does not touch the group.
  Dialogs().CheckButton(page, 1511, BST_CHECKED);
  EXPECT_EQ(Dialogs().ButtonState(page, 1510), BST_CHECKED);
  EXPECT_EQ(Recorded().Take(), Lines{});
}

// ---- Up-down controls --------------------------------------------------------------------

class UpDowns : public UiTest {
 protected:
  // The base fixture comes first, since the sheet needs the toolkit it prepares. The range of 1 to
  // 999 is what the tests' limits refer to, and the record is emptied last so that each test
  // begins with no notices from opening the page or setting the range.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(sheet_.AddPage(PageRecord(113)), 0);
    ASSERT_TRUE(sheet_.Open());
    page_ = sheet_.PageWindow(0);
    Dialogs().SendToItem(page_, 1515, UDM_SETRANGE32, 1, 999);
    Recorded().Take();
  }

  HostSheet sheet_;
  HWND page_ = nullptr;
};

TEST_F(UpDowns, ThePositionRewritesTheBuddyOnlyWhenItsTextDiffers) {
  EXPECT_EQ(Dialogs().SendToItem(page_, 1515, UDM_GETBUDDY, 0, 0),
            reinterpret_cast<LRESULT>(Dialogs().DialogItem(page_, 1514)));
  Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(12, 0));
  EXPECT_EQ(TextOf(page_, 1514), "12");
  EXPECT_EQ(Recorded().Take(), OneEditChange(1514));
  // The buddy already reads "12", so its text is not written again. That silence matters to a page
  // that treats every EN_CHANGE as an edit by the user.
  Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(12, 0));
  EXPECT_EQ(Recorded().Take(), Lines{});
  // Outside the range the position is the nearest end.
  EXPECT_EQ(Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(5000, 0)), 12);
  EXPECT_EQ(TextOf(page_, 1514), "999");
  // The message answers the position it replaces, hence 12 above, while the new one is clamped:
  // 5000 becomes 999 and 0 becomes 1.
  Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(0, 0));
  EXPECT_EQ(TextOf(page_, 1514), "1");
}

TEST_F(UpDowns, ThePositionIsReadBackFromTheBuddy) {
  // The order of the cases matters, because a failed read answers the last good position. "57"
  // replaces the 30 set beforehand, and the four failures after it all answer 57 with a non-zero
  // high word. "0" is a number but lies below the range; "999" is its upper end and still counts.
  struct Case {
    const char16_t* text;
    WORD position;
    WORD failed;
  } cases[] = {{u"57", 57, 0}, {u"1,234", 57, 1}, {u"abc", 57, 1}, {u"0", 57, 1}, {u"", 57, 1}, {u"999", 999, 0}};
  Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(30, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    Dialogs().SetItemText(page_, 1514, c.text);
    const auto answer = static_cast<ULONG_PTR>(Dialogs().SendToItem(page_, 1515, UDM_GETPOS, 0, 0));
    EXPECT_EQ(LowWord(answer), c.position);
    EXPECT_EQ(HighWord(answer), c.failed);
  }
}

TEST_F(UpDowns, AnArrowClickAsksTheParentThenMovesAndScrolls) {
  Dialogs().SendToItem(page_, 1515, UDM_SETPOS, 0, MakeLong(998, 0));
  Recorded().Take();
  // The parent is asked before anything changes, then the buddy is rewritten from 998 to 999, and
  // the scroll message comes last, when the new text can already be read.
  ASSERT_TRUE(host::headless::ClickSpin(page_, 1515, 1));
  EXPECT_EQ(TextOf(page_, 1514), "999");
  EXPECT_EQ(Recorded().Take(), (Lines{"UDN_DELTAPOS 1515", "EN_UPDATE 1514", "EN_CHANGE 1514", "WM_VSCROLL 1515"}));
  ASSERT_TRUE(host::headless::ClickSpin(page_, 1515, 1));  // at the end of the range
  // At the end of the range the parent is still asked and still told of the scroll. Only the
  // edit's two notices are missing, as its text stays "999".
  EXPECT_EQ(Recorded().Take(), (Lines{"UDN_DELTAPOS 1515", "WM_VSCROLL 1515"}));
  // A parent that answers non-zero to UDN_DELTAPOS keeps the position.
  Recorded().react = [](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    // The message is tested first because lParam points to a notification header only for
    // WM_NOTIFY.
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != UDN_DELTAPOS) return 0;
    // A dialog procedure's own return value only says that it handled the message. The refusal
    // itself travels through DWLP_MSGRESULT, so both are needed.
    Dialogs().SetWindowData(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  };
  ASSERT_TRUE(host::headless::ClickSpin(page_, 1515, -1));
  EXPECT_EQ(TextOf(page_, 1514), "999");
}

// Aligned right of its buddy, the up-down takes the arrows' fixed width, not its template's,
// at the right end of the buddy's template rectangle over the buddy's border; the buddy
// gives up that width.
TEST_F(UpDowns, AlignedRightItTakesTheArrowsWidthFromItsBuddy) {
  // The buddy's original right edge has to come from the template, because the live control has
  // already been narrowed when the page is open.
  const posix::ui::DialogTemplate* dialog = posix::ui::ModuleResources::Of(PluginModule(), nullptr)->Dialog(113);
  ASSERT_NE(dialog, nullptr);
  int buddyTemplateRight = 0;
  for (const posix::ui::ControlTemplate& control : dialog->controls)
    if (control.id == 1514)
      buddyTemplateRight = posix::ui::DialogUnits(*dialog).ToPixels(control.x, control.y, control.cx, control.cy).right;
  UiRect buddy;
  UiRect upDown;
  ASSERT_TRUE(Dialogs().WindowRect(Dialogs().DialogItem(page_, 1514), &buddy));
  ASSERT_TRUE(Dialogs().WindowRect(Dialogs().DialogItem(page_, 1515), &upDown));
  UiPoint origin;
  // Converting the screen's origin gives the offset from screen to client coordinates. With the
  // page at screen x 100, origin.x is -100 and a right edge at 180 becomes 80, comparable with the
  // template's pixels.
  ASSERT_TRUE(Dialogs().ToClient(page_, &origin));
  EXPECT_EQ(upDown.right - upDown.left, 16);
  EXPECT_EQ(upDown.right + origin.x, buddyTemplateRight - 2);
  // With a template right edge of 80, the up-down covers 62 to 78 and the buddy ends at 64. The
  // buddy has thus lost 16 pixels, and the two overlap by the 2 pixels of its border.
  EXPECT_EQ(buddy.right - upDown.left, 2);
}

// ---- Combo boxes and list boxes ------------------------------------------------------------

class Lists : public UiTest {};

TEST_F(Lists, ChoosingAnEntryOfADropDownList) {
  const HWND dialog = OpenDialog(200);  // 1304 is a drop-down list
  for (const char* entry : {"关", "开", "青色"}) AddEntry(dialog, 1304, CB_ADDSTRING, entry);
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1304, CB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(TextOf(dialog, 1304), "开");
  EXPECT_EQ(Recorded().Take(), Lines{});  // the program's choice is not announced
  ASSERT_TRUE(host::headless::ChooseEntry(dialog, 1304, 2));
  // The list closes before CBN_SELCHANGE is sent, so a handler of that notice runs with the list
  // already up.
  EXPECT_EQ(Recorded().Take(), (Lines{"CBN_SETFOCUS 1304", "CBN_DROPDOWN 1304", "CBN_SELENDOK 1304", "CBN_CLOSEUP 1304",
                                      "CBN_SELCHANGE 1304"}));
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1304, CB_GETCURSEL, 0, 0), 2);
  EXPECT_FALSE(host::headless::ChooseEntry(dialog, 1304, 3));
  // There are three entries, so 3 is already out of reach for the user and 7 for the program. The
  // program's failed call is not without effect: it also clears the selection, which then reads
  // -1.
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1304, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1304, CB_GETCURSEL, 0, 0), -1);
  // The helper searches here instead of adding; the entry is found at its index although nothing
  // is selected.
  EXPECT_EQ(AddEntry(dialog, 1304, CB_FINDSTRINGEXACT, "青色"), 2);
}

TEST_F(Lists, AComboBoxFieldNotifiesTypingButShowsAChoiceOnlyAfterSelChange) {
  const HWND dialog = OpenDialog(203);  // 1109 has an edit field
  for (const char* entry : {"FORM1", "FORM2"}) AddEntry(dialog, 1109, CB_ADDSTRING, entry);
  ASSERT_TRUE(host::headless::TypeText(dialog, 1109, u"ab"));
  EXPECT_EQ(Recorded().Take(), (Lines{"EN_KILLFOCUS 1101", "CBN_SETFOCUS 1109", "CBN_EDITUPDATE 1109",
                                      "CBN_EDITCHANGE 1109", "CBN_EDITUPDATE 1109", "CBN_EDITCHANGE 1109"}));
  // Unlike a single-line edit, the field of a combo box stays silent when the program sets its
  // text.
  Dialogs().SetItemText(dialog, 1109, u"typed");
  EXPECT_EQ(Recorded().Take(), Lines{});
  EXPECT_EQ(TextOf(dialog, 1109), "typed");

  std::vector<std::string> seen;
  // Reads the field from inside the notice, where it still holds "typed". A handler that wants the
  // new entry has to ask for the selected index, because "FORM2" reaches the field only
  // afterwards.
  Recorded().react = [&seen](HWND owner, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && HighWord(wParam) == CBN_SELCHANGE) seen.push_back(TextOf(owner, 1109));
    return 0;
  };
  ASSERT_TRUE(host::headless::ChooseEntry(dialog, 1109, 1));
  EXPECT_EQ(seen, (std::vector<std::string>{"typed"}));
  EXPECT_EQ(TextOf(dialog, 1109), "FORM2");
  // The reaction refers to a local vector, so it is removed before that vector goes out of scope.
  Recorded().react = nullptr;
  EXPECT_NE(Dialogs().FindChild(Dialogs().DialogItem(dialog, 1109), u"Edit"), nullptr);
}

TEST_F(Lists, AListBoxWithNotifyReportsClicks) {
  const HWND dialog = OpenDialog(203);
  for (const char* entry : {"A", "B"}) AddEntry(dialog, 1113, LB_ADDSTRING, entry);
  ASSERT_TRUE(host::headless::ChooseEntry(dialog, 1113, 1));
  // The row is selected already, yet the first click of the double click reports LBN_SELCHANGE
  // again. Handlers have to bear repeated notices for the same row.
  ASSERT_TRUE(host::headless::DoubleClickEntry(dialog, 1113, 1));
  EXPECT_EQ(Recorded().Take(), (Lines{"EN_KILLFOCUS 1101", "LBN_SETFOCUS 1113", "LBN_SELCHANGE 1113",
                                      "LBN_SELCHANGE 1113", "LBN_DBLCLK 1113"}));
  // The answer is the number of entries left, not an index. Deleting the selected entry leaves no
  // selection, and none passes to its neighbour.
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1113, LB_DELETESTRING, 1, 0), 1);
  EXPECT_EQ(Dialogs().SendToItem(dialog, 1113, LB_GETCURSEL, 0, 0), LB_ERR);
}

// ---- List views ------------------------------------------------------------------------------

class ListViews : public UiTest {
 protected:
  // Fills list 1057 with four rows, "overlay 0" to "overlay 3", with the data values 100 to 103.
  // Each insertion must answer its own row number, since the tests address rows by index. The
  // notices of the filling are dropped at the end.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(sheet_.AddPage(PageRecord(109)), 0);  // Overlay page: 1052 and 1057
    ASSERT_TRUE(sheet_.Open());
    page_ = sheet_.PageWindow(0);
    for (INT row = 0; row < 4; ++row) {
      WString name = u"overlay " + WString(1, static_cast<WCHAR>(u'0' + row));
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = row;
      // The item only points at the name, so the string has to live until the message has been
      // answered.
      item.pszText = name.data();
      item.lParam = 100 + row;
      ASSERT_EQ(Dialogs().SendToItem(page_, 1057, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)), row);
    }
    Recorded().Take();
  }

  UINT State(INT row) {
    // The mask limits the answer to selection and focus, so the tests can compare it exactly
    // whatever other state a row has.
    return static_cast<UINT>(Dialogs().SendToItem(page_, 1057, LVM_GETITEMSTATE, row, LVIS_SELECTED | LVIS_FOCUSED));
  }

  HostSheet sheet_;
  HWND page_ = nullptr;
};

TEST_F(ListViews, SelectingSeveralRowsAnnouncesEachChangeInOrder) {
  // Row 3 is added to the selection, not exchanged for row 1: row 1 loses just the focus, before
  // row 3 gains both. Each change is announced once before and once after it happens, and each
  // click ends with NM_CLICK.
  ASSERT_TRUE(host::headless::SelectListRows(page_, 1057, {1, 3}));
  EXPECT_EQ(Recorded().Take(),
            (Lines{"CBN_KILLFOCUS 1050", "NM_SETFOCUS 1057", "LVN_ITEMCHANGING 1057 row 1 +S+F",
                   "LVN_ITEMCHANGED 1057 row 1 +S+F", "NM_CLICK 1057", "LVN_ITEMCHANGING 1057 row 1 -F",
                   "LVN_ITEMCHANGED 1057 row 1 -F", "LVN_ITEMCHANGING 1057 row 3 +S+F",
                   "LVN_ITEMCHANGED 1057 row 3 +S+F", "NM_CLICK 1057"}));
  EXPECT_EQ(Dialogs().SendToItem(page_, 1057, LVM_GETSELECTEDCOUNT, 0, 0), 2);
  // The search starts behind the given row, so -1 includes row 0. Feeding each answer back in
  // walks the selection as 1, 3 and then -1 for the end.
  EXPECT_EQ(Dialogs().SendToItem(page_, 1057, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
  EXPECT_EQ(Dialogs().SendToItem(page_, 1057, LVM_GETNEXTITEM, 1, LVNI_SELECTED), 3);
  EXPECT_EQ(Dialogs().SendToItem(page_, 1057, LVM_GETNEXTITEM, 3, LVNI_SELECTED), -1);

  // A new click on one row leaves only that row selected.
  ASSERT_TRUE(host::headless::SelectListRows(page_, 1057, {0}));
  EXPECT_EQ(State(0), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(State(1), 0u);
  EXPECT_EQ(State(3), 0u);
  // Clicking beside the rows clears the selection; the focus stays.
  ASSERT_TRUE(host::headless::SelectListRows(page_, 1057, {}));
  EXPECT_EQ(State(0), static_cast<UINT>(LVIS_FOCUSED));
  // The rows are numbered 0 to 3, so row 4 does not exist and the action fails.
  EXPECT_FALSE(host::headless::SelectListRows(page_, 1057, {4}));
}

TEST_F(ListViews, TheProgramsStateChangesAreAnnouncedAndCanBeRefused) {
  LVITEMW selected{};
  selected.state = LVIS_SELECTED;
  selected.stateMask = LVIS_SELECTED;
  Recorded().react = [](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The pointer is read only after the message test has passed, since other messages carry
    // something else in lParam.
    if (message != WM_NOTIFY || notice->hdr.code != LVN_ITEMCHANGING || notice->iItem != 2) return 0;
    Dialogs().SetWindowData(dialog, DWLP_MSGRESULT, TRUE);  // row 2 keeps its state
    return TRUE;
  };
  // Row -1 applies the state to every row. Each row is asked separately, so refusing row 2 costs
  // only that row: it has no LVN_ITEMCHANGED line, the other three do, and the selected count is
  // 3.
  Dialogs().SendToItem(page_, 1057, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&selected));
  EXPECT_EQ(Recorded().Take(),
            (Lines{"LVN_ITEMCHANGING 1057 row 0 +S", "LVN_ITEMCHANGED 1057 row 0 +S", "LVN_ITEMCHANGING 1057 row 1 +S",
                   "LVN_ITEMCHANGED 1057 row 1 +S", "LVN_ITEMCHANGING 1057 row 2 +S", "LVN_ITEMCHANGING 1057 row 3 +S",
                   "LVN_ITEMCHANGED 1057 row 3 +S"}));
  EXPECT_EQ(Dialogs().SendToItem(page_, 1057, LVM_GETSELECTEDCOUNT, 0, 0), 3);
  // Setting a state a row has already is no change.
  Dialogs().SendToItem(page_, 1057, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selected));
  EXPECT_EQ(Recorded().Take(), Lines{});
}

TEST_F(ListViews, FocusMovingBetweenListsAndDoubleClicks) {
  ASSERT_TRUE(host::headless::SelectListRows(page_, 1057, {2}));
  Recorded().Take();
  // Clicking an empty part of the other list still moves the focus and counts as a click, though
  // no row changes.
  ASSERT_TRUE(host::headless::SelectListRows(page_, 1052, {}));
  EXPECT_EQ(Recorded().Take(), (Lines{"NM_KILLFOCUS 1057", "NM_SETFOCUS 1052", "NM_CLICK 1052"}));
  ASSERT_TRUE(host::headless::DoubleClickListRow(page_, 1057, 2));
  const Lines lines = Recorded().Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "NM_DBLCLK 1057");
  // A message posted from a notification arrives after the user's action.
  Recorded().react = [](HWND dialog, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_DBLCLK)
      Dialogs().Post(dialog, WM_COMMAND, MakeWParam(1060, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Dialogs().DialogItem(dialog, 1060)));
    return 0;
  };
  ASSERT_TRUE(host::headless::DoubleClickListRow(page_, 1057, 2));
  const Lines posted = Recorded().Take();
  // Guards the access to the last line but one, whose index would wrap round on a shorter list.
  ASSERT_GE(posted.size(), 2u);
  EXPECT_EQ(posted[posted.size() - 2], "NM_DBLCLK 1057");
  EXPECT_EQ(posted.back(), "BN_CLICKED 1060");
}

// ---- The dialog manager --------------------------------------------------------------------

class DialogManager : public UiTest {};

TEST_F(DialogManager, InitialFocusAnswersAndTheCloseBox) {
  const HWND dialog = OpenDialog(202);
  EXPECT_EQ(posix::ui::Headless().Focus(),
            Dialogs().DialogItem(dialog, 1006));  // the first tab stop, as WM_INITDIALOG answered TRUE
  // A WM_NOTIFY answer is DWLP_MSGRESULT when the procedure answers TRUE.
  Recorded().react = [](HWND owner, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message != WM_NOTIFY) return 0;
    // The 77 reaches the sender through this slot; the TRUE returned below only makes the dialog
    // manager use it.
    Dialogs().SetWindowData(owner, DWLP_MSGRESULT, 77);
    return TRUE;
  };
  NMHDR header{};
  EXPECT_EQ(Dialogs().Send(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 77);
  Recorded().react = nullptr;
  Recorded().Take();
  // The close box arrives as a click on the cancel button, id 2. The window itself stays until the
  // dialog's procedure ends it, so its data can still be read and written afterwards.
  ASSERT_TRUE(host::headless::CloseWindow(dialog));
  EXPECT_EQ(Recorded().Take(), (Lines{"BN_CLICKED 2"}));
  EXPECT_EQ(Dialogs().WindowData(dialog, DWLP_USER), 0);
  Dialogs().SetWindowData(dialog, DWLP_USER, 1234);
  EXPECT_EQ(Dialogs().WindowData(dialog, DWLP_USER), 1234);
  EXPECT_EQ(Dialogs().WindowData(Dialogs().DialogItem(dialog, 1006), DWLP_USER), 0);  // controls have no dialog data
}

}  // namespace
}  // namespace zl::testing
