// Modal dialogs and message boxes played from scripts, and the transcript of what the user
// was shown.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "headless/user_actions.h"
#include "test_text.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using host::headless::UserAction;

// The Job PIN dialog's OK as a test wants it: a PIN of four characters ends the dialog
// with 1, anything else shows a message box and keeps it open; Cancel ends it with 0.
INT_PTR PinDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // TRUE on WM_INITDIALOG leaves the initial focus to the toolkit, while 0 for the rest marks a
  // message as not handled.
  if (message != WM_COMMAND) return message == WM_INITDIALOG ? TRUE : 0;
  if (LowWord(wParam) == IDCANCEL) return Dialogs().EndDialog(dialog, 0);
  if (LowWord(wParam) != IDOK) return 0;
  WCHAR pin[8];
  // ItemText gives the number of characters read. After "12" is typed it is 2, so the box below is
  // shown; with "1234" it is 4 and the dialog ends with 1.
  if (Dialogs().ItemText(dialog, 1008, pin, 8) == 4) return Dialogs().EndDialog(dialog, 1);
  Notices().ShowMessageBox(dialog, u"密码无效", nullptr, MB_ICONERROR);
  return TRUE;
}

// Runs dialog 202 modally over an open dialog 200. The answers come from Recorded().react, so a
// test changes the dialog's behaviour by replacing that function before the run.
class ModalDialogs : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    owner_ = OpenDialog(200);
    // Set only after the owner is open, so that PinDialog plays no part in opening dialog 200.
    Recorded().react = PinDialog;
  }

  // Returns only when the dialog has ended, with the value given to EndDialog. Scripts must
  // therefore be queued before this call.
  INT_PTR RunPinDialog() { return Dialogs().RunModalDialog(PluginModule(), 202, owner_, RecordingProcedure, 0); }

  HWND owner_ = nullptr;
};

TEST_F(ModalDialogs, AScriptPlaysTheUserInsideTheDialog) {
  // Starts as true, so the check for false further down also proves that the script ran.
  bool ownerEnabled = true;
  host::headless::QueueDialog(202, [&](HWND dialog) {
    ownerEnabled = Dialogs().IsEnabled(owner_);
    EXPECT_TRUE(host::headless::TypeText(dialog, 1008, u"12"));
    EXPECT_TRUE(host::headless::Click(dialog, IDOK));   // refused: message box, dialog stays
    EXPECT_FALSE(host::headless::Click(owner_, IDOK));  // the owner takes no input meanwhile
    // Typing adds to the "12" that the refused OK left in the field. The PIN is now "1234", which
    // PinDialog accepts.
    EXPECT_TRUE(host::headless::TypeText(dialog, 1008, u"34"));
    EXPECT_TRUE(host::headless::Click(dialog, IDOK));
  });
  EXPECT_EQ(RunPinDialog(), 1);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(Dialogs().IsEnabled(owner_));

  // The run stands before the message box that was shown inside it, although its result of 1 was
  // known only after that box: events are ordered by when things opened.
  const auto& events = user_.Shown().Events();
  ASSERT_EQ(events.size(), 2u);
  const auto& run = std::get<DialogRun>(events[0]);
  EXPECT_EQ(run.templateId, 202u);
  EXPECT_EQ(U8(run.caption), "作业 PIN");
  EXPECT_TRUE(run.scripted);
  EXPECT_EQ(run.result, 1);
  const auto& box = std::get<MessageBoxShown>(events[1]);
  EXPECT_EQ(U8(box.text), "密码无效");
  EXPECT_FALSE(box.caption.has_value());
  EXPECT_EQ(box.style, MB_ICONERROR);
  // The style holds only an icon, so OK is the single button, and with no answer queued the box
  // takes it.
  EXPECT_EQ(box.answer, IDOK);
}

TEST_F(ModalDialogs, AnActionListStopsWhenTheDialogEnds) {
  // Enter acts as OK on a four-character PIN and ends the dialog with 1, so the third action has
  // no dialog left to type into.
  host::headless::QueueDialog(
      202, {UserAction::Typing(1008, u"9876"), UserAction::PressingEnter(), UserAction::Typing(1006, u"never typed")});
  EXPECT_EQ(RunPinDialog(), 1);
  EXPECT_EQ(user_.Shown().All<MessageBoxShown>().size(), 0u);
}

TEST_F(ModalDialogs, WithoutAScriptTheUserPressesEsc) {
  EXPECT_EQ(RunPinDialog(), 0);
  const auto runs = user_.Shown().All<DialogRun>();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].scripted);
  // Esc reaches the dialog procedure as a click on button 2, IDCANCEL, which PinDialog turns into
  // the result 0.
  EXPECT_EQ(Recorded().Take().back(), "BN_CLICKED 2");
}

