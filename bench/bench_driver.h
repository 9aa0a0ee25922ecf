// Driver sessions as the benchmarks meet them: the sample driver (or the sample with a PPD
// of the benchmark's making) installed once with the support library beside the plug-in into
// a temporary printer store, with the plug-in loaded once through DllGetClassObject, as the
// driver holds it.
#pragma once

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace zl::bench {

// The sample driver's session, made on first use; a failure throws the host's error.
host::DriverSession& SampleSession();

// A session of the sample driver whose PPD is ppdText, made on first use per text.
host::DriverSession& SessionWithPpd(const std::string& ppdText);

// Ends every session made so far. A benchmark's main calls it before returning: the
// plug-in's objects are released while the plug-in's process-wide state still stands, which
// static destructors at exit would have destroyed first.
void EndSessions();

}  // namespace zl::bench
