// The printer that answers the library's calls: the simulated one, or, when the simulation
// names a printer URI, a real printer on the network asked for its equipment over IPP
// (Linux build; the Windows build answers from the simulation only).
#pragma once

#include "simulation.h"

namespace zl::netext {

// The simulated printer with what the printer at its URI reports: input trays from
// "media-source-supported" (or "printer-input-tray"), the duplex unit from
// "sides-supported", the finisher and the punch from "finishings-supported", the hard disk
// from "job-password-supported" (held jobs need storage); the memory stays the
// simulation's, as IPP reports none. A printer that cannot be reached
// or has not answered in full within 3 seconds is not capable. The answer is kept in
// answerFile for a minute, so the calls that follow it do not ask again.
SimulatedPrinter AnsweringPrinter(const SimulatedPrinter& simulated, const std::string& answerFile);

}  // namespace zl::netext
