/*
 * Prints a report on one driver and its plug-in, line by line, from a single DriverSession: the
 * printer and driver names, the driver's files, the document pages, then the plug-in's own
 * answers. The plug-in is asked through IPrintOemUI, and an answer other than S_OK ends the
 * command with a HostError, after the lines already written. The helpers above the command return
 * text for one line and report their own failures inside it.
 */
#include "info_command.h"

#include <cstdio>
#include <cstring>

#include "common/utf8.h"
#include "driver_summary.h"
#include "host_error.h"
#include "install/installation.h"
#include "platform/platform.h"
#include "properties_session.h"
#include "user_session.h"

namespace zl::host {
namespace {

// The pages the document properties show, from opening them as a user does. The Linux
// build opens them headless; the Windows build would open the system's own sheet, so it
// leaves them to zlhost.exe run.
std::string DocumentPages(DriverSession& driver) {
  if (!HasPrinterStore()) return "shown by zlhost run";
  PropertiesSession sheet(driver, PropertiesKind::kDocument);
  // A plug-in that failed does not end the report: the reason becomes the text of this line.
  if (!sheet.PluginFailure().empty()) return "the driver's own only (" + sheet.PluginFailure() + ")";
  std::string pages;
  for (const AddedPage& page : sheet.Pages())
    pages += (pages.empty() ? "" : ", ") + std::to_string(page.templateId) + " \"" +
             ToUtf8(sheet.Sheet().PageTitle(page.index)) + "\"";
  // Leaves the sheet by Cancel, not OK, once the titles have been read, as the report is not meant
  // to accept any settings.
  sheet.PressCancel();
  return pages;
}

// Where the profile the plug-in names comes from: the system's colour directory, not the
// driver's folder.
std::string ProfileOrigin(const WCHAR* profile) {
  WCHAR directory[260] = {};
  // The size is passed in bytes, not characters: 520 for the 260 two-byte characters.
  DWORD size = sizeof directory;
  if (!Colour().ColorDirectory(directory, &size)) return "; the system's colour directory cannot be found";
  const WString path = WString(directory) + u"/" + profile;
  // Tests only that the path has attributes. The file is not opened or checked as a profile.
  const bool present = Files().GetAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  return std::string("; the plug-in names it for every driver, a file of the system's colour directory, ") +
         (present ? "where it is" : "where it is not, so the system uses no device profile of this driver");
}

}  // namespace

int InfoCommand(const Options& options, DriverSessionRequest request, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  // Must come before the session is made, which is built from the request as it stands then.
  if (HasPrinterStore()) request = UserSessionRequest(request);
  DriverSession driver(request);
  PluginSession& session = driver.Plugin();
  IPrintOemUI& plugin = session.Plugin();

  const std::string driverName = ToUtf8(driver.Printer().DriverName());
  out << "printer: " << ToUtf8(driver.Printer().PrinterName()) << "\n";
  out << "driver: " << driverName << "\n";
  for (const std::string& line : SummariseDriverFiles(driver.Handle(), driverName)) out << line << "\n";
  out << "document pages: " << DocumentPages(driver) << "\n";
  out << "plug-in: " << ToUtf8(session.Path()) << "\n";

  DWORD needed = 0;
  // Four characters with no terminating null, so the text is printed below with an explicit length
  // of 4.
  char signature[4] = {};
  HRESULT result = plugin.GetInfo(OEMGI_GETSIGNATURE, signature, sizeof signature, &needed);
  if (result != S_OK) throw HostError("GetInfo signature failed: " + ResultName(result));
  DWORD signatureValue = 0;
  // Copies the bytes in memory order. On a little-endian machine "ABCD" is therefore printed as
  // 0x44434241.
  std::memcpy(&signatureValue, signature, 4);
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", signatureValue);
  out << "signature: \"" << std::string(signature, 4) << "\" (" << hex << ")\n";

  DWORD version = 0;
  result = plugin.GetInfo(OEMGI_GETVERSION, &version, sizeof version, &needed);
  if (result != S_OK) throw HostError("GetInfo version failed: " + ResultName(result));
  out << "version: " << version << "\n";

  WCHAR profile[32] = {};
  // Goes in as the buffer's capacity in bytes and comes back as the size the plug-in answered,
  // which the report prints.
  ULONG profileSize = sizeof profile;
  FLONG profileFlags = 0;
  result = plugin.QueryColorProfile(driver.Handle(), nullptr, nullptr, nullptr, QCP_DEVICEPROFILE, profile,
                                    &profileSize, &profileFlags);
  if (result != S_OK) throw HostError("QueryColorProfile failed: " + ResultName(result));
  out << "colour profile: " << ToUtf8(profile) << " (" << (profileFlags == QCP_PROFILEDISK ? "on disk" : "in memory")
      << ", " << profileSize << " bytes answered" << ProfileOrigin(profile) << ")\n";
  out << "can unload while the object lives: " << ResultName(session.CanUnloadNow()()) << "\n";
  return 0;
}

}  // namespace zl::host
