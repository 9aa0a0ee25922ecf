/*
 * Joins the topics' rows into one table, built on first use, and renders that same table as
 * Markdown, so the printed reference lists exactly the rows the table holds.
 */
#include "scenario_statements.h"

namespace zl::host {

const std::vector<StatementTopic>& StatementTopics() {
  // Built once and not changed afterwards, so a pointer to a row stays valid until the program
  // ends.
  static const std::vector<StatementTopic> topics = {
      PrinterSetupStatements(), SystemStatements(),     NetworkPrinterStatements(), PrinterEventStatements(),
      UserActionStatements(),   DriverFileStatements(), ExpectationStatements(),    WineStatements(),
  };
  return topics;
}

namespace {

// A table cell of Markdown, where a bar would end the cell.
std::string Cell(const char* text) {
  std::string cell;
  // ok|cancel comes out as ok\|cancel; other characters pass unchanged.
  for (const char* c = text; *c != 0; ++c) cell += *c == '|' ? std::string("\\|") : std::string(1, *c);
  return cell;
}

}  // namespace

std::string StatementReference() {
  std::string text;
  for (const StatementTopic& topic : StatementTopics()) {
    text += std::string("## ") + topic.title + "\n";
    for (const StatementRow& row : topic.rows)
      text += "| `" + Cell(row.form) + "` | " + Cell(row.documentation) + " |\n";
  }
  return text;
}

}  // namespace zl::host
