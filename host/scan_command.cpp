#include "scan_command.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/utf8.h"
#include "core/private_devmode.h"
#include "core/sheet_methods.h"
#include "docui/document_context.h"
#include "driver_items.h"
#include "host_error.h"
#include "installed_choices.h"
#include "platform/platform.h"
#include "oem_heap.h"
#include "plugin_session.h"
#include "ppd/ppd_reader.h"
#include "scan_report.h"

namespace zl::host {
namespace {

// The private DEVMODE the plug-in makes by default, as the driver keeps it for the sheet.
std::vector<unsigned char> DefaultPrivateDevmode(PluginSession& session, HANDLE printer) {
  std::vector<unsigned char> record(kPrivateDevmodeSize, 0);
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer;
  param.hModule = session.Library();
  param.pOEMDMOut = record.data();
  param.cbBufSize = kPrivateDevmodeSize;
  const HRESULT result = session.Plugin().DevMode(OEMDM_DEFAULT, &param);
  if (result != S_OK) throw HostError("DevMode default failed: " + ResultName(result));
  return record;
}

void ExpectSuccess(HRESULT result, const char* call) {
  if (result != S_OK) throw HostError(std::string(call) + " answered " + ResultName(result));
}

}  // namespace

int ScanCommand(const Options& options, PrinterSetupRequest request, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  if (options.Has("--driver") && options.Has("--ppd")) throw HostError("--driver and --ppd cannot be combined");
  // A PPD of the host's choosing is read before anything is installed, so that a bad one
  // is reported as such.
  std::optional<PpdModel> model;
  if (auto ppd = options.Value("--ppd")) {
    model = ReadPpd(*ppd);
    request.dataFile = *ppd;
  }
  // The items come from the PPD installed now, even into a store that has the printer.
  request.installDriver = true;
  InstalledPrinter printer(request);
  if (!model) model = ReadPpd(printer.DataFile());

  const InstalledOptions installed = ResolveInstalledOptions(*model, LoadInstalledOptions(printer.Handle()),
                                                             options.Value("--installed").value_or(""));
  SaveInstalledOptions(printer.Handle(), installed);

  OptionItems items = BuildDocumentItems(*model);
  PluginSession session(FromUtf8(options.Value("--plugin").value_or("")));
  session.Services().UseItems(&items);
  session.Services().UseInstalledOptions(installed);
  std::vector<unsigned char> devmode = DefaultPrivateDevmode(session, printer.Handle());

  const OemHeap heap;
  WString printerName = printer.PrinterName();
  OEMCUIPPARAM param{};
  param.cbSize = sizeof param;
  param.poemuiobj = session.Services().UiObject();
  param.hPrinter = printer.Handle();
  param.pPrinterName = printerName.data();
  param.hModule = session.Library();
  param.hOEMHeap = heap.Handle();
  param.pOEMDM = devmode.data();
  param.pDrvOptItems = items.Items();
  param.cDrvOptItems = items.Count();
  // The driver asks first how many items the plug-in adds, then passes that many.
  ExpectSuccess(CommonUIProp(OEMCUIP_DOCPROP, &param), "CommonUIProp (item count)");
  if (param.cOEMOptItems > 0xFFFF)
    throw HostError("the plug-in asked for " + std::to_string(param.cOEMOptItems) + " items of its own");
  std::vector<OPTITEM> pluginItems(std::max<DWORD>(param.cOEMOptItems, 1));
  param.pOEMOptItems = pluginItems.data();
  ExpectSuccess(CommonUIProp(OEMCUIP_DOCPROP, &param), "CommonUIProp (items)");

  const DocumentContext* context = CurrentDocumentContext();
  if (context == nullptr || context->commonParameters != &param)
    throw HostError("the plug-in built no document context for the items");
  const ScanResult scan = ReadScan(*context, items);
  out << (options.Has("--json") ? ScanAsJson(scan) : DescribeScan(scan));
  return 0;
}

}  // namespace zl::host
