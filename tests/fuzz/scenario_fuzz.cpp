// The scenario parser on any text: it answers a scenario or a ScenarioSyntaxError naming
// the file and line, and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "scenario_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const zl::host::Scenario scenario = zl::host::ParseScenario(text, "fuzz.zls");
    for (const zl::host::Statement& statement : scenario.statements)
      zl::fuzz::Require(statement.line >= 1, "every statement has its line");
  } catch (const zl::host::ScenarioSyntaxError& error) {
    zl::fuzz::Require(std::string(error.what()).rfind("fuzz.zls:", 0) == 0, "a syntax error names the file");
  }
  return 0;
}
