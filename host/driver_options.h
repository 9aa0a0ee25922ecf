// What the driver's user interface reads about a printer before it builds its items: the
// PPD, and the printer's installable options resolved against it.
#pragma once

#include <optional>
#include <string_view>

#include "driver_install.h"
#include "installed_options.h"
#include "ppd/ppd_model.h"

namespace zl::host {

struct DriverOptions {
  PpdModel model;
  InstalledOptions installed;
};

// The PPD a request puts in place of the driver's own; nothing when it names none.
std::optional<PpdModel> ReadRequestedPpd(const PrinterSetupRequest& request);

// The installed driver's PPD (model when it was read already) and the printer's installable
// options: the stored ones with the assignments on top ("KEYWORD=CHOICE,…"), stored again.
DriverOptions LoadDriverOptions(const InstalledPrinter& printer, std::optional<PpdModel> model,
                                std::string_view assignments);

}  // namespace zl::host
