// The scenario language's reader: what it accepts, and errors that name file and line.
#include <gtest/gtest.h>

#include "scenario_script.h"

namespace zl::host {
namespace {

TEST(ScenarioScript, ReadsStatementsWithTheirLinesAndArguments) {
  const Scenario scenario = ParseScenario(
      "# a comment\n\ndriver sample\nopen document properties\ntype 1021 \"ab \\\"c\\\"\"  # typed\n"
      "answer dialog 202\n  click 1\n  expect focus 1008\n  enter\nend\nexpect update DMPUB_NUP 2 mode 0\nexpect pages 113 800\n",
      "s.zls");
  // The three steps of the dialog block are held inside its statement and are not counted here.
  ASSERT_EQ(scenario.statements.size(), 6u);
  EXPECT_STREQ(scenario.statements[0].row->form, "driver sample");
  EXPECT_EQ(scenario.statements[1].line, 4);
  // Only the values for the form's placeholders become arguments, without their quotes and with \"
  // turned into a plain quote. The comment at the end of the line is dropped.
  EXPECT_EQ(scenario.statements[2].arguments, (std::vector<std::string>{"1021", "ab \"c\""}));
  const std::vector<Statement>& steps = scenario.statements[3].dialogStatements;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_STREQ(steps[1].row->form, "expect focus ID");
  // Steps keep their line in the whole file, not their position within the block.
  EXPECT_EQ(steps[1].line, 8);
  EXPECT_STREQ(steps[2].row->form, "enter");
  // The word "mode" belongs to the form, so it does not appear among the arguments.
  EXPECT_EQ(scenario.statements[4].arguments, (std::vector<std::string>{"DMPUB_NUP", "2", "0"}));
  EXPECT_EQ(scenario.statements[5].arguments, (std::vector<std::string>{"113", "800"}));
}

// A statement marked as meeting a Wine difference keeps its own form, line and arguments.
TEST(ScenarioScript, TodoOnWineMarksTheStatementItStandsBefore) {
  const Scenario scenario = ParseScenario(
      "open document properties\ntodo on wine \"Wine writes it\" expect control 1296 absent\npress ok\n", "s.zls");
  ASSERT_EQ(scenario.statements.size(), 3u);
  const Statement& marked = scenario.statements[1];
  EXPECT_TRUE(HasForm(marked, "expect control ID enabled|disabled|visible|hidden|checked|unchecked|absent"));
  EXPECT_EQ(marked.line, 2);
  // "absent" is one of several choices in this form, so it is kept as an argument to tell which
  // was meant.
  EXPECT_EQ(marked.arguments, (std::vector<std::string>{"1296", "absent"}));
  EXPECT_EQ(marked.todoOnWine, "Wine writes it");
  // The mark covers one statement and does not carry over to the next.
  EXPECT_TRUE(scenario.statements[2].todoOnWine.empty());
}

// A marked answer dialog block keeps its steps, which stay unmarked; a step of a block, a
// message box's answer among them, carries a mark of its own.
TEST(ScenarioScript, TodoOnWineMarksADialogBlockOrOneOfItsSteps) {
  const Scenario scenario = ParseScenario(
      "todo on wine \"Wine shows none\" answer dialog 301\n  click 1\nend\nclick 1069\n"
      "answer dialog 201\n  todo on wine \"Wine shows a box\" answer message box ok\n"
      "  todo on wine \"Wine refuses\" enter\n  escape\nend\n",
      "s.zls");
  ASSERT_EQ(scenario.statements.size(), 3u);
  const Statement& block = scenario.statements[0];
  EXPECT_TRUE(HasForm(block, "answer dialog PAGE"));
  EXPECT_EQ(block.todoOnWine, "Wine shows none");
  ASSERT_EQ(block.dialogStatements.size(), 1u);
  // The mark stays on the block and is not handed down to its steps.
  EXPECT_TRUE(block.dialogStatements[0].todoOnWine.empty());
  EXPECT_TRUE(scenario.statements[1].todoOnWine.empty());

  const Statement& unmarked = scenario.statements[2];
  EXPECT_TRUE(unmarked.todoOnWine.empty());
  const std::vector<Statement>& steps = unmarked.dialogStatements;
  ASSERT_EQ(steps.size(), 3u);
  // The message box's answer is a single step with its choice as an argument; it opens no block
  // and needs no "end", so the steps after it still belong to dialog 201.
  EXPECT_TRUE(HasForm(steps[0], kAnswerMessageBoxForm));
  EXPECT_EQ(steps[0].todoOnWine, "Wine shows a box");
  EXPECT_EQ(steps[0].arguments, (std::vector<std::string>{"ok"}));
  EXPECT_TRUE(HasForm(steps[1], "enter"));
  EXPECT_EQ(steps[1].line, 7);
  EXPECT_EQ(steps[1].todoOnWine, "Wine refuses");
  EXPECT_TRUE(steps[2].todoOnWine.empty());
}

// Words that are placeholders in one form and literals in another: a bare "none" or
// "absent" is the literal, a quoted one a text.
TEST(ScenarioScript, TellsLiteralWordsFromQuotedTexts) {
  const Scenario scenario = ParseScenario(
      "expect ini A.INI S K absent\nexpect ini A.INI S K \"absent\"\nexpect rows 1057 none\n"
      "expect rows 1057 \"none\" \"a|b\"\nexpect message box \"one\\ntwo\"\n",
      "s.zls");
  ASSERT_EQ(scenario.statements.size(), 5u);
  // The bare word selects a form of its own, so the test is for a missing key; the quoted one
  // below selects the form that compares the key's value with that text.
  EXPECT_STREQ(scenario.statements[0].row->form, "expect ini FILE SECTION KEY absent");
  EXPECT_STREQ(scenario.statements[1].row->form, "expect ini FILE SECTION KEY \"VALUE\"");
  EXPECT_EQ(scenario.statements[1].arguments.back(), "absent");
  // The bare "none" is part of the form and leaves only the control id. Quoted, in the next line,
  // it is the text of the first expected row.
  EXPECT_EQ(scenario.statements[2].arguments, (std::vector<std::string>{"1057"}));
  EXPECT_EQ(scenario.statements[3].arguments, (std::vector<std::string>{"1057", "none", "a|b"}));
  // The script holds a backslash and an "n"; the reader turns them into one line feed.
  EXPECT_EQ(scenario.statements[4].arguments, (std::vector<std::string>{"one\ntwo"}));
}

TEST(ScenarioScript, ErrorsNameFileLineAndFault) {
  struct Case {
    // A std::string and not a pointer, because one case holds a NUL byte. That case gives its
    // length of 23, as a string made from the pointer alone would end at the NUL.
    std::string text;
    // A part of the expected message, looked for with find; several cases give only its beginning.
    const char* message;
  };
  // An unclosed block is reported at the line that opened it, not at the end of the file, while a
  // bad step is reported at its own line. A file without statements has no line to name. Only one
  // byte-order mark is skipped, so a second becomes part of the first word and makes it unknown.
  const Case cases[] = {
      {"open document properties\nfly away\n", "s.zls:2: unknown statement \"fly\""},
      {"open documents\n", "s.zls:1: cannot read this \"open\" statement"},
      {"click x\n", "s.zls:1: cannot read this \"click\" statement"},
      {"type 10 \"unterminated\n", "s.zls:1: unterminated quoted text"},
      {"press ok please\n", "s.zls:1: cannot read this \"press\" statement"},
      {"printer access some\n", "s.zls:1: printer access: \"some\" is not one of use, full"},
      {"installed ZLHDD\n", "s.zls:1: installed needs KEYWORD=CHOICE"},
      {"expect control 5 shiny\n", "s.zls:1: expect control: \"shiny\" is not one of enabled, disabled"},
      {"answer dialog 202\n  click 1\n", "s.zls:1: the dialog's steps have no \"end\" line"},
      {"answer dialog 202\n  jump\nend\n", "s.zls:2: unknown statement \"jump\""},
      {"answer dialog 202\n  press ok\nend\n", "s.zls:2: \"press\" is no step of a dialog"},
      {"enter\n", "s.zls:1: \"enter\" belongs inside an answer dialog block"},
      {"system version 5\n", "s.zls:1: system version needs MAJOR.MINOR"},
      {"expect help 1514 popup\n", "s.zls:1: expect help: \"popup\" is not one of wm_help, contextmenu"},
      {"expect pages 113 eight\n", "s.zls:1: cannot read this \"expect\" statement"},
      {"select 1057 rows 1 two\n", "s.zls:1: cannot read this \"select\" statement"},
      {"current overlays\n", "s.zls:1: cannot read this \"current\" statement"},
      {"# only a comment\n\n", "s.zls: the file holds no statement"},
      {"expect text 1008 \"\xC3\x28\"\n", "s.zls:1: the line is not valid UTF-8"},
      {std::string("expect text 1008 \"a\0b\"\n", 23), "s.zls:1: the line holds a NUL byte"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFopen document properties\n", "s.zls:1: unknown statement"},
      {"click IDC_PIN_EDT\n", "s.zls:1: no control is named \"IDC_PIN_EDT\" (nearest: IDC_PIN_EDIT"},
      {"page IDC_PIN_EDIT\n", "s.zls:1: no dialog is named \"IDC_PIN_EDIT\""},
      {"expect pages IDD_JOB_OPTIONS IDD_COLOUR_PAGE\n",
       "s.zls:1: no dialog is named \"IDD_COLOUR_PAGE\" (nearest: IDD_COLOR_PAGE"},
      {"simulated printer trays 5\n", "s.zls:1: simulated printer trays takes 0 to 4, not \"5\""},
      {"simulated printer colour 1\n", "s.zls:1: the simulated printer has no key \"colour\""},
      {"simulated printer uri \"ipp://h/p\\nfault=read-fails\"\n", "s.zls:1: simulated printer uri takes"},
      {"install profile a.icc as ../b.icm\n", "s.zls:1: a profile is installed under a bare file name"},
      {"todo on wine press ok\n", "s.zls:1: todo on wine needs a quoted reason and the statement it marks"},
      {"todo on wine \"why\"\n", "s.zls:1: todo on wine needs a quoted reason"},
      {"todo on wine \"why\" fly away\n", "s.zls:1: unknown statement \"fly\""},
      {"todo on wine \"why\" skip on wine \"no\"\n", "s.zls:1: todo on wine marks a statement to play, not a skip"},
  };
  for (const Case& c : cases) {
    try {
      ParseScenario(c.text, "s.zls");
      // Records a failure and goes on, so one wrongly accepted script does not hide the cases
      // after it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScenarioSyntaxError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// Names of resources/resource_ids.h stand for their numbers where a statement takes a
// control, page, dialog or bitmap; a quoted text or a name of another kind is no name.
TEST(ScenarioScript, ReadsResourceNamesAsTheirNumbers) {
  const Scenario scenario = ParseScenario(
      "answer dialog IDD_JOB_PIN\n  type IDC_PIN_EDIT \"12\"\n  click IDOK\nend\nexpect pages IDD_JOB_OPTIONS 111\n"
      "expect control IDC_PAGE_LOGO shows bitmap IDB_PAGE_LOGO\nexpect text IDC_JOB_NAME_EDIT \"IDOK\"\n",
      "s.zls");
  ASSERT_EQ(scenario.statements.size(), 4u);
  // The dialog's name is replaced by its number while reading, so arguments look the same whether
  // the script used names or numbers.
  EXPECT_EQ(scenario.statements[0].arguments, (std::vector<std::string>{"202"}));
  // Only the control's place is looked up; the quoted "12" is the text to type and stays as
  // written.
  EXPECT_EQ(scenario.statements[0].dialogStatements[0].arguments, (std::vector<std::string>{"1008", "12"}));
  EXPECT_EQ(scenario.statements[0].dialogStatements[1].arguments, (std::vector<std::string>{"1"}));
  // Names and plain numbers may be mixed in one statement.
  EXPECT_EQ(scenario.statements[1].arguments, (std::vector<std::string>{"113", "111"}));
  EXPECT_EQ(scenario.statements[2].arguments, (std::vector<std::string>{"10001", "6052"}));
  // IDOK is a known name, read as 1 in the block above, but in quotes it is the expected text and
  // is not looked up.
  EXPECT_EQ(scenario.statements[3].arguments[1], "IDOK");
}

// Editors that write a byte-order mark first, and line endings of Windows, read as plain lines;
// "\r" inside a text is the carriage return.
TEST(ScenarioScript, ReadsAByteOrderMarkAndCarriageReturns) {
  const Scenario scenario =
      ParseScenario("\xEF\xBB\xBFopen document properties\r\nexpect text 1008 \"a\\r\\nb\"\r\n", "s.zls");
  ASSERT_EQ(scenario.statements.size(), 2u);
  // Holds only if both the mark at the start and the carriage return at the end of the line are
  // taken off; either left in place would spoil a word of the form.
  EXPECT_STREQ(scenario.statements[0].row->form, "open document properties");
  // The escapes within the quotes yield a real carriage return and line feed, while the line's own
  // carriage return does not reach the argument.
  EXPECT_EQ(scenario.statements[1].arguments, (std::vector<std::string>{"1008", "a\r\nb"}));
}

TEST(ScenarioScript, AMissingFileIsAnError) {
  // An unreadable path throws the same type as a faulty script, so a caller needs to catch only
  // one kind of error.
  EXPECT_THROW(ReadScenario("/nonexistent/scenario.zls"), ScenarioSyntaxError);
}

}  // namespace
}  // namespace zl::host
