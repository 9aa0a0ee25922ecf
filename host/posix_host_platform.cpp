#include "host_platform.h"

namespace zl::host {

std::string HostPlatform() { return "linux"; }

void ForgetPrinter(const std::string&) {}

std::filesystem::path WindowsFolder(const std::filesystem::path& store) { return store / "windows"; }

}  // namespace zl::host
