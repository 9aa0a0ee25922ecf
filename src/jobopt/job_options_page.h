// The Job Options page (113): its parts, which the page procedure calls.
#pragma once

#include "docui/document_context.h"

namespace zl {

// The page's dialog procedure, named in the plug-in's table of document pages.
INT_PTR ZL_STDCALL JobOptionsPageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The most copies the page and the driver's copies item take; the highest zoom typed.
inline constexpr DWORD kMaxCopies = 999;
inline constexpr DWORD kMaxZoom = 1000;

// The driver's item behind a present feature; null when the feature is absent or its index
// is past the driver's items.
OPTITEM* DriverItem(const DocumentContext& context, Feature feature);
// The range of the driver's up-down item behind a feature: its second parameter, whose
// IconID is the lowest value and lParam the highest. Null for an item without it.
OPTPARAM* UpDownRange(const DocumentContext& context, Feature feature);
// The lowest and highest value of that range; an item without a range of its own takes 1
// as its lowest value and fallback as its highest.
DWORD LowestValue(const DocumentContext& context, Feature feature);
DWORD HighestValue(const DocumentContext& context, Feature feature, DWORD fallback);

// job_options_view.cpp: the controls from the wanted selections.
// Builds the page from the driver's items: removes the controls of missing features and
// fills the lists and ranges.
void BuildJobOptionsPage(HWND page, DocumentContext& context);
// Shows the wanted selections, corrected by what the printer has installed and by the
// user's permission.
void RefreshJobOptionsPage(HWND page, DocumentContext& context);
void DrawQualityPreview(HWND page, const DocumentContext& context);
// The page's defaults, on the wanted selections only.
void ApplyJobOptionsDefaults(DocumentContext& context);

// job_options_input.cpp: what the user does on the page.
// A WM_COMMAND; answers what the page procedure returns.
INT_PTR JobOptionsCommand(HWND page, DocumentContext& context, WORD id, WORD code);
// Checks the zoom and copies edits before the page is left; on a fault tells the user and
// answers false.
bool ValidateJobOptionsPage(HWND page, DocumentContext& context);

}  // namespace zl
