// The scenario statements of printer events and the driver files' security: the events the
// spooler sends the plug-in, printer data set beforehand, a file's attributes, owner and
// access entries (as the printer store's security record keeps them) and the process's
// take-ownership privilege. Each failure throws a HostError.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "driver_session.h"

namespace zl::host {

class EventStatements {
 public:
  explicit EventStatements(std::ostream& out) : out_(out) {}

  // "initialize", "add-connection", "delete-connection" or "delete".
  void SendPrinterEvent(DriverSession& driver, const std::string& event);
  void ExpectEventAnswer(const std::string& answer);

  // A printer-data value: "dword" with a number, or "text".
  static void SetPrinterData(HANDLE printer, const std::string& name, const std::string& type,
                             const std::string& value);

  // Attributes "readonly+hidden", an owner account, access entries "Users:read+write,…".
  static void SetFileSecurity(const std::filesystem::path& file, const std::string& what, const std::string& value);
  void ExpectFileSecurity(const std::filesystem::path& file, const std::string& what, const std::string& value);

  // "held" (disabled), "enabled" or "missing".
  static void SetTakeOwnershipPrivilege(const std::string& state);
  void ExpectTakeOwnershipPrivilege(const std::string& state);

  // The process runs as an administrator (the default) or as an ordinary user, whom the
  // INI writer refuses a file that no access entry lets Users write.
  static void RunAsAdministrator(bool administrator);
  static bool RunsAsAdministrator();

 private:
  std::ostream& out_;
  std::string lastAnswer_;
};

}  // namespace zl::host
