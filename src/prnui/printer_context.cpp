/*
 * Builds the plug-in's part of the printer properties in the two calls the driver makes. The first
 * only reports one item; the second allocates the context from the driver's heap, publishes it
 * through the module state, tags the driver's items and then fills the push button.
 * CurrentPrinterContext hands out that same pointer, so it is usable only as long as that heap
 * lives.
 */
#include "prnui/printer_context.h"

#include <cstring>

#include "core/module_state.h"
#include "platform/platform.h"
#include "prnui/detection.h"
#include "prnui/installable_items.h"
#include "prnui/printer_callback.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr DWORD kDetectItemHelpTopic = 2210;
constexpr INT kItemNameUnits = 256;

// A heap copy of the button's text, sized to it; null when the heap is exhausted.
WCHAR* DetectItemName(HANDLE heap) {
  WCHAR text[kItemNameUnits] = {};
  const INT length = Resources().LoadText(Module().module, IDS_GET_INSTALLABLE_OPTIONS, text, kItemNameUnits);
  // The length leaves out the terminator, hence the extra unit: a 6-character text takes 7 units,
  // 14 bytes. A length of 0 gives an empty name, not a failure.
  auto* name = static_cast<WCHAR*>(Heap().Allocate(heap, (static_cast<std::size_t>(length) + 1) * sizeof(WCHAR)));
  if (name != nullptr) std::memcpy(name, text, (static_cast<std::size_t>(length) + 1) * sizeof(WCHAR));
  return name;
}

// A push button that runs the callback whenever pressed, with one empty option.
OPTTYPE* PushButtonType(HANDLE heap) {
  auto* type = static_cast<OPTTYPE*>(Heap().Allocate(heap, sizeof(OPTTYPE)));
  auto* option = static_cast<OPTPARAM*>(Heap().Allocate(heap, sizeof(OPTPARAM)));
  if (type == nullptr || option == nullptr) return nullptr;
  option->cbSize = sizeof(OPTPARAM);
  type->cbSize = sizeof(OPTTYPE);
  type->Type = TVOT_PUSHBUTTON;
  type->Count = 1;
  type->BegCtrlID = 1;
  type->Style = OTS_PUSH_INCL_SETUP_TITLE | OTS_PUSH_NO_DOT_DOT_DOT | OTS_PUSH_ENABLE_ALWAYS;
  type->pOptParam = option;
  return type;
}

HRESULT FillDetectItem(OPTITEM& item, const PrinterContext& context) {
  const HANDLE heap = context.commonParameters->hOEMHeap;
  item.Level = 2;
  item.Flags = OPTIF_CALLBACK | OPTIF_HAS_POIEXT;
  item.pName = DetectItemName(heap);
  item.pOptType = PushButtonType(heap);
  if (item.pName == nullptr || item.pOptType == nullptr) return E_OUTOFMEMORY;
  item.HelpIndex = kDetectItemHelpTopic;
  item.UserItemID = kDetectItemTag;
  item.pOIExt = context.helpExtension;
  // The flag promises a valid pOIExt, so it is cleared when there is none, and the button is still
  // built.
  if (item.pOIExt == nullptr) item.Flags &= ~OPTIF_HAS_POIEXT;
  return S_OK;
}

}  // namespace

PrinterContext* CurrentPrinterContext() { return Module().printerContext; }

HRESULT PrinterCommonUIProp(OEMCUIPPARAM* param) {
  if (param->pOEMOptItems == nullptr) {
    param->cOEMOptItems = 1;
    return S_OK;
  }
  param->OEMCUIPCallback = PrinterOptionCallback;
  auto* context = static_cast<PrinterContext*>(Heap().Allocate(param->hOEMHeap, sizeof(PrinterContext)));
  // Stored before the null check, so a failed allocation also drops the pointer to the previous
  // build's context.
  Module().printerContext = context;
  if (context == nullptr) return E_OUTOFMEMORY;
  context->commonParameters = param;
  // Must run before FillDetectItem, which copies the helpExtension made here.
  ScanInstallableItems(*context);
  // A driver that made no room for the plug-in's item still gets its items tagged.
  if (param->cOEMOptItems == 0) return S_OK;

  OPTITEM& item = param->pOEMOptItems[0];
  std::memset(&item, 0, sizeof item);
  item.cbSize = sizeof item;
  item.DMPubID = DMPUB_NONE;
  const HRESULT filled = FillDetectItem(item, *context);
  if (filled != S_OK) return filled;
  // Hidden, not left out: the driver already counted one item in the first call.
  if (!QueryCapability(*param)) item.Flags |= OPTIF_HIDE;
  return S_OK;
}

}  // namespace zl
