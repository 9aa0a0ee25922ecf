// The Windows build of the host reads no PPD files: it has no libcups.
#include "host_error.h"
#include "scan_command.h"

namespace zl::host {

int ScanCommand(const Options&, PrinterSetupRequest, std::ostream&) {
  throw HostError("scan is not available in the Windows build of zlhost (it reads PPD files with libcups); "
                  "run it in the Linux build");
}

}  // namespace zl::host
