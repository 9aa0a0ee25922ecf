// The Windows build of the stand-in answers from the simulation file only.
#include "network_printer.h"

namespace zl::netext {

SimulatedPrinter AnsweringPrinter(const SimulatedPrinter& simulated, const std::string&) { return simulated; }

}  // namespace zl::netext
