/*
 * Answers the host's platform questions for the Linux build: it names the platform, keeps the
 * Windows folder inside the given store, and refuses an unsupported code page with a HostError.
 */
#include "host_platform.h"

#include <cstdlib>

#include "host_error.h"
#include "posix/ansi_code_page.h"

namespace zl::host {

std::string HostPlatform() { return "linux"; }

void ForgetPrinter(const std::string&) {}

std::filesystem::path WindowsFolder(const std::filesystem::path& store) { return store / "windows"; }

void CheckPlatformSettings() {
  if (posix::ConfiguredAnsiCodePage()) return;
  throw HostError(std::string(posix::kAnsiCodePageVariable) + " names code page \"" +
                  std::getenv(posix::kAnsiCodePageVariable) + "\"; the stand-ins run as 936 or 1252");
}

}  // namespace zl::host
