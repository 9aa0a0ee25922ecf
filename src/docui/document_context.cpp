/*
 * Builds the record the document pages share and tracks which build and sheet it belongs to.
 * DocumentCommonUIProp puts the record and its parameters into the module state and has the
 * driver's items scanned. The sheet's handle joins them when its pages are added, and the
 * destruction of that same sheet clears all three.
 */
#include "docui/document_context.h"

#include <cstring>

#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "docui/document_callback.h"
#include "docui/driver_scan.h"
#include "platform/platform.h"

namespace zl {
namespace {

// Writes the tick count as "W_TEST"; whether that works tells the pages whether they may
// write the printer's data. The value stays in the printer's data.
void ProbePrinterData(HANDLE printer) {
  const DWORD ticks = System().TickCount();
  PrinterDataValue value{REG_DWORD, std::vector<BYTE>(sizeof ticks)};
  std::memcpy(value.bytes.data(), &ticks, sizeof ticks);
  SetPrinterDataWritable(Spooler().SetPrinterData(printer, u"W_TEST", value) == ERROR_SUCCESS);
}

void ClearPluginItems(OEMCUIPPARAM& param) {
  for (DWORD i = 0; i < param.cOEMOptItems; ++i) {
    OPTITEM& item = param.pOEMOptItems[i];
    std::memset(&item, 0, sizeof item);
    // Set after the wipe, which would otherwise clear the size again.
    item.cbSize = sizeof item;
    item.DMPubID = DMPUB_NONE;
  }
}

}  // namespace

DocumentContext* CurrentDocumentContext() { return Module().documentContext; }

const WCHAR* HelpFileOf(const DocumentContext* context) {
  return context != nullptr && context->helpFile != nullptr ? context->helpFile : HelpFilePath();
}

bool WithoutPermission(const DocumentContext& context) {
  return context.sheetParameters != nullptr && (context.sheetParameters->dwFlags & DM_NOPERMISSION) != 0;
}

DocumentContext* DocumentContextBuiltFor(const OEMCUIPPARAM* param) {
  const ModuleState& state = Module();
  // Parameters are matched by address; their contents are not compared.
  return param != nullptr && param == state.documentParameters ? state.documentContext : nullptr;
}

void ForgetDocumentContext() {
  ModuleState& state = Module();
  state.documentContext = nullptr;
  state.documentParameters = nullptr;
  state.documentSheet = nullptr;
}

void DocumentSheetStarted(HANDLE sheet) {
  ModuleState& state = Module();
  if (state.documentContext != nullptr) state.documentSheet = sheet;
}

void DocumentSheetDestroyed(HANDLE sheet) {
  const ModuleState& state = Module();
  // The destruction of a sheet other than the recorded one changes nothing, so the late end of an
  // earlier sheet cannot drop a newer build's context.
  if (state.documentContext != nullptr && sheet != nullptr && sheet == state.documentSheet) ForgetDocumentContext();
}

HRESULT DocumentCommonUIProp(OEMCUIPPARAM* param, WCHAR* configIni) {
  if (param->pOEMOptItems == nullptr) {
    // The counting call returns before the probe and the allocation, so it neither writes printer
    // data nor replaces the current context.
    param->cOEMOptItems = 0;
    return S_OK;
  }
  param->OEMCUIPCallback = DocumentOptionCallback;
  ClearPluginItems(*param);
  ProbePrinterData(param->hPrinter);

  // Without a context the sheet gets none of the plug-in's pages.
  ModuleState& state = Module();
  auto* context = static_cast<DocumentContext*>(Heap().Allocate(param->hOEMHeap, sizeof(DocumentContext)));
  // Stored before the null check, so that a failed allocation also displaces the previous build's
  // context.
  state.documentContext = context;
  if (context == nullptr) return E_OUTOFMEMORY;
  state.documentParameters = param;
  context->commonParameters = param;
  // 0 is the index of a real item, so absence needs its own mark, set before the scan records what
  // it finds.
  context->features.index.fill(kFeatureAbsent);
  context->configIniPath = configIni;
  context->helpFile = CopyHelpFilePath(param->hOEMHeap);
  // Must come last: the scan reads commonParameters, configIniPath and helpFile, and overwrites
  // the indexes filled above.
  ScanDriverItems(*context);
  return S_OK;
}

}  // namespace zl
