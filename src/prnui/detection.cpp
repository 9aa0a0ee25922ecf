/*
 * Puts questions about a printer to its model's extension library, loading the library afresh for
 * each one. The capability and port queries share one helper and differ in the printer handle they
 * use. Reading the installed options takes a chain of steps: the library reads them, names its
 * data file, and the report in that file is turned into item selections.
 */
#include "prnui/detection.h"

#include <memory>

#include "platform/platform.h"
#include "prnui/net_ext_library.h"
#include "prnui/result_file.h"

namespace zl {
namespace {

struct PrinterCloser {
  void operator()(void* printer) const { Spooler().ClosePrinter(printer); }
};
// The printer opened by name for this query only; look-ups need no more than use access.
using QueryPrinter = std::unique_ptr<void, PrinterCloser>;

// A null name and a failed open both give an empty pointer, so callers need a single test.
QueryPrinter OpenForQuery(const WCHAR* printerName) {
  return QueryPrinter(printerName == nullptr ? nullptr : Spooler().OpenPrinter(printerName, PRINTER_ACCESS_USE));
}

// Calls one of the library's printer queries (capability, port); FALSE when the name
// cannot be passed, the library is not loaded or lacks the export.
BOOL AskPrinterQuery(HANDLE printer, const WCHAR* printerName, const char* exportName) {
  const std::optional<std::string> name = NetExtPrinterName(printerName);
  if (!name) return FALSE;
  const NetExtLibrary library(printer);
  const auto query = library.Export<NetExtPrinterQuery>(exportName);
  // The export is valid only while the library object holds the module, so the call has to finish
  // before this function returns.
  return query == nullptr ? FALSE : query(name->c_str());
}

}  // namespace

BOOL QueryCapability(const OEMCUIPPARAM& param) {
  return AskPrinterQuery(param.hPrinter, param.pPrinterName, kNetExtCapabilityExport);
}

BOOL QueryPortValid(const OEMCUIPPARAM& param) {
  const QueryPrinter printer = OpenForQuery(param.pPrinterName);
  if (!printer) return FALSE;
  return AskPrinterQuery(printer.get(), param.pPrinterName, kNetExtPortExport);
}

BOOL ReadInstalledOptions(const OEMCUIPPARAM& param, InstalledOptionValues& values) {
  const QueryPrinter printer = OpenForQuery(param.pPrinterName);
  if (!printer) return FALSE;
  const std::optional<std::string> name = NetExtPrinterName(param.pPrinterName);
  if (!name) return FALSE;
  const NetExtLibrary library(printer.get());
  const auto readOptions = library.Export<NetExtReadOptions>(kNetExtReadOptionsExport);
  // The read has to succeed before the data file's name is asked for.
  if (readOptions == nullptr || !readOptions(name->c_str(), 0, 0, 0, kNetExtAllOptions)) return FALSE;
  const auto dataFileName = library.Export<NetExtDataFileName>(kNetExtDataFileExport);
  if (dataFileName == nullptr) return FALSE;
  char buffer[kNetExtPathBytes] = {};
  const BOOL named = dataFileName(name->c_str(), buffer, kNetExtPathBytes);
  if (!named) return FALSE;
  // The whole buffer size is passed along with the name, not the length of the text in it.
  const std::optional<WString> path = ResultFilePath(buffer, sizeof buffer);
  if (!path) return FALSE;
  const std::optional<PrinterReport> report = ReadPrinterReport(path->c_str(), param.pPrinterName);
  if (!report) return FALSE;
  // The first write to values, after the last step that can fail, which is what leaves them
  // untouched on FALSE.
  values = SelectionsFromReport(*report, param);
  return named;
}

}  // namespace zl
