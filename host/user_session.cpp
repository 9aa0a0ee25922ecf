#include "user_session.h"

#include "common/utf8.h"
#include "printer_statements.h"

namespace zl::host {
namespace fs = std::filesystem;

DriverSessionRequest UserSessionRequest(DriverSessionRequest request) {
  request.readOptions = true;
  request.printer.installDriver = true;
  request.printer.supportLibrary = DefaultSupportLibrary();
  request.printer.networkLibrary = DefaultNetworkLibrary();
  return request;
}

std::optional<fs::path> DefaultSupportLibrary() {
  const fs::path beside = fs::path(ToUtf8(DefaultPluginPath())).parent_path() / LibraryFileName("zlsupport");
  if (fs::exists(beside)) return beside;
  return std::nullopt;
}

}  // namespace zl::host
