/*
 * Answers the driver's calls for the document sheet. INIT copies the sheet's handle, function and
 * parameters into the current context, adds the pages through that function and keeps their
 * handles in the context, which each page also receives as its lParam. DESTROY lets go of the
 * context. DocumentCommonUIProp must therefore have built a context before INIT, or no page is
 * added.
 */
#include "docui/document_sheets.h"

#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/plain_file_name.h"
#include "docui/support_page.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "resources/support/support_ids.h"

namespace zl {
namespace {

constexpr DWORD kModelValueUnits = 262;

// The icon takes effect only when flags contains PSP_USEHICON; the defaults give a page without
// one.
HANDLE AddPage(DocumentContext& context, HMODULE module, WORD templateId, DLGPROC procedure, DWORD flags = 0,
               HICON icon = nullptr) {
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.dwFlags = flags;
  page.hInstance = module;
  page.pszTemplate = MakeIntResource(templateId);
  page.hIcon = icon;
  page.pfnDlgProc = procedure;
  page.lParam = reinterpret_cast<LPARAM>(&context);
  return reinterpret_cast<HANDLE>(
      context.sheetFunction(context.sheet, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&page), 0));
}

// The tab icon of a page from a module's resources; null when the module lacks it.
HICON LoadPageIcon(HMODULE module, WORD iconId) {
  ResourcePort* resources = platform().resources;
  return resources == nullptr ? nullptr : resources->LoadIconResource(module, iconId);
}

void AddSupportPage(DocumentContext& context) {
  const OEMUIPSPARAM& sheet = *context.sheetParameters;
  HANDLE printer = Spooler().OpenPrinter(sheet.pPrinterName, PRINTER_ACCESS_USE);
  // Nothing has been opened yet, so this return has nothing to close; past this point the code
  // runs through to ClosePrinter.
  if (printer == nullptr) return;
  WCHAR url[kModelValueUnits] = {};
  WCHAR library[kModelValueUnits] = {};
  ReadModelString(printer, u"AskZelURL", url, kModelValueUnits);
  ReadModelString(printer, u"AskZelRES", library, kModelValueUnits);
  // The library is named in a file of the driver: only a plain name in the driver's own
  // folder is loaded, and only for its resources.
  const std::optional<WString> path = PathInFolder(DriverFolder(sheet.hPrinter), library);
  // The page needs both values: without a URL, or with a library name that PathInFolder turns
  // down, the sheet simply has no support page.
  if (url[0] != 0 && path) {
    if (HMODULE support = SupportLibraryAt(*path)) {
      context.supportLibrary = support;
      HICON icon = LoadPageIcon(support, IDI_SUPPORT);
      context.supportPage = AddPage(context, support, IDD_SUPPORT_PAGE, SupportPageProcedure, PSP_USEHICON, icon);
    }
  }
  Spooler().ClosePrinter(printer);
}

LONG BuildDocumentPages(PROPSHEETUI_INFO& info, std::span<const DocumentPage> pages) {
  DocumentContext* context = CurrentDocumentContext();
  // Answers 1 just as a full build does, so a missing context costs the plug-in's pages and not
  // the whole sheet.
  if (context == nullptr || info.pfnComPropSheet == nullptr) return 1;
  // AddPage and AddSupportPage take the sheet, its function and its parameters from the context,
  // so these fields are filled before the first page is added.
  context->sheet = info.hComPropSheet;
  DocumentSheetStarted(info.hComPropSheet);
  context->sheetFunction = info.pfnComPropSheet;
  context->sheetParameters = reinterpret_cast<OEMUIPSPARAM*>(info.lParamInit);

  const HMODULE plugin = Module().module;
  // A page without a needed feature is added in every case. The handle member is a pointer to a
  // field of the context, so each table entry decides where its page's handle goes; a skipped page
  // leaves its field untouched.
  for (const DocumentPage& page : pages)
    if (!page.needs || context->features.Present(*page.needs))
      context->*page.handle = AddPage(*context, plugin, page.templateId, page.procedure);
  // The support page reads the printer's name and handle from the sheet parameters, hence the
  // check.
  if (context->sheetParameters != nullptr) AddSupportPage(*context);
  return 1;
}

}  // namespace

HRESULT AnswerDocumentSheet(PROPSHEETUI_INFO* info, LPARAM lParam, std::span<const DocumentPage> pages) {
  // The version is checked before the other fields are used, since they are laid out as this
  // version defines them.
  if (info == nullptr || info->Version != PROPSHEETUI_INFO_VERSION) {
    System().SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  LONG result = 0;
  switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT: result = BuildDocumentPages(*info, pages); break;
    case PROPSHEETUI_REASON_DESTROY:
      DocumentSheetDestroyed(info->hComPropSheet);
      result = 1;
      break;
    case PROPSHEETUI_REASON_SET_RESULT:
      // Passes on the result reported through lParam; without a SETRESULT_INFO it is 0.
      result = lParam == 0 ? 0 : static_cast<LONG>(reinterpret_cast<const SETRESULT_INFO*>(lParam)->Result);
      break;
    default:
      // The driver owns the document sheet's title and icon; the plug-in answers nothing.
      result = 0;
      break;
  }
  // The host gets the same number twice, in the record and as the return value.
  info->Result = static_cast<ULONG_PTR>(result);
  return result;
}

}  // namespace zl
