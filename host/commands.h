// The host's commands. Each answers the process's exit code and writes its report to out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zl::host {

int RunCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zl::host
