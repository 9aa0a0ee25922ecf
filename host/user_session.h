// A driver session as a user of the driver meets it: the driver installed now with its PPD
// read, and the workbench's own stand-ins for the printer family's libraries installed
// beside the driver's files wherever its capability file names them.
#pragma once

#include <filesystem>
#include <optional>

#include "driver_session.h"

namespace zl::host {

DriverSessionRequest UserSessionRequest(DriverSessionRequest request);

// The support resource library beside the plug-in, when this build has one.
std::optional<std::filesystem::path> DefaultSupportLibrary();

}  // namespace zl::host
