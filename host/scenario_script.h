// Scenario files: a session with the plug-in written line by line as a user lives it, with
// what must hold after each step. The language is described in docs/scenarios.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenario_statements.h"

namespace zl::host {

struct Statement {
  const StatementRow* row = nullptr;  // the statement's form in the table
  int line = 0;
  std::string text;  // the line as written, without its indentation
  // The statement's variable parts, in order: numbers and words as written, quoted texts
  // without their quotes.
  std::vector<std::string> arguments;
  // An answer dialog block only: what the user does and what must hold inside the dialog.
  std::vector<Statement> dialogStatements;
  // Why the statement fails under Wine (`todo on wine "REASON" STATEMENT`); empty when it
  // is expected to hold everywhere.
  std::string todoOnWine;
};

struct Scenario {
  std::filesystem::path file;
  std::vector<Statement> statements;
};

// A line that is not a statement of the language, or a file that cannot be read.
class ScenarioSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the statement has this form of the table ("answer dialog PAGE").
bool HasForm(const Statement& statement, const char* form);

// Reads a scenario; name is what errors call the file ("FILE:LINE: …").
Scenario ParseScenario(const std::string& text, const std::filesystem::path& name);
Scenario ReadScenario(const std::filesystem::path& file);

}  // namespace zl::host
