/*
 * Lets the user edit one overlay definition in a modal dialog. WM_INITDIALOG keeps the
 * DocumentContext in DWLP_USER; later commands look it up there, resolve the catalog and the
 * definition under edit, and pass both to the handler of the control concerned. The page handlers
 * write into that definition while the user works, so cancelling ends the dialog with 0 but puts
 * nothing back here. OK reads the name and custom pages from the edits, checks the result and ends
 * with 1.
 */
#include "overlay/overlay_dialog.h"

#include <optional>

#include "core/boundary.h"
#include "core/ui_helpers.h"
#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "overlay/overlay_dialog_parts.h"
#include "overlay/overlay_filters.h"
#include "overlay/overlay_texts.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace zl {
namespace {

// The definition is held by reference, so handlers change the context's own record even through a
// const EditedOverlay. Empty before WM_INITDIALOG, without a catalog, or when the edited position
// is out of range or has no definition.
std::optional<EditedOverlay> EditedOf(HWND dialog) {
  auto* context = reinterpret_cast<DocumentContext*>(Dialogs().WindowData(dialog, DWLP_USER));
  if (context == nullptr || context->overlayCatalog == nullptr || context->editedOverlay >= kMaxOverlayDefinitions)
    return std::nullopt;
  OverlayDefinition* definition = context->overlayDefinitions[context->editedOverlay];
  if (definition == nullptr) return std::nullopt;
  return EditedOverlay{*context->overlayCatalog, *definition};
}

// The list index is the PageMode value itself: kOddPages is 2 and selects the third entry.
void SelectPageMode(HWND dialog, WORD pageMode) {
  Dialogs().SendToItem(dialog, IDC_PRINT_RANGE, CB_SETCURSEL, pageMode, 0);
}

// The custom pages keep only page numbers and ranges as they are typed or pasted; typing
// there chooses custom pages, emptying the field all pages.
void FilterCustomPageField(HWND dialog, OverlayDefinition& definition) {
  const WString text = DialogText(dialog, IDC_CUSTOM_PAGES, kCustomPagesUnits);
  // Only custom pages fall back to all pages; another mode stays when the field is emptied, which
  // PageModeChosen relies on.
  if (text.empty() && definition.pageMode == kCustomPages) {
    definition.pageMode = kAllPages;
    SelectPageMode(dialog, definition.pageMode);
    return;
  }
  // The caret must be read before the text is replaced, as that resets it.
  DWORD start = 0, caret = 0;
  Dialogs().SendToItem(dialog, IDC_CUSTOM_PAGES, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&caret));
  const FilteredText filtered = FilterCustomPages(text);
  // The text is written back only when something was refused, because setting it can raise
  // EN_UPDATE and enter this function again.
  if (filtered.rejected > 0) {
    Notices().SoundBeep(kSimpleBeep);
    Dialogs().SetItemText(dialog, IDC_CUSTOM_PAGES, filtered.kept.c_str());
    // The caret moves left by the number of refused characters: 5 with 2 refused becomes 3, while
    // 1 with 2 refused stops at 0 instead of wrapping round.
    const auto moved = static_cast<LPARAM>(caret > filtered.rejected ? caret - filtered.rejected : 0);
    Dialogs().SendToItem(dialog, IDC_CUSTOM_PAGES, EM_SETSEL, static_cast<WPARAM>(moved), moved);
  }
  if (!filtered.kept.empty())
    definition.pageMode = kCustomPages;
  else if (definition.pageMode == kCustomPages)
    definition.pageMode = kAllPages;
  SelectPageMode(dialog, definition.pageMode);
}

void PageModeChosen(HWND dialog, OverlayDefinition& definition) {
  const LRESULT chosen = Dialogs().SendToItem(dialog, IDC_PRINT_RANGE, CB_GETCURSEL, 0, 0);
  // CB_ERR is -1 and means no selection. It is ruled out before the cast to WORD, which would turn
  // it into 65535.
  if (chosen < 0 || chosen >= kPageModeCount) return;
  definition.pageMode = static_cast<WORD>(chosen);
  // The mode is set before the field is cleared: the EN_UPDATE this can raise would otherwise
  // still find custom pages and switch the list to all pages.
  if (definition.pageMode != kCustomPages) Dialogs().SetItemText(dialog, IDC_CUSTOM_PAGES, u"");
}

