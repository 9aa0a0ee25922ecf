#include "prnui/printer_context.h"

#include <cstring>

#include "platform/platform.h"

namespace zl {
namespace {

PrinterContext* current = nullptr;

}  // namespace

PrinterContext* CurrentPrinterContext() { return current; }

HRESULT PrinterCommonUIProp(OEMCUIPPARAM* param) {
  if (param->pOEMOptItems == nullptr) {
    param->cOEMOptItems = 1;
    return S_OK;
  }
  // The plug-in's item stays hidden until installable-option detection is offered.
  if (param->cOEMOptItems > 0) {
    OPTITEM& item = param->pOEMOptItems[0];
    std::memset(&item, 0, sizeof item);
    item.cbSize = sizeof item;
    item.DMPubID = DMPUB_NONE;
    item.Flags = OPTIF_HIDE;
  }
  current = static_cast<PrinterContext*>(Heap().Allocate(param->hOEMHeap, sizeof(PrinterContext)));
  if (current == nullptr) return E_OUTOFMEMORY;
  current->commonParameters = param;
  return S_OK;
}

}  // namespace zl
