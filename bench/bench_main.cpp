// The main of the benchmarks that open the driver's sessions: the benchmarks, then the
// sessions ended before the process exits (see EndSessions).
#include <benchmark/benchmark.h>

#include "bench_driver.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zl::bench::EndSessions();
  return 0;
}
