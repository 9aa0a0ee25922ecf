// The table of the plug-in's document pages: a new page is one row here and its procedure
// in the Part that owns it.
#include "plugin/property_sheets.h"

#include "colour/colour_page.h"
#include "docui/document_sheets.h"
#include "jobopt/job_options_page.h"
#include "overlay/overlay_page.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

constexpr DocumentPage kDocumentPages[] = {
    {IDD_JOB_OPTIONS, JobOptionsPageProcedure, std::nullopt, &DocumentContext::jobOptionsPage},
    {IDD_COLOR_PAGE, ColourPageProcedure, Feature::Colour, &DocumentContext::colourPage},
    {IDD_OVERLAY_PAGE, OverlayPageProcedure, Feature::ZLOverlay, &DocumentContext::overlayPage},
};

}  // namespace

HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  return AnswerDocumentSheet(info, lParam, kDocumentPages);
}

}  // namespace zl
