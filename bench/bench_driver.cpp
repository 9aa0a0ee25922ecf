/*
 * Each session lives in a function-local static, built on first use and kept until the process
 * ends, so callers share one object and its state. SessionWithPpd takes its folder from the sample
 * session, which is therefore made first.
 */
#include "bench_driver.h"

#include <fstream>
#include <map>
#include <memory>

namespace zl::bench {
namespace {

host::DriverSessionRequest SessionRequest() {
  host::DriverSessionRequest request;
  request.printer.installDriver = true;
  request.readOptions = true;
  return request;
}

}  // namespace

host::DriverSession& SampleSession() {
  static host::DriverSession session(SessionRequest());
  return session;
}

host::DriverSession& SessionWithPpd(const std::string& ppdText) {
  static std::map<std::string, std::unique_ptr<host::DriverSession>> sessions;
  // operator[] adds the empty entry before the file is named, so size() already counts it: the
  // first text goes to items1.ppd.
  std::unique_ptr<host::DriverSession>& session = sessions[ppdText];
  if (!session) {
    // Beside the sample's installed files, in the printer store that goes with the process.
    const std::filesystem::path file = SampleSession().Printer().DataFile().parent_path() / ("items" + std::to_string(sessions.size()) + ".ppd");
    // The temporary stream closes at the end of this statement, so the PPD is written out before
    // the session opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << ppdText;
    host::DriverSessionRequest request = SessionRequest();
    request.printer.dataFile = file;
    session = std::make_unique<host::DriverSession>(request);
  }
  return *session;
}

}  // namespace zl::bench