TEST_F(ModalDialogs, ScriptsGoToTheDialogsTheyNameInOrder) {
  std::vector<UINT> seen;
  // Makes a script that notes its id and leaves the dialog open; the run still gives 0, as a
  // cancelled dialog does. The id is captured by value because the parameter is gone when the
  // script runs.
  const auto note = [&seen](UINT id) { return [&seen, id](HWND) { seen.push_back(id); }; };
  host::headless::QueueDialog(202, note(202));
  // The id 0 fits whichever dialog comes next, here the second run of 202.
  host::headless::QueueDialog(0, note(0));
  EXPECT_EQ(RunPinDialog(), 0);
  EXPECT_EQ(RunPinDialog(), 0);
  EXPECT_EQ(seen, (std::vector<UINT>{202, 0}));

  host::headless::QueueDialog(203, note(203));  // the wrong dialog comes
  EXPECT_EQ(RunPinDialog(), 0);
  ASSERT_EQ(user_.Scripts().Errors().size(), 1u);
  EXPECT_EQ(user_.Scripts().Errors()[0], "dialog 202 came where a script for dialog 203 was queued");
  user_.Scripts().Clear();
}

// Where every answer is required, as in a scenario, a dialog and a message box that come
// with nothing queued are still closed as Esc and Enter would, and each is reported.
TEST_F(ModalDialogs, WhatNobodyAnsweredIsReportedWhenAnswersAreRequired) {
  user_.Scripts().RequireAnswers(true);
  EXPECT_EQ(RunPinDialog(), 0);
  // The second button of OK and Cancel is the default, so Enter answers IDCANCEL here and not
  // IDOK.
  EXPECT_EQ(Notices().ShowMessageBox(owner_, u"密码无效", nullptr, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  // Put back before the checks, since a failing ASSERT leaves the test at once.
  user_.Scripts().RequireAnswers(false);
  ASSERT_EQ(user_.Scripts().Errors().size(), 2u);
  EXPECT_EQ(user_.Scripts().Errors()[0],
            "dialog 202 \"作业 PIN\" opened with no answer for it; it was closed with Esc");
  EXPECT_EQ(user_.Scripts().Errors()[1],
            "message box \"密码无效\" was shown with no answer for it; it was answered with Enter");
  user_.Scripts().Clear();
}

TEST_F(ModalDialogs, ADialogThatWillNotCloseIsReportedAndLeft) {
  // Claims each WM_COMMAND as handled without calling EndDialog, so the click that Esc causes
  // closes nothing. The run must still return, with 0, and enable the owner again.
  Recorded().react = [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_COMMAND; };
  EXPECT_EQ(RunPinDialog(), 0);
  ASSERT_EQ(user_.Scripts().Errors().size(), 1u);
  EXPECT_EQ(user_.Scripts().Errors()[0], "dialog 202 stayed open after Esc");
  user_.Scripts().Clear();
  EXPECT_TRUE(Dialogs().IsEnabled(owner_));
}

TEST_F(ModalDialogs, EndingDuringInitialisationSkipsTheScript) {
  Recorded().react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
    // PinDialog ends dialogs only with 0 or 1, so a result of 7 can come only from this call.
    if (message == WM_INITDIALOG) Dialogs().EndDialog(dialog, 7);
    return 0;
  };
  host::headless::QueueDialog(202, [](HWND) { ADD_FAILURE() << "the script ran"; });
  EXPECT_EQ(RunPinDialog(), 7);
  user_.Scripts().Clear();
}

// A toolkit with no host to play the user: the dialog is closed with Esc, the message box
// takes Enter, the open-file dialog is cancelled, and nothing queued is used.
TEST_F(ModalDialogs, WithoutItsHostTheToolkitClosesWhatRuns) {
  // IDYES differs from the box's default, IDNO, so the answer shows whether the queue was used.
  host::headless::QueueMessageBoxAnswer(IDYES);
  // Until the hooks are set again, results are only stored in locals; the checks follow once the
  // host is back.
  posix::ui::SetHeadlessHooks(nullptr);
  const INT_PTR dialogResult = RunPinDialog();
  const INT boxAnswer = Notices().ShowMessageBox(owner_, u"?", nullptr, MB_YESNO | MB_DEFBUTTON2);
  // The first character is a marker: it must still be there after the cancelled choice, which
  // shows that the buffer was left alone.
  WCHAR file[260] = {u'x'};
  const bool chose = Notices().ChooseFileToOpen(owner_, u"title", u"", u"All\0*.*\0", file, 260);
  posix::ui::SetHeadlessHooks(&user_);
  EXPECT_EQ(dialogResult, 0);
  EXPECT_EQ(Recorded().Take().back(), "BN_CLICKED 2");
  EXPECT_EQ(boxAnswer, IDNO);  // the default button, not the answer queued for the host
  EXPECT_FALSE(chose);
  EXPECT_EQ(file[0], u'x');
  EXPECT_TRUE(user_.Shown().Events().empty());
  // The queued IDYES is still waiting, as no box took it.
  EXPECT_FALSE(user_.Scripts().Exhausted());
  user_.Scripts().Clear();
}

TEST_F(ModalDialogs, NestedDialogsTakeTheNextScripts) {
  // Inside the PIN dialog, a click on 1007 opens a warning notice.
  Recorded().react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    // Dialog 301 uses the same procedure, so its messages come through here too. Its click on 6005
    // falls through to PinDialog, which ignores it, and its Esc ends it with 0. The comparison
    // then yields 1, handled, and the outer script goes on with typing the PIN.
    if (message == WM_COMMAND && LowWord(wParam) == 1007)
      return Dialogs().RunModalDialog(PluginModule(), 301, dialog, RecordingProcedure, 0) == 0;
    return PinDialog(dialog, message, wParam, lParam);
  };
  host::headless::QueueDialog(
      202, {UserAction::Clicking(1007), UserAction::Typing(1008, u"1234"), UserAction::Clicking(IDOK)});
  host::headless::QueueDialog(301, {UserAction::Clicking(6005), UserAction::PressingEscape()});
  EXPECT_EQ(RunPinDialog(), 1);
  const auto runs = user_.Shown().All<DialogRun>();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].templateId, 202u);
  EXPECT_EQ(runs[1].templateId, 301u);
  EXPECT_TRUE(runs[1].scripted);
}

