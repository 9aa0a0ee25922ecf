/*
 * Names the platform "linux"; forgetting a printer does nothing here.
 */
#include "host_platform.h"

namespace zl::host {

std::string HostPlatform() { return "linux"; }

void ForgetPrinter(const std::string&) {}

}  // namespace zl::host
