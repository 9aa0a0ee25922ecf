// Counts, under callgrind, the instructions of one opening of the document properties (as
// properties_bench opens them: every page visited, then Cancel) for the sample driver or
// for a PPD that makes the given number of driver items. Collection is on for that opening
// only, after one opening that does what a process does once (loading the support library,
// reading the resources). bench/properties_instructions.sh runs it and reads the counts.
// Usage: properties_instructions [ITEMS]   (no ITEMS: the sample driver as it is)
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench_driver.h"
#include "properties_opening.h"

namespace {

int CountOneOpening(int argc, char** argv) {
  using namespace zl::bench;
  try {
    const std::size_t wanted = argc > 1 ? std::stoul(argv[1]) : 0;
    zl::host::DriverSession& driver = wanted == 0 ? SampleSession() : SessionWithPpd(PpdWithItems(wanted));
    const std::vector<unsigned char> defaults = driver.Devmode();
    OpenDocumentProperties(driver, defaults);
    CALLGRIND_TOGGLE_COLLECT;
    const OpeningSize size = OpenDocumentProperties(driver, defaults);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("items %zu pages %d\n", size.items, size.pages);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "properties_instructions: %s\n", error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int status = CountOneOpening(argc, argv);
  zl::bench::EndSessions();
  return status;
}
