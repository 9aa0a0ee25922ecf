// The scenario statements of one topic: the system and the user (at any time; they count from the next step or
// opening).

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {
namespace {

// MAJOR.MINOR, each of one to four digits.
void CheckSystemVersion(const std::vector<std::string>& arguments) {
  const std::string& version = arguments[0];
  const std::size_t dot = version.find('.');
  const auto digits = [](const std::string& part) {
    return !part.empty() && part.size() <= 4 &&
           std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  if (dot == std::string::npos || !digits(version.substr(0, dot)) || !digits(version.substr(dot + 1)))
    throw std::invalid_argument("system version needs MAJOR.MINOR, not \"" + version + "\"");
}

}  // namespace

StatementTopic SystemStatements() {
  return {"The system and the user (at any time; they count from the next step or opening)",
          {
              {"system version MAJOR.MINOR", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 run.SystemVersion(a[0]);
               },
               "the operating-system version the plug-in reads (default 10.0)", CheckSystemVersion},
              {"user without permission", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) { run.sheetFlags_ |= DM_NOPERMISSION; },
               "the following openings pass `DM_NOPERMISSION` in the sheet's flags: a user without the right to change "
               "the settings"},
          }};
}

}  // namespace zl::host
