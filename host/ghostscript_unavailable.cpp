/*
 * Answers every data file check with a HostError, ignoring the path.
 */
#include "ghostscript_check.h"
#include "host_error.h"

namespace zl::host {

std::string RunDataFileCheck(const std::filesystem::path&) {
  throw HostError("Ghostscript checks a data file only beside the Linux host");
}

}  // namespace zl::host
