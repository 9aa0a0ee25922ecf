// What the plug-in finds in the files of an installed driver, as the spooler lists them:
// the model section, the configuration INI, the colour-settings file and the libraries.
// One line each, for zlhost info.
#pragma once

#include <string>
#include <vector>

#include "interface/win_types.h"

namespace zl::host {

// Lines "name: what" for the driver of the printer (its name is the model name).
std::vector<std::string> SummariseDriverFiles(HANDLE printer, const std::string& modelName);

}  // namespace zl::host
