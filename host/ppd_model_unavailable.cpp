// The Windows build reads PPD models; it cannot write them: that needs libcups' reader.
#include "host_error.h"
#include "ppd_model_command.h"

namespace zl::host {

int PpdModelCommand(const Options&, std::ostream&) {
  throw HostError(
      "ppd-model is not available in the Windows build of zlhost (it reads PPD files with libcups); "
      "run it in the Linux build");
}

}  // namespace zl::host
