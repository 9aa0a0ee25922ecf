// One driver session, as the driver's user-interface module lives it for a printer: the
// driver and printer installed, the PPD read and the installable options resolved (when
// asked for), the plug-in loaded, and the default private DEVMODE made. Every command that
// needs the plug-in starts here.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver_install.h"
#include "driver_options.h"
#include "plugin_session.h"

namespace zl::host {

struct DriverSessionRequest {
  PrinterSetupRequest printer;
  WString pluginPath;        // the plug-in beside the host when empty
  bool readOptions = false;  // read the PPD and the installable options (Linux build)
  std::string installed;     // installable options to set: "KEYWORD=CHOICE,…"
  bool useOnly = false;      // the driver opened the printer for use only
};

class DriverSession {
 public:
  explicit DriverSession(const DriverSessionRequest& request);
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  InstalledPrinter& Printer() { return printer_; }
  // The handle the driver passes to the plug-in: opened for use only or with full access.
  HANDLE Handle() const { return useHandle_ ? useHandle_.get() : printer_.Handle(); }
  bool UseOnly() const { return useHandle_ != nullptr; }
  PluginSession& Plugin() { return plugin_; }
  // The PPD and installable options; a HostError when the request did not read them.
  const DriverOptions& Options() const;
  // Stores the printer's installable options, as OK or Apply of the printer properties do:
  // DrvGetDriverSetting and the next openings answer them.
  void KeepInstalledOptions(const InstalledOptions& installed);

  // The private DEVMODE the driver keeps for the document: the plug-in's defaults until an
  // opening's OK or Apply keeps what that opening made of it.
  std::vector<unsigned char>& Devmode() { return devmode_; }
  // The selections of the driver's document items that OK or Apply kept, by item name:
  // the public DEVMODE's fields and the PPD's features. The next opening starts from them.
  std::map<std::string, LONG>& DocumentSelections() { return documentSelections_; }
  // Reads the installed driver's PPD again, as each opening of the driver's user interface
  // does, so that a replaced PPD counts from the next opening on.
  void ReadPpdAgain();
  // One DevMode call of the driver on a 2572-byte output buffer.
  HRESULT CallDevMode(DWORD mode, const void* in, void* out);

 private:
  // requested: the PPD the request names, read before anything is installed so that a
  // bad file is reported as such.
  DriverSession(const DriverSessionRequest& request, std::optional<PpdModel> requested);

  InstalledPrinter printer_;
  std::optional<DriverOptions> options_;
  struct PrinterCloser {
    void operator()(HANDLE printer) const;
  };
  std::unique_ptr<void, PrinterCloser> useHandle_;
  PluginSession plugin_;
  std::vector<unsigned char> devmode_;
  std::map<std::string, LONG> documentSelections_;
};

}  // namespace zl::host
