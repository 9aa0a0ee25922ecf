// The Windows build of the host shows the real dialogs instead: it has no headless toolkit.
#include "compare_command.h"
#include "host_error.h"

namespace zl::host {

int CompareCommand(const Options&, const DriverSessionRequest&, std::ostream&) {
  throw HostError(
      "compare is not available in the Windows build of zlhost (it reads the pages of the headless "
      "toolkit); run it in the Linux build");
}

}  // namespace zl::host
