// The plug-in's pages in the document properties: what makes a page, and the driver's
// document-sheet calls that add the pages.
#pragma once

#include <optional>
#include <span>

#include "docui/document_context.h"

namespace zl {

// A page of the document sheet from the plug-in's own resources.
struct DocumentPage {
  WORD templateId;
  DLGPROC procedure;
  std::optional<Feature> needs;     // the page is added only when the driver has this feature
  HANDLE DocumentContext::*handle;  // where the context keeps the page's handle
};

// The driver's document-sheet calls. INIT adds pages in their order, each one whose
// feature is present, then the support page when the model names one; DESTROY forgets
// the sheet's context.
HRESULT AnswerDocumentSheet(PROPSHEETUI_INFO* info, LPARAM lParam, std::span<const DocumentPage> pages);

}  // namespace zl
