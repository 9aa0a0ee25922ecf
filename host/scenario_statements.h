// The scenario language's statements in one table. Each topic gives its rows: a statement's
// form, where it may stand, what plays it and one line of documentation. The parser reads
// the forms and places, the runner plays the rows, and `zlhost run --statements` prints
// them as docs/scenarios.md lists them.
#pragma once

#include <string>
#include <vector>

namespace zl::host {

class ScenarioRun;
struct Statement;

// Where a statement may stand: outside dialog blocks, inside them, or in both.
enum class Place { kTopLevel, kDialog, kBoth };

struct StatementRow {
  // Words in lower case are written as they stand; a word of alternatives (use|full) takes
  // one of them. Words in capitals are what varies: ID a control and PAGE a dialog (by
  // number or resource name), BITMAP and ICON likewise; N, M, INDEX, START, END, BYTES, ROW
  // and SEL whole numbers; any other ("TEXT", FILE, NAME …) a word or a quoted text. A
  // trailing "…" repeats the last one: numbers and pages once or more, words none or more.
  const char* form;
  Place place;
  void (*play)(ScenarioRun& run, const Statement& statement);
  const char* documentation;
  // Checks the arguments further as the file is read; throws std::invalid_argument.
  void (*check)(const std::vector<std::string>& arguments) = nullptr;
};

// The forms the parser and the runner treat apart: a block of dialog steps to "end", and a
// file not played under Wine.
inline constexpr const char* kAnswerDialogForm = "answer dialog PAGE";
inline constexpr const char* kAnswerMessageBoxForm = "answer message box ok|cancel|yes|no";
inline constexpr const char* kSkipOnWineForm = "skip on wine \"REASON\"";

struct StatementTopic {
  const char* title;
  std::vector<StatementRow> rows;
};

// The topics in the order of docs/scenarios.md.
StatementTopic PrinterSetupStatements();
StatementTopic SystemStatements();
StatementTopic NetworkPrinterStatements();
StatementTopic PrinterEventStatements();
StatementTopic UserActionStatements();
StatementTopic DriverFileStatements();
StatementTopic ExpectationStatements();
StatementTopic WineStatements();

const std::vector<StatementTopic>& StatementTopics();

// The table as docs/scenarios.md lists it: per topic its title, then a row per statement
// "| `FORM` | DOCUMENTATION |".
std::string StatementReference();

}  // namespace zl::host
