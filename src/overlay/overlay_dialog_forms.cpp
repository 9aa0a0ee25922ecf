// The overlay definition dialog's forms: the form-name field with the history of recently
// used names, and the definition's list of up to three forms. Names are compared as the
// ConfigIni gives them back, so two names that would reload as one count as one.
#include <vector>

#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "overlay/overlay_dialog_parts.h"
#include "overlay/overlay_filters.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

void EnableButton(HWND dialog, INT id, bool enable) { Dialogs().Enable(Dialogs().DialogItem(dialog, id), enable); }

// Callers pass a name that FormName has already normalised. Each stored entry is normalised here,
// so both sides are compared in their reloaded form.
bool IsListed(const OverlayDefinition& definition, const WString& name) {
  for (std::size_t k = 0; k < definition.formCount; ++k)
    if (StoredName(definition.formNames[k], kOverlayNameUnits) == name) return true;
  return false;
}

// The list's selected form, or -1 when none is (or the list holds more than the forms).
LRESULT SelectedForm(HWND dialog, const OverlayDefinition& definition) {
  const LRESULT selected = Dialogs().SendToItem(dialog, IDC_FORMS, LB_GETCURSEL, 0, 0);
  return selected >= 0 && selected < definition.formCount ? selected : -1;
}

bool AddAllowed(const EditedOverlay& edited, const WString& name) {
  return !name.empty() && edited.definition.formCount < kMaxOverlayForms && !IsListed(edited.definition, name);
}

// A rename takes no new place, so it is still allowed when the list is full. The selected form's
// own name counts as listed and is refused too.
bool RenameAllowed(HWND dialog, const EditedOverlay& edited, const WString& name) {
  return !name.empty() && !IsListed(edited.definition, name) && SelectedForm(dialog, edited.definition) >= 0;
}

void EnableAddAndRename(HWND dialog, const EditedOverlay& edited, const WString& name) {
  EnableButton(dialog, IDC_FORM_ADD, AddAllowed(edited, name));
  EnableButton(dialog, IDC_FORM_RENAME, RenameAllowed(dialog, edited, name));
}

void SetFieldText(HWND dialog, WStringView text) {
  Dialogs().SetItemText(dialog, IDC_FORM_NAME, WString(text).c_str());
}

// A form name as the field and the ConfigIni keep it: cut, filtered, blanks and quotes gone.
WString FormName(WStringView text) {
  // The last unit is left for the NUL. Cutting comes before filtering, so characters beyond the
  // limit do not move up to replace rejected ones.
  const WString kept = FilterFormName(text.substr(0, kOverlayNameUnits - 1)).kept;
  return StoredName(kept.c_str(), kOverlayNameUnits);
}

// The name in the field as it stands.
WString FieldName(HWND dialog) { return FormName(DialogText(dialog, IDC_FORM_NAME, kOverlayNameUnits)); }

// Refilling the history empties the combo box together with its edit field, so the field's text is
// read first and put back last.
void Remember(HWND dialog, OverlayCatalog& catalog, const WString& name) {
  const WString field = DialogText(dialog, IDC_FORM_NAME, kOverlayNameUnits);
  RememberFormName(catalog, name.c_str());
  FillFormHistory(dialog, catalog);
  SetFieldText(dialog, field);
}

}  // namespace

void FillFormHistory(HWND dialog, const OverlayCatalog& catalog) {
  Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_RESETCONTENT, 0, 0);
  for (std::size_t i = 0; i < catalog.historyCount; ++i) {
    const WString entry(catalog.history[i], BoundedLength(catalog.history[i], kOverlayNameUnits));
    Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
}

// Rebuilding the list drops its selection and replaces the field's text with the first form's
// name, or empties it when there is no form. RenameForm therefore selects its row again
// afterwards, and DeleteForm saves and restores the text.
void FillFormList(HWND dialog, const OverlayDefinition& definition) {
  Dialogs().SendToItem(dialog, IDC_FORMS, LB_RESETCONTENT, 0, 0);
  for (std::size_t k = 0; k < definition.formCount; ++k) {
    const WString form(definition.formNames[k], BoundedLength(definition.formNames[k], kOverlayNameUnits));
    Dialogs().SendToItem(dialog, IDC_FORMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(form.c_str()));
  }
  SetFieldText(dialog, definition.formCount > 0 ? WStringView(definition.formNames[0]) : WStringView());
}

void FormNameTyped(HWND dialog, const EditedOverlay& edited) {
  const WString text = DialogText(dialog, IDC_FORM_NAME, kOverlayNameUnits);
  if (text.empty()) {
    EnableButton(dialog, IDC_FORM_ADD, false);
    EnableButton(dialog, IDC_FORM_RENAME, false);
    return;
  }
  const FilteredText filtered = FilterFormName(text);
  if (filtered.rejected > 0) {
    Notices().SoundBeep(kSimpleBeep);
    const LRESULT selection = Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_GETEDITSEL, 0, 0);
    const WORD caret = HighWord(static_cast<ULONG_PTR>(selection));
    SetFieldText(dialog, filtered.kept);
    // Setting the text loses the caret, so it is put back, moved left by the number of dropped
    // characters but not below 0. Typing '(' between a and b gives "a(b" with the caret at 2; one
    // character is rejected, and the caret lands at 1 in "ab".
    const auto moved = static_cast<WORD>(caret > filtered.rejected ? caret - filtered.rejected : 0);
    Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_SETEDITSEL, 0, static_cast<LPARAM>(MakeWParam(moved, moved)));
  }
  EnableAddAndRename(dialog, edited, FormName(filtered.kept));
}

