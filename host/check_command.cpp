/*
 * Prints what the check of a driver folder found as file:line: message and turns it into an exit
 * status, 0 for no finding and 1 otherwise.
 */
#include "check_command.h"

#include "folder_check.h"
#include "host_error.h"

namespace zl::host {

int CheckCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  const auto driver = options.Value("--driver");
  if (!driver) throw HostError("check needs --driver DIR, the driver folder to check");
  const std::vector<Finding> findings = CheckDriverFolder(*driver);
  for (const Finding& finding : findings) {
    out << finding.file.string();
    if (finding.line > 0) out << ":" << finding.line;
    out << ": " << finding.message << "\n";
  }
  return findings.empty() ? 0 : 1;
}

}  // namespace zl::host
