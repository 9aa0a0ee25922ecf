// The Windows build of the host reads no PPD files: it has no libcups.
#include "driver_options.h"
#include "host_error.h"

namespace zl::host {

[[noreturn]] static void Unavailable() {
  throw HostError("reading PPD files is not available in the Windows build of zlhost (it needs libcups); "
                  "use the Linux build");
}

std::optional<PpdModel> ReadRequestedPpd(const PrinterSetupRequest&) { Unavailable(); }

DriverOptions LoadDriverOptions(const InstalledPrinter&, std::optional<PpdModel>, std::string_view) { Unavailable(); }

}  // namespace zl::host