// While the pick is being notified the edit field can still show the old text, so the name is read
// from the history entry itself.
void FormNamePicked(HWND dialog, const EditedOverlay& edited) {
  const LRESULT picked = Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_GETCURSEL, 0, 0);
  const LRESULT length =
      picked >= 0 ? Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_GETLBTEXTLEN, static_cast<WPARAM>(picked), 0)
                  : CB_ERR;
  // CB_ERR is negative, so this stops both when nothing is picked and when the length cannot be
  // read.
  if (length < 0) return;
  std::vector<WCHAR> entry(static_cast<std::size_t>(length) + 1, u'\0');
  Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_GETLBTEXT, static_cast<WPARAM>(picked),
                       reinterpret_cast<LPARAM>(entry.data()));
  EnableAddAndRename(dialog, edited, FormName(entry.data()));
}

void AddForm(HWND dialog, const EditedOverlay& edited) {
  const WString name = FieldName(dialog);
  // edited is const, but its members are references, so the definition and the catalog can still
  // be changed through it.
  OverlayDefinition& definition = edited.definition;
  if (AddAllowed(edited, name)) {
    // AddAllowed has checked that a place is free, so this index is within the array. The count
    // grows only after the name is stored: with one form present the name fills formNames[1], then
    // formCount becomes 2.
    CopyTruncated(definition.formNames[definition.formCount], kOverlayNameUnits, name);
    Remember(dialog, edited.catalog, name);
    const LRESULT row =
        Dialogs().SendToItem(dialog, IDC_FORMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (row >= 0) Dialogs().SendToItem(dialog, IDC_FORMS, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    ++definition.formCount;
    EnableButton(dialog, IDC_FORM_DELETE, true);
  }
  EnableButton(dialog, IDC_FORM_ADD, false);
  EnableButton(dialog, IDC_FORM_RENAME, false);
}

void RenameForm(HWND dialog, const EditedOverlay& edited) {
  const WString name = FieldName(dialog);
  // Read before the list is rebuilt, because that drops the selection. It may be -1 here;
  // RenameAllowed checks the selection again before it is used as an index.
  const LRESULT selected = SelectedForm(dialog, edited.definition);
  if (RenameAllowed(dialog, edited, name)) {
    Remember(dialog, edited.catalog, name);
    CopyTruncated(edited.definition.formNames[selected], kOverlayNameUnits, name);
    FillFormList(dialog, edited.definition);
    Dialogs().SendToItem(dialog, IDC_FORMS, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }
  EnableButton(dialog, IDC_FORM_ADD, false);
  EnableButton(dialog, IDC_FORM_RENAME, false);
}

// The field receives a name that is already listed, so Add and Rename are switched off. A
// notification without a valid selection changes nothing.
void FormChosen(HWND dialog, const EditedOverlay& edited) {
  const LRESULT selected = SelectedForm(dialog, edited.definition);
  if (selected < 0) return;
  SetFieldText(dialog, edited.definition.formNames[selected]);
  EnableButton(dialog, IDC_FORM_ADD, false);
  EnableButton(dialog, IDC_FORM_RENAME, false);
  EnableButton(dialog, IDC_FORM_DELETE, edited.definition.formCount != 0);
}

void DeleteForm(HWND dialog, const EditedOverlay& edited) {
  OverlayDefinition& definition = edited.definition;
  const LRESULT selected = SelectedForm(dialog, definition);
  if (definition.formCount == 0 || selected < 0) return;
  const WString field = DialogText(dialog, IDC_FORM_NAME, kOverlayNameUnits);
  // Later names move down one place over the deleted one. With A, B, C and row 0 selected, B and C
  // move to places 0 and 1, formCount becomes 2 and place 2 is emptied.
  for (auto k = static_cast<std::size_t>(selected); k + 1 < definition.formCount; ++k)
    CopyTruncated(definition.formNames[k], kOverlayNameUnits, definition.formNames[k + 1]);
  --definition.formCount;
  definition.formNames[definition.formCount][0] = 0;
  FillFormList(dialog, definition);
  SetFieldText(dialog, field);
  // The deletion frees a place and may have removed the very name in the field, so Add is judged
  // afresh. The rebuilt list has no selection, so Rename and Delete are switched off.
  EnableButton(dialog, IDC_FORM_ADD, AddAllowed(edited, FormName(field)));
  EnableButton(dialog, IDC_FORM_RENAME, false);
  EnableButton(dialog, IDC_FORM_DELETE, false);
}

}  // namespace zl
