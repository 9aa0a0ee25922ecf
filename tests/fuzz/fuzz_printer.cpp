/*
 * Sets up the one printer the targets share and overwrites the files its driver reads. The first
 * call to Printer() installs a driver and a printer into a scratch store, then looks up where the
 * capability file and the INI files ended up. Later calls return that same record, whose paths the
 * targets hand to WriteBytes.
 */
#include "fuzz_printer.h"

#include <fstream>
#include <stdexcept>

#include "common/utf8.h"
#include "core/driver_files.h"
#include "install/installation.h"
#include "platform/platform.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

namespace fs = std::filesystem;

FuzzPrinter Install() {
  const fs::path source = ScratchFolder() / "source";
  fs::create_directories(source);
  WriteBytes(source / "M.CAP", "[Capability]\nM=Model\n[Model]\nCompression=1\n");
  WriteBytes(source / "M.INI", "[OEMFiles]\nOEMConfigFile1=zlui.dll\n");
  if (!UsePrinterStore((ScratchFolder() / "store").string())) throw std::runtime_error("no printer store");
  DriverInstall driver;
  driver.name = u"M";
  driver.environment = kDriverEnvironment;
  driver.dependentFiles = {FromUtf8((source / "M.CAP").string()), FromUtf8((source / "M.INI").string())};
  if (!InstallPrinterDriver(driver) || !InstallPrinter(u"P", u"M")) throw std::runtime_error("cannot install");
  HANDLE handle = Spooler().OpenPrinter(u"P", PRINTER_ALL_ACCESS);
  WCHAR configIni[kConfigIniUnits] = {};
  if (handle == nullptr || !FindDriverFiles(handle, configIni)) throw std::runtime_error("no driver files");
  // The Windows folder is where the INI stand-in puts a file named without a folder.
  Profile().WriteString(u"Probe", u"Key", u"1", u"M.ini");
  fs::path windows;
  // The name comparison is case-sensitive, so a file called "M.INI" does not match; only the
  // "M.ini" spelling written by the probe does.
  for (const auto& entry : fs::recursive_directory_iterator(ScratchFolder() / "store"))
    if (entry.path().filename() == "M.ini") windows = entry.path().parent_path();
  if (windows.empty()) throw std::runtime_error("no Windows folder");
  return {handle, fs::path(ToUtf8(CapabilityFilePath())), windows};
}

}  // namespace

const FuzzPrinter& Printer() {
  static const FuzzPrinter printer = Install();
  return printer;
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  // Truncating keeps the tail of a longer earlier input out of a shorter one, and binary mode
  // keeps line endings as given. The stream closes on return, so a read that follows sees the
  // bytes.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zl::fuzz
