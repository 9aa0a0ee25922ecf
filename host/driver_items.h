// The option items the PostScript driver builds from a PPD file, for the document
// properties and for the printer properties.
#pragma once

#include "installed_options.h"
#include "option_items.h"
#include "ppd/ppd_model.h"

namespace zl::host {

// USERDATA item ids. The driver's own generic items have fixed ids; the PPD's features
// are numbered from kFirstFeatureItemId so that none can take a fixed id.
inline constexpr ULONG_PTR kPostScriptOutputItemId = 25;
inline constexpr ULONG_PTR kString423ItemId = 26;
inline constexpr ULONG_PTR kFirstFeatureItemId = 1000;

// String identifiers the driver names two of its items by.
inline constexpr ULONG_PTR kString423 = 423;
inline constexpr ULONG_PTR kInstallableOptionsString = 64798;

OptionItems BuildDocumentItems(const PpdModel& model);

// The installable options, each selected as the printer's state says.
OptionItems BuildPrinterItems(const PpdModel& model, const InstalledOptions& installed);

// The installable options the printer-properties items select, as OK or Apply keeps them.
InstalledOptions InstalledFromPrinterItems(const PpdModel& model, const OptionItems& items);

}  // namespace zl::host