void Prepare(HWND dialog, const EditedOverlay& edited) {
  // Each edit takes as much as its field keeps.
  Dialogs().SendToItem(dialog, IDC_OVERLAY_NAME, EM_LIMITTEXT, kOverlayNameUnits - 1, 0);
  Dialogs().SendToItem(dialog, IDC_CUSTOM_PAGES, EM_LIMITTEXT, kCustomPagesUnits - 1, 0);
  Dialogs().SendToItem(dialog, IDC_FORM_NAME, CB_LIMITTEXT, kOverlayNameUnits - 1, 0);
  // Names are added in PageMode order, and before SelectPageMode, which needs the entries to
  // exist.
  for (WORD mode = 0; mode < kPageModeCount; ++mode) {
    const WString name = PageModeName(mode);
    Dialogs().SendToItem(dialog, IDC_PRINT_RANGE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  FillFormHistory(dialog, edited.catalog);
  OverlayDefinition& definition = edited.definition;
  Dialogs().SetItemText(dialog, IDC_OVERLAY_NAME,
                        WString(definition.name, BoundedLength(definition.name, kOverlayNameUnits)).c_str());
  // An unknown mode is only shown as all pages; this line leaves the record unchanged.
  SelectPageMode(dialog, definition.pageMode < kPageModeCount ? definition.pageMode : WORD{kAllPages});
  Dialogs().SetItemText(
      dialog, IDC_CUSTOM_PAGES,
      WString(definition.customPages, BoundedLength(definition.customPages, kCustomPagesUnits)).c_str());
  FillFormList(dialog, definition);
  for (const INT id : {IDC_FORM_ADD, IDC_FORM_RENAME, IDC_FORM_DELETE})
    Dialogs().Enable(Dialogs().DialogItem(dialog, id), false);
}

// Both names are compared as they would reload, so a quoted "Draft" clashes with a plain Draft.
// The comparison is case-sensitive.
bool NameTakenElsewhere(const DocumentContext& context, const OverlayDefinition& definition) {
  const WString name = StoredName(definition.name, kOverlayNameUnits);
  for (std::size_t j = 0; j < context.overlayCatalog->definedCount; ++j) {
    const OverlayDefinition* other = context.overlayDefinitions[j];
    // The edited position is skipped, or an overlay would clash with its own name.
    if (j != context.editedOverlay && other != nullptr && StoredName(other->name, kOverlayNameUnits) == name)
      return true;
  }
  return false;
}

// The ConfigIni is written in the system's code page unless it is a Unicode file, and a
// character that code page lacks would come back as another one, making different names
// one. Such names are refused whatever the file, so that no overlay is lost to a save.
bool CodePageHolds(WStringView name) { return System().FromAnsi(System().ToAnsi(name)) == name; }

void Refuse(HWND dialog, UINT textId) {
  Notices().SoundBeep(MB_OK);
  ShowMessageById(dialog, textId, 0, MB_ICONERROR);
}

void RefuseName(HWND dialog, UINT textId) {
  Refuse(dialog, textId);
  Dialogs().SetFocus(Dialogs().DialogItem(dialog, IDC_OVERLAY_NAME));
  // Selects the whole name, so that typing replaces it.
  Dialogs().SendToItem(dialog, IDC_OVERLAY_NAME, EM_SETSEL, 0, -1);
}

// OK: the name must be another overlay's by no means, and the overlay needs a form.
void Confirm(HWND dialog, const EditedOverlay& edited) {
  // Not null here: Command runs only after EditedOf found the context and its catalog.
  const auto* context = reinterpret_cast<const DocumentContext*>(Dialogs().WindowData(dialog, DWLP_USER));
  OverlayDefinition& definition = edited.definition;
  const WString name = DialogText(dialog, IDC_OVERLAY_NAME, kOverlayNameUnits);
  // The fields are stored before the checks, so these judge the text as cut to 63 units. A refused
  // name therefore stays in the record until the next OK overwrites it.
  CopyTruncated(definition.name, kOverlayNameUnits, WholeCharacters(name, kOverlayNameUnits - 1));
  CopyTruncated(definition.customPages, kCustomPagesUnits, DialogText(dialog, IDC_CUSTOM_PAGES, kCustomPagesUnits));
  if (!CodePageHolds(definition.name)) {
    RefuseName(dialog, IDS_OVERLAY_NAME_NOT_STORED);
    return;
  }
  if (NameTakenElsewhere(*context, definition)) {
    RefuseName(dialog, IDS_DUPLICATE_OVERLAY_NAME);
    return;
  }
  if (definition.formCount == 0) {
    Refuse(dialog, IDS_OVERLAY_WITHOUT_FORMS);
    return;
  }
  // Keeps the rule that a confirmed definition with custom pages has text for them.
  if (definition.pageMode == kCustomPages && definition.customPages[0] == 0) definition.pageMode = kAllPages;
  Dialogs().EndDialog(dialog, 1);
}

INT_PTR Command(HWND dialog, const EditedOverlay& edited, WORD id, WORD code) {
  switch (id) {
    case IDOK: Confirm(dialog, edited); return TRUE;
    case IDCANCEL: Dialogs().EndDialog(dialog, 0); return TRUE;
    // Runs for every notification code; reading the current selection again does no harm.
    case IDC_PRINT_RANGE: PageModeChosen(dialog, edited.definition); return TRUE;
    case IDC_CUSTOM_PAGES:
      Dialogs().DetachInputMethod(Dialogs().DialogItem(dialog, IDC_CUSTOM_PAGES));
      if (code == EN_UPDATE) FilterCustomPageField(dialog, edited.definition);
      return TRUE;
    case IDC_FORM_NAME:
      // Typing goes to the combo box's inner edit, so the input method is detached from that child
      // window.
      Dialogs().DetachInputMethod(Dialogs().FindChild(Dialogs().DialogItem(dialog, IDC_FORM_NAME), u"Edit"));
      if (code == CBN_EDITUPDATE) FormNameTyped(dialog, edited);
      // CBN_SELENDOK reports an accepted list entry; a dismissed list sends CBN_SELENDCANCEL
      // instead.
      if (code == CBN_SELENDOK) FormNamePicked(dialog, edited);
      return TRUE;
    case IDC_FORM_ADD: AddForm(dialog, edited); return TRUE;
    case IDC_FORM_RENAME: RenameForm(dialog, edited); return TRUE;
    case IDC_FORMS: FormChosen(dialog, edited); return TRUE;
    case IDC_FORM_DELETE: DeleteForm(dialog, edited); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// The size includes the terminator: 64 units give at most 63 characters. A failed read gives an
// empty text.
WString DialogText(HWND dialog, INT id, std::size_t units) {
  WString text(units, u'\0');
  const UINT copied = Dialogs().ItemText(dialog, id, text.data(), static_cast<INT>(units));
  text.resize(copied < units ? copied : 0);
  return text;
}

INT_PTR ZL_STDCALL OverlayDefinitionProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardValue<INT_PTR>(FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      // Must come before EditedOf, which reads the context back from here.
      Dialogs().SetWindowData(dialog, DWLP_USER, lParam);
      if (const auto edited = EditedOf(dialog)) Prepare(dialog, *edited);
      return FALSE;
    }
    // Help is answered before the overlay is looked up, so it does not depend on one being there.
    if (message == WM_HELP || message == WM_CONTEXTMENU) {
      const auto* context = reinterpret_cast<const DocumentContext*>(Dialogs().WindowData(dialog, DWLP_USER));
      return AnswerContextHelp(HelpFileOf(context), message, wParam, lParam) ? TRUE : FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    const auto edited = EditedOf(dialog);
    if (!edited) {
      // Without an overlay to edit, Cancel still has to close the modal dialog.
      if (LowWord(wParam) == IDCANCEL) Dialogs().EndDialog(dialog, 0);
      return FALSE;
    }
    return Command(dialog, *edited, LowWord(wParam), HighWord(wParam));
  });
}

}  // namespace zl
