// What the overlay definition dialog's procedure and its form list share.
#pragma once

#include "docui/document_context.h"
#include "overlay/overlay_catalog.h"

namespace zl {

// The definition under edit and the catalog it belongs to.
struct EditedOverlay {
  OverlayCatalog& catalog;
  OverlayDefinition& definition;
};

// The control's text, at most units - 1 characters.
WString DialogText(HWND dialog, INT id, std::size_t units);

// The form-name field 1109 and the form list 1113 (overlay_dialog_forms.cpp).
void FillFormHistory(HWND dialog, const OverlayCatalog& catalog);
void FillFormList(HWND dialog, const OverlayDefinition& definition);
// CBN_EDITUPDATE (typed) and CBN_SELENDOK (picked from the history) of the field.
void FormNameTyped(HWND dialog, const EditedOverlay& edited);
void FormNamePicked(HWND dialog, const EditedOverlay& edited);
// Buttons 1110, 1111, 1114 and any notification of list 1113.
void AddForm(HWND dialog, const EditedOverlay& edited);
void RenameForm(HWND dialog, const EditedOverlay& edited);
void DeleteForm(HWND dialog, const EditedOverlay& edited);
void FormChosen(HWND dialog, const EditedOverlay& edited);

}  // namespace zl
