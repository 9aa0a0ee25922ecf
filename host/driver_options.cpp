/*
 * Settles which PPD describes a printer and which installable options it has, leaving the
 * printer's stored options equal to those returned.
 */
#include "driver_options.h"

#include "installed_choices.h"
#include "ppd/ppd_reader.h"

namespace zl::host {

std::optional<PpdModel> ReadRequestedPpd(const PrinterSetupRequest& request) {
  if (!request.dataFile) return std::nullopt;
  return ReadPpd(*request.dataFile);
}

DriverOptions LoadDriverOptions(const InstalledPrinter& printer, std::optional<PpdModel> model,
                                std::string_view assignments) {
  // A model read earlier is moved in, so the file is not parsed twice.
  DriverOptions options{model ? std::move(*model) : ReadPpd(printer.DataFile()), {}};
  options.installed = ResolveInstalledOptions(options.model, LoadInstalledOptions(printer.Handle()), assignments);
  SaveInstalledOptions(printer.Handle(), options.installed);
  return options;
}

}  // namespace zl::host