// ---- Message boxes ---------------------------------------------------------------------------

class MessageBoxes : public UiTest {};

TEST_F(MessageBoxes, UnansweredBoxesTakeTheirDefaultButton) {
  // The default-button bits count along the row of buttons: the second of Yes and No is No, the
  // third of Abort, Retry and Ignore is Ignore. Without such bits the first button is the default.
  struct Case {
    UINT style;
    INT answer;
  } cases[] = {
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_RETRYCANCEL | MB_DEFBUTTON3, IDRETRY},  // no third button: the first
  };
  for (const Case& c : cases)
    EXPECT_EQ(Notices().ShowMessageBox(nullptr, u"?", u"caption", c.style), c.answer) << c.style;
}

TEST_F(MessageBoxes, QueuedAnswersAreCheckedAgainstTheButtons) {
  host::headless::QueueMessageBoxAnswer(IDNO);
  // Answers are used in the order queued. IDNO fits the first box, but IDRETRY, button 4, is not
  // on an OK and Cancel box, so that box falls back to its default, OK, and an error is noted.
  host::headless::QueueMessageBoxAnswer(IDRETRY);
  EXPECT_EQ(Notices().ShowMessageBox(nullptr, u"first", u"c", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(Notices().ShowMessageBox(nullptr, u"second", u"c", MB_OKCANCEL), IDOK);
  ASSERT_EQ(user_.Scripts().Errors().size(), 1u);
  EXPECT_EQ(user_.Scripts().Errors()[0], "a message box without button 4 was to be answered with it");
  user_.Scripts().Clear();
  const auto boxes = user_.Shown().All<MessageBoxShown>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(U8(boxes[1].text), "second");
  EXPECT_EQ(U8(*boxes[1].caption), "c");
}

TEST_F(MessageBoxes, BeepsHelpAndShellOpensAreRecordedInOrder) {
  const HWND dialog = OpenDialog(202);
  const HWND edit = Dialogs().DialogItem(dialog, 1006);
  Notices().SoundBeep(kSimpleBeep);
  Notices().ShowHelp(edit, u"C:\\help.hlp", HELP_WM_HELP, 1234);
  // As with ShellExecute, a result above 32 means success and anything up to 32 is an error.
  EXPECT_GT(Notices().OpenWithShell(dialog, nullptr, u"http://example.invalid/", nullptr, nullptr, SW_SHOWNORMAL), 32);
  EXPECT_LE(Notices().OpenWithShell(dialog, nullptr, u"", nullptr, nullptr, SW_SHOWNORMAL), 32);
  const auto& events = user_.Shown().Events();
  // Four calls give four events, so the open that failed is recorded as well.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(std::get<BeepSounded>(events[0]).type, kSimpleBeep);
  const auto& help = std::get<HelpShown>(events[1]);
  EXPECT_EQ(help.controlId, 1006);
  EXPECT_EQ(help.command, HELP_WM_HELP);
  EXPECT_EQ(help.data, 1234u);
  const auto& open = std::get<ShellOpened>(events[2]);
  EXPECT_EQ(U8(open.file), "http://example.invalid/");
  // The verb was passed as null and is recorded as an empty string.
  EXPECT_TRUE(open.verb.empty());
  EXPECT_EQ(open.show, SW_SHOWNORMAL);
}

}  // namespace
}  // namespace zl::testing
