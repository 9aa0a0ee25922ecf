/*
 * Brings a plug-in up against an installed printer and keeps its options current between openings.
 * Construction installs the printer, resolves the options, loads the plug-in, then asks DevMode
 * for its size before asking for the defaults; a failed step throws. The installed options are
 * held both here and in the plug-in's services, so whatever changes them has to update both.
 */
#include "driver_session.h"

#include <filesystem>

#include "common/utf8.h"
#include "host_error.h"
#include "installed_choices.h"
#include "interface/private_devmode.h"
#include "platform/platform.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace {

std::optional<DriverOptions> ReadOptions(const DriverSessionRequest& request, const InstalledPrinter& printer,
                                         std::optional<PpdModel> requested) {
  if (!request.readOptions) return std::nullopt;
  return LoadDriverOptions(printer, std::move(requested), request.installed);
}

}  // namespace

// ReadRequestedPpd is skipped when no options are wanted, so such a session also works in a build
// where reading a PPD throws.
DriverSession::DriverSession(const DriverSessionRequest& request)
    : DriverSession(request, request.readOptions ? ReadRequestedPpd(request.printer) : std::nullopt) {}

// Members are initialised in the order the class declares them: printer_ comes first because
// options_ reads from it. Destruction runs in reverse, so plugin_ goes before the printer handles
// close.
DriverSession::DriverSession(const DriverSessionRequest& request, std::optional<PpdModel> requested)
    : printer_(request.printer),
      options_(ReadOptions(request, printer_, std::move(requested))),
      plugin_(request.pluginPath),
      devmode_(kPrivateDevmodeSize, 0) {
  if (options_) plugin_.Services().UseInstalledOptions(options_->installed);
  if (request.useOnly) {
    // Opened before the first DevMode call, since Handle() prefers this handle once it is set.
    useHandle_.reset(Spooler().OpenPrinter(printer_.PrinterName().c_str(), PRINTER_ACCESS_USE));
    if (!useHandle_) throw HostError("cannot open the printer for use");
  }

  OEMDMPARAM size{};
  size.cbSize = sizeof size;
  size.hPrinter = Handle();
  size.hModule = plugin_.Library();
  const HRESULT result = plugin_.Plugin().DevMode(OEMDM_SIZE, &size);
  // Later calls pass a buffer of exactly this size, so a plug-in that wants another size is turned
  // away before it writes into one.
  if (result != S_OK || size.cbBufSize != kPrivateDevmodeSize)
    throw HostError("DevMode size answered " + ResultName(result) + " with " + std::to_string(size.cbBufSize) +
                    " bytes; expected 2572");
  const HRESULT made = CallDevMode(OEMDM_DEFAULT, nullptr, devmode_.data());
  if (made != S_OK) throw HostError("DevMode default failed: " + ResultName(made));
}

void DriverSession::PrinterCloser::operator()(HANDLE printer) const { Spooler().ClosePrinter(printer); }

const DriverOptions& DriverSession::Options() const {
  if (!options_) throw HostError("the driver session read no PPD");
  return *options_;
}

void DriverSession::ReadPpdAgain() {
  if (!options_) return;
  // The installed copy, beside the driver's other files: the one a replacement changes (a
  // driver of the PPD alone has nothing else to replace).
  const auto files = Spooler().DependentFiles(printer_.Handle());
  // With a first dependent file /d/x.ini and a data file /src/a.ppd, this gives /d/a.ppd.
  const std::filesystem::path installed =
      files && !files->empty()
          ? std::filesystem::path(ToUtf8(files->front())).parent_path() / printer_.DataFile().filename()
          : printer_.DataFile();
  options_->model = ReadPpd(installed);
  // The current choices are resolved against the new model with no further assignments.
  options_->installed = ResolveInstalledOptions(options_->model, options_->installed, "");
  plugin_.Services().UseInstalledOptions(options_->installed);
}

void DriverSession::KeepInstalledOptions(const InstalledOptions& installed) {
  if (!options_) throw HostError("the driver session read no PPD");
  // Saved first: if this throws, the copies in memory keep the former options.
  SaveInstalledOptions(printer_.Handle(), installed);
  options_->installed = installed;
  plugin_.Services().UseInstalledOptions(installed);
}

HRESULT DriverSession::CallDevMode(DWORD mode, const void* in, void* out) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = Handle();
  param.hModule = plugin_.Library();
  param.pOEMDMIn = const_cast<void*>(in);
  param.pOEMDMOut = out;
  // The size is stated whatever out is, so a caller's output buffer must hold at least this many
  // bytes.
  param.cbBufSize = kPrivateDevmodeSize;
  return plugin_.Plugin().DevMode(mode, &param);
}

}  // namespace zl::host
