// The Windows build runs no scenarios: they play the headless toolkit of the Linux build.
#include "host_error.h"
#include "scenario_runner.h"

namespace zl::host {

int RunScenarios(const Options&, std::ostream&) {
  throw HostError("run is not available in the Windows build of zlhost");
}

}  // namespace zl::host
