#include "docui/document_context.h"

#include <cstring>

#include "core/driver_files.h"
#include "core/page_activity.h"
#include "docui/document_callback.h"
#include "docui/driver_scan.h"
#include "platform/platform.h"

namespace zl {
namespace {

// The latest build's context, and what identifies its build and its sheet, kept in the
// plug-in's own memory: they are compared without reading the context, whose heap may be
// gone by the time a late call comes.
DocumentContext* current = nullptr;
const OEMCUIPPARAM* currentParameters = nullptr;
HANDLE currentSheet = nullptr;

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
    item.cbSize = sizeof item;
    item.DMPubID = DMPUB_NONE;
  }
}

}  // namespace

DocumentContext* CurrentDocumentContext() { return current; }

const WCHAR* HelpFileOf(const DocumentContext* context) {
  return context != nullptr && context->helpFile != nullptr ? context->helpFile : HelpFilePath();
}

bool WithoutPermission(const DocumentContext& context) {
  return context.sheetParameters != nullptr && (context.sheetParameters->dwFlags & DM_NOPERMISSION) != 0;
}

DocumentContext* DocumentContextBuiltFor(const OEMCUIPPARAM* param) {
  return param != nullptr && param == currentParameters ? current : nullptr;
}

void ForgetDocumentContext() {
  current = nullptr;
  currentParameters = nullptr;
  currentSheet = nullptr;
}

void DocumentSheetStarted(HANDLE sheet) {
  if (current != nullptr) currentSheet = sheet;
}

void DocumentSheetDestroyed(HANDLE sheet) {
  if (current != nullptr && sheet != nullptr && sheet == currentSheet) ForgetDocumentContext();
}

HRESULT DocumentCommonUIProp(OEMCUIPPARAM* param, WCHAR* configIni) {
  if (param->pOEMOptItems == nullptr) {
    param->cOEMOptItems = 0;
    return S_OK;
  }
  param->OEMCUIPCallback = DocumentOptionCallback;
  ClearPluginItems(*param);
  ProbePrinterData(param->hPrinter);

  // Without a context the sheet gets none of the plug-in's pages.
  current = static_cast<DocumentContext*>(Heap().Allocate(param->hOEMHeap, sizeof(DocumentContext)));
  if (current == nullptr) return E_OUTOFMEMORY;
  currentParameters = param;
  current->commonParameters = param;
  current->features.index.fill(kFeatureAbsent);
  current->configIniPath = configIni;
  current->helpFile = CopyHelpFilePath(param->hOEMHeap);
  ScanDriverItems(*current);
  return S_OK;
}

}  // namespace zl
