/*
 * Installs a driver from an INF and proves the result by loading the plug-in from where the
 * spooler put it. The INF is either the one given or a sample extracted into a temporary folder;
 * DriverFromInf turns it into the description that InstallPrinterDriver takes. A printer using the
 * driver is then added, and the file list read back through that printer leads to the installed
 * plug-in. The order matters, as each step relies on what the one before it set up.
 */
#include "install_inf_command.h"

#include <filesystem>
#include <optional>

#include "common/utf8.h"
#include "driver_install.h"
#include "host_error.h"
#include "inf_driver.h"
#include "install/installation.h"
#include "install/setup_files.h"
#include "platform/platform.h"
#include "plugin_session.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSampleInf = "zlsample.inf";
constexpr const char* kPluginFile = "zlui.dll";

std::string VersionNumbers(DWORD high, DWORD low) {
  return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
         std::to_string(low & 0xFFFF);
}

// What the spooler lists as the driver's files once the printer uses it.
std::vector<WString> InstalledFiles(const std::string& printerName) {
  const WString name = FromUtf8(printerName);
  const HANDLE printer = Spooler().OpenPrinter(name.c_str(), PRINTER_ACCESS_USE);
  if (printer == nullptr) throw HostError("cannot open printer \"" + printerName + "\"");
  const auto files = Spooler().DependentFiles(printer);
  // Closed before the result is tested, so that the handle is released when the test throws as
  // well.
  Spooler().ClosePrinter(printer);
  if (!files) throw HostError("the spooler lists no files for printer \"" + printerName + "\"");
  return *files;
}

void ReportPlugin(const fs::path& plugin, std::ostream& out) {
  const auto version = ReadFileVersion(FromUtf8(plugin.string()).c_str());
  if (!version) throw HostError("the installed " + plugin.filename().string() + " has no version resource");
  out << "plug-in: " << plugin.filename().string() << " "
      << VersionNumbers(version->fileVersionHigh, version->fileVersionLow) << " \"" << ToUtf8(version->fileDescription)
      << "\" (" << ToUtf8(version->productName) << ", " << ToUtf8(version->companyName) << ")\n";
  // The driver loads the plug-in from its folder through DllGetClassObject.
  const PluginSession session(FromUtf8(plugin.string()));
  out << "plug-in loaded from the driver's folder\n";
}

}  // namespace

int InstallInfCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(2);
  // Declared outside the branch so that it lasts until the command returns: the paths in the
  // driver description may point into this folder and are still needed for the installation.
  TemporaryFolder sample;
  fs::path inf;
  if (options.Words().size() > 1) {
    // Made absolute because DriverFromInf searches the INF's parent folder, which would be an
    // empty path for a bare file name.
    inf = fs::absolute(options.Words()[1]);
  } else {
    sample = TemporaryFolder(NewTemporaryFolder("zlhost-inf-"));
    inf = ExtractSampleDriver(sample.Path()) / kSampleInf;
  }
  // The plug-in and its libraries come from the build, beside this program.
  const fs::path buildFolder = fs::path(ToUtf8(DefaultPluginPath())).parent_path();
  // Without --model the empty name selects the INF's first model for this architecture. The build
  // folder is searched after the INF's own.
  const DriverInstall driver = DriverFromInf(inf, options.Value("--model").value_or(""), {buildFolder});
  out << "INF " << inf.filename().string() << ": driver \"" << ToUtf8(driver.name) << "\", data file "
      << fs::path(driver.dataFile).filename().string() << "\n";
  if (!InstallPrinterDriver(driver))
    throw HostError("cannot install driver \"" + ToUtf8(driver.name) + "\" (error " +
                    std::to_string(System().LastError()) + ")");
  const std::string printerName = options.Value("--printer").value_or("ZL Sample Printer");
  // The printer refers to the driver by name, so the driver has to be installed first.
  if (!InstallPrinter(FromUtf8(printerName).c_str(), driver.name.c_str()))
    throw HostError("cannot add printer \"" + printerName + "\" (error " + std::to_string(System().LastError()) + ")");
  out << "printer \"" << printerName << "\" uses it; the spooler lists:";
  std::optional<fs::path> plugin;
  for (const WString& file : InstalledFiles(printerName)) {
    const fs::path path(ToUtf8(file));
    out << " " << path.filename().string();
    if (path.filename() == kPluginFile) plugin = path;
  }
  out << "\n";
  // Tested after the loop, so the complete list of files is printed before the error.
  if (!plugin) throw HostError(std::string("the installed driver has no ") + kPluginFile);
  ReportPlugin(*plugin, out);
  return 0;
}

}  // namespace zl::host
