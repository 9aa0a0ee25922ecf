// Runs a CRD/CSA data file under Ghostscript (-dSAFER) and answers what the check printed:
// the resources it could use ("csa", "crd", "csa crd"), or the fault it met. Ghostscript runs
// beside the Linux host only; the Windows host throws a HostError.
#pragma once

#include <filesystem>
#include <string>

namespace zl::host {

std::string RunDataFileCheck(const std::filesystem::path& file);

}  // namespace zl::host
