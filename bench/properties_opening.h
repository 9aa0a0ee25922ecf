// One opening of the document properties as the driver does it, for the benchmarks that
// time it and the program that counts its instructions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "driver_session.h"

namespace zl::bench {

struct OpeningSize {
  std::size_t items = 0;
  int pages = 0;
};

// Makes the driver's items, calls CommonUIProp twice, runs the sheet method's INIT, visits
// every page the plug-in added (so that each is made and initialised) and closes the sheet
// with Cancel, starting from the document settings in defaults.
OpeningSize OpenDocumentProperties(host::DriverSession& driver, const std::vector<unsigned char>& defaults);

// The sample's PPD with extra three-choice features, enough for the driver to make
// wantedItems items (never fewer features than the sample has).
std::string PpdWithItems(std::size_t wantedItems);

}  // namespace zl::bench
