#include "scan_command.h"

#include "common/utf8.h"
#include "common_ui_build.h"
#include "driver_items.h"
#include "driver_session.h"
#include "host_error.h"
#include "scan_report.h"

namespace zl::host {

int ScanCommand(const Options& options, PrinterSetupRequest request, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  if (options.Has("--driver") && options.Has("--ppd")) throw HostError("--driver and --ppd cannot be combined");
  if (auto ppd = options.Value("--ppd")) request.dataFile = *ppd;
  // The items come from the PPD installed now, even into a store that has the printer.
  request.installDriver = true;
  DriverSessionRequest sessionRequest{request, FromUtf8(options.Value("--plugin").value_or("")), true,
                                      options.Value("--installed").value_or(""), false};
  DriverSession driver(sessionRequest);

  OptionItems items = BuildDocumentItems(driver.Options().model);
  driver.Plugin().Services().UseItems(&items);
  CommonUiBuild build(driver.Plugin(), OEMCUIP_DOCPROP, driver.Handle(), driver.Printer().PrinterName(), items,
                      driver.Devmode().data());
  if (!build.Succeeded()) throw HostError(build.Failure());

  const ScanResult scan = ReadScan(driver.Plugin().Plugin(), build.Parameters(), items);
  out << (options.Has("--json") ? ScanAsJson(scan) : DescribeScan(scan));
  return 0;
}

}  // namespace zl::host
