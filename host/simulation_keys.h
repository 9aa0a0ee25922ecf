// The keys of the simulated networked printer and the values each takes, as the
// network-extension stand-in reads them from its simulation file.
#pragma once

#include <string>

namespace zl::host {

// Throws a HostError naming the key or the value when the stand-in would not understand
// it (an unknown key, a number out of its range, an unknown fault).
void CheckSimulationKey(const std::string& key, const std::string& value);

}  // namespace zl::host
