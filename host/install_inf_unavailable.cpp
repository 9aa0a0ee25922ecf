// The Linux build of the host reads no INF files: the system's setup functions are Windows'.
#include "host_error.h"
#include "install_inf_command.h"

namespace zl::host {

int InstallInfCommand(const Options&, std::ostream&) {
  throw HostError(
      "install-inf is not available in the Linux build of zlhost (it reads the INF through the "
      "system's setup functions); run zlhost.exe under Wine or on Windows");
}

}  // namespace zl::host
