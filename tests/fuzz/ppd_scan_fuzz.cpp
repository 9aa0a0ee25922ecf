// The host's option items from any PPD file, with the plug-in's document scan on top: the
// input is the PPD's text. A PPD that libcups refuses ends the run with the host's error;
// one it reads becomes the document and printer items, and the plug-in's two document
// CommonUIProp calls scan the document items for the sample driver's printer.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

#include "core/private_devmode.h"
#include "driver_install.h"
#include "driver_items.h"
#include "driver_services.h"
#include "fuzz_check.h"
#include "host_error.h"
#include "installed_choices.h"
#include "oem_heap.h"
#include "plugin/ui_plugin.h"
#include "ppd/ppd_reader.h"
#include "scan_report.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

using namespace zl::host;

// The sample driver's printer, installed once, with the private DEVMODE the plug-in makes
// for it by default.
struct SamplePrinter {
  SamplePrinter() : printer(Request()), devmode(kPrivateDevmodeSize) {
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer.Handle();
    param.pOEMDMOut = devmode.data();
    param.cbBufSize = kPrivateDevmodeSize;
    Require(HandleDevMode(OEMDM_DEFAULT, &param) == S_OK, "the sample printer has a default DEVMODE");
  }
  static PrinterSetupRequest Request() {
    PrinterSetupRequest request;
    request.store = ScratchFolder() / "store";
    return request;
  }
  InstalledPrinter printer;
  std::vector<unsigned char> devmode;
  UiPlugin& plugin = *new UiPlugin();  // lives as long as the fuzzing process
};

void ScanDocumentItems(SamplePrinter& sample, const PpdModel& model) {
  OptionItems items = BuildDocumentItems(model);
  DriverServices services;
  services.UseItems(&items);
  std::vector<unsigned char> devmode = sample.devmode;
  WString printerName = sample.printer.PrinterName();
  const OemHeap heap;

  OEMCUIPPARAM param{};
  param.cbSize = sizeof param;
  param.poemuiobj = services.UiObject();
  param.hPrinter = sample.printer.Handle();
  param.pPrinterName = printerName.data();
  param.hOEMHeap = heap.Handle();
  param.pOEMDM = devmode.data();
  param.pDrvOptItems = items.Items();
  param.cDrvOptItems = items.Count();
  Require(sample.plugin.CommonUIProp(OEMCUIP_DOCPROP, &param) == S_OK, "the item count is answered");
  std::vector<OPTITEM> pluginItems(std::max<DWORD>(param.cOEMOptItems, 1));
  param.pOEMOptItems = pluginItems.data();
  Require(sample.plugin.CommonUIProp(OEMCUIP_DOCPROP, &param) == S_OK, "the document items are scanned");

  const ScanResult scan = ReadScan(sample.plugin, param, items);
  DescribeScan(scan);
  ScanAsJson(scan);
}

}  // namespace
}  // namespace zl::fuzz

// libcups' PPD reader keeps some of the strings it copies while reading a file it then
// refuses (seen with libcups 2.4 on tests/fixtures/ppd/mislabelled_utf8.ppd); that is its
// own leak, which no caller can free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl::fuzz;
  static SamplePrinter sample;
  const std::filesystem::path file = ScratchFolder() / "fuzz.ppd";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zl::host::PpdModel model;
  try {
    model = zl::host::ReadPpd(file);
  } catch (const zl::host::HostError&) {
    return 0;
  }
  zl::host::BuildPrinterItems(model, zl::host::ResolveInstalledOptions(model, {}, ""));
  ScanDocumentItems(sample, model);
  return 0;
}
