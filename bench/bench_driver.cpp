#include "bench_driver.h"

#include <fstream>
#include <map>
#include <memory>

#include "user_session.h"

namespace zl::bench {
namespace {

host::DriverSessionRequest SessionRequest() {
  host::DriverSessionRequest request;
  request.printer.installDriver = true;
  request.readOptions = true;
  // The support library beside the plug-in, as a user's installation has it: its page is
  // the sheet's fourth.
  request.printer.supportLibrary = host::DefaultSupportLibrary();
  return request;
}

std::unique_ptr<host::DriverSession>& Sample() {
  static std::unique_ptr<host::DriverSession> session;
  return session;
}

std::map<std::string, std::unique_ptr<host::DriverSession>>& ByPpd() {
  static std::map<std::string, std::unique_ptr<host::DriverSession>> sessions;
  return sessions;
}

}  // namespace

host::DriverSession& SampleSession() {
  if (!Sample()) Sample() = std::make_unique<host::DriverSession>(SessionRequest());
  return *Sample();
}

void EndSessions() {
  ByPpd().clear();  // they keep their PPDs in the sample's printer store
  Sample().reset();
}

host::DriverSession& SessionWithPpd(const std::string& ppdText) {
  auto& sessions = ByPpd();
  std::unique_ptr<host::DriverSession>& session = sessions[ppdText];
  if (!session) {
    // Beside the sample's installed files, in the printer store that goes with the process.
    const std::filesystem::path file =
        SampleSession().Printer().DataFile().parent_path() / ("items" + std::to_string(sessions.size()) + ".ppd");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << ppdText;
    host::DriverSessionRequest request = SessionRequest();
    request.printer.dataFile = file;
    session = std::make_unique<host::DriverSession>(request);
  }
  return *session;
}

}  // namespace zl::bench
