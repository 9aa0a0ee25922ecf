// The common start of both property sets: finds the driver's files, then builds the document
// or the printer context.
#include "plugin/property_sheets.h"

#include "core/driver_files.h"
#include "docui/document_context.h"
#include "platform/platform.h"
#include "prnui/printer_context.h"

namespace zl {

HRESULT CommonUIProp(DWORD mode, OEMCUIPPARAM* param) {
  if (param == nullptr || (mode != OEMCUIP_DOCPROP && mode != OEMCUIP_PRNPROP)) {
    System().SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  if (mode == OEMCUIP_DOCPROP) ForgetDocumentContext();
  auto* configIni = static_cast<WCHAR*>(Heap().Allocate(param->hOEMHeap, kConfigIniUnits * sizeof(WCHAR)));
  if (configIni == nullptr) return E_OUTOFMEMORY;
  if (!FindDriverFiles(param->hPrinter, configIni)) return E_FAIL;
  BuildHelpFilePath(configIni);
  return mode == OEMCUIP_DOCPROP ? DocumentCommonUIProp(param, configIni) : PrinterCommonUIProp(param);
}

}  // namespace zl
