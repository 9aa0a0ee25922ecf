#include "scenario_runner.h"

#include <iostream>

#include "replaced_file.h"
#include "scenario_report.h"
#include "scenario_run.h"

namespace zl::host {
namespace {

// The values 0, 1 and 2 are also the places in RunScenarios' counts array, so a further outcome
// needs a further place there.
enum class Outcome { kPassed, kFailed, kSkipped };

// Why the scenario cannot play on this platform; none when it plays.
std::optional<std::string> SkipReason(const Scenario& scenario, const std::string& platform) {
  if (platform.rfind("wine", 0) != 0) return std::nullopt;
  for (const Statement& statement : scenario.statements)
    if (HasForm(statement, kSkipOnWineForm)) return statement.arguments[0];
  return std::nullopt;
}

// The failure goes to the step it names (the latest with its line), else to a step of its own.
void RecordFailure(std::vector<StepRecord>& steps, int line, const std::string& message) {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    if (step->line == line) {
      step->failure = message;
      return;
    }
  steps.push_back({line, "", false, {}, {}, message, {}});
}

// Plays one scenario: passed when every step was done and every expectation held. The
// record keeps each step with what it caused, for a report.
Outcome Play(const Scenario& scenario, const DriverSessionRequest& request, const std::string& platform,
             std::ostream& out, std::ostream& errors, ScenarioObserver& observer, ScenarioRecord& record) {
  record.file = scenario.file;
  out << "== " << scenario.file.string() << "\n";
  if (const std::optional<std::string> reason = SkipReason(scenario, platform)) {
    out << "skipped on " << platform << ": " << *reason << "\n";
    record.outcome = "skipped";
    record.skipReason = "skipped on " + platform + ": " + *reason;
    return Outcome::kSkipped;
  }
  EventStatements::SetTakeOwnershipPrivilege("held");
  EventStatements::RunAsAdministrator(true);
  int line = 0;
  std::unique_ptr<ScenarioRun> run;
  const auto fail = [&](int failedLine, const std::string& message) {
    errors << "zlhost: " << scenario.file.string() << ":" << failedLine << ": " << message << "\n";
    if (run) record.steps = run->Steps();
    RecordFailure(record.steps, failedLine, message);
    record.outcome = "failed";
    return Outcome::kFailed;
  };
  try {
    run = std::make_unique<ScenarioRun>(scenario, request, out, observer);
    for (const Statement& statement : scenario.statements) {
      line = statement.line;
      run->Play(statement);
    }
    line = scenario.statements.empty() ? 0 : scenario.statements.back().line;
    run->Finish();
  } catch (const StepFailure& failure) {
    return fail(failure.line != 0 ? failure.line : line, failure.message);
  } catch (const std::exception& error) {
    return fail(line, error.what());
  }
  // A statement marked todo that holds under Wine now is reported, so that its mark goes.
  for (const int todo : run->PassingTodos()) fail(todo, "holds under Wine now; remove its todo on wine");
  if (!run->PassingTodos().empty()) return Outcome::kFailed;
  record.steps = run->Steps();
  record.outcome = "passed";
  out << "passed\n";
  return Outcome::kPassed;
}

}  // namespace

int RunScenarios(const Options& options, std::ostream& out) {
  if (options.Has("--statements")) {
    out << StatementReference();
    return 0;
  }
  if (options.Words().size() < 2) throw HostError("run needs at least one scenario file");
  std::vector<Scenario> scenarios;
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    try {
      scenarios.push_back(ReadScenario(options.Words()[i]));
    } catch (const ScenarioSyntaxError& error) {
      throw HostError(error.what());
    }
  }
  // Each file plays with a driver session, and so a plug-in, of its own.
  DriverSessionRequest request;
  if (auto store = options.Value("--store")) request.printer.store = *store;
  if (auto printer = options.Value("--printer")) request.printer.printerName = *printer;
  request.pluginPath = FromUtf8(options.Value("--plugin").value_or(""));
  const std::string platform = HostPlatform();
  std::optional<ScenarioReport> report;
  const std::optional<std::string> beside = options.Value("--report-beside");
  if (auto folder = options.Value("--report"))
    report.emplace(Utf8Path(*folder), beside ? std::optional(Utf8Path(*beside)) : std::nullopt);
  else if (beside)
    throw HostError("--report-beside needs --report");
  ScenarioObserver nobody;
  ScenarioObserver& observer = report ? *report : nobody;
  std::size_t counts[3] = {};
  std::vector<ScenarioRecord> records(scenarios.size());  // what a report is written from
  for (std::size_t i = 0; i < scenarios.size(); ++i)
    ++counts[static_cast<int>(Play(scenarios[i], request, platform, out, std::cerr, observer, records[i]))];
  const std::size_t failed = counts[static_cast<int>(Outcome::kFailed)];
  out << "scenarios on " << platform << ": " << scenarios.size() << ", passed "
      << counts[static_cast<int>(Outcome::kPassed)] << ", failed " << failed << ", skipped "
      << counts[static_cast<int>(Outcome::kSkipped)] << "\n";
  if (report) out << "report: " << PathText(report->Write(platform, records)) << "\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace zl::host
