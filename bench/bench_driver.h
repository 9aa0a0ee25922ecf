// Driver sessions as the benchmarks meet them: the sample driver (or the sample with a PPD
// of the benchmark's making) installed once into a temporary printer store, with the
// plug-in loaded once through DllGetClassObject, as the driver holds it.
#pragma once

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace zl::bench {

// The sample driver's session, made on first use; a failure throws the host's error.
host::DriverSession& SampleSession();

// A session of the sample driver whose PPD is ppdText, made on first use per text.
host::DriverSession& SessionWithPpd(const std::string& ppdText);

}  // namespace zl::bench
