// zlhost compare: the document pages of one driver and plug-in beside those of another
// driver folder or another build of the plug-in, page by page: the pages and controls that
// appeared or went, the controls that moved and those whose state changed.
#pragma once

#include <ostream>

#include "driver_session.h"
#include "options.h"

namespace zl::host {

// zlhost compare [--driver DIR] [--plugin PATH] (--other-driver DIR | --other-plugin PATH)
int CompareCommand(const Options& options, const DriverSessionRequest& request, std::ostream& out);

}  // namespace zl::host
