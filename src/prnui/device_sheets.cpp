#include "prnui/device_sheets.h"

#include "platform/platform.h"
#include "prnui/printer_context.h"

namespace zl {

HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  if (info == nullptr || info->Version != PROPSHEETUI_INFO_VERSION) {
    System().SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT:
      if (PrinterContext* context = CurrentPrinterContext()) {
        context->sheet = info->hComPropSheet;
        context->sheetFunction = info->pfnComPropSheet;
        context->sheetParameters = reinterpret_cast<OEMUIPSPARAM*>(info->lParamInit);
      }
      info->Result = static_cast<ULONG_PTR>(lParam);
      break;
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      if (lParam != 0) reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam)->pTitle = const_cast<WCHAR*>(u"OEM UI Page");
      info->Result = 1;
      break;
    case PROPSHEETUI_REASON_DESTROY: info->Result = 1; break;
    case PROPSHEETUI_REASON_SET_RESULT:
      info->Result = lParam == 0 ? 0 : static_cast<ULONG_PTR>(reinterpret_cast<const SETRESULT_INFO*>(lParam)->Result);
      break;
    case PROPSHEETUI_REASON_GET_ICON: info->Result = 0; break;
    default: info->Result = static_cast<ULONG_PTR>(lParam); break;
  }
  return S_OK;
}

}  // namespace zl
