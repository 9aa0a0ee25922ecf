/*
 * Gives dialogs access to their document context and job record, asks the driver about installed
 * options, and corrects edit text. The context is stored as a plain pointer in the dialog's user
 * data, so the caller keeps ownership and must keep it alive as long as the dialog.
 */
#include "jobopt/dialog_support.h"

#include <cstring>
#include <vector>

#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr DWORD kSettingUnits = 64;

}  // namespace

void KeepDocumentContext(HWND dialog, DocumentContext* context) {
  Dialogs().SetWindowData(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
}

DocumentContext* DocumentContextOf(HWND dialog) {
  return reinterpret_cast<DocumentContext*>(Dialogs().WindowData(dialog, DWLP_USER));
}

PrivateDevmode* JobRecord(const DocumentContext& context) {
  return context.sheetParameters == nullptr ? nullptr : static_cast<PrivateDevmode*>(context.sheetParameters->pOEMDM);
}

bool OptionInstalled(const DocumentContext& context, const char* keyword) {
  const OEMUIPSPARAM* sheet = context.sheetParameters;
  if (sheet == nullptr || sheet->poemuiobj == nullptr || sheet->poemuiobj->pOemUIProcs == nullptr ||
      sheet->poemuiobj->pOemUIProcs->DrvGetDriverSetting == nullptr)
    return false;
  // Zeroed, so an answer shorter than the buffer is terminated even if the driver writes no
  // terminator.
  char answer[kSettingUnits] = {};
  DWORD needed = 0;
  DWORD returned = 0;
  if (!sheet->poemuiobj->pOemUIProcs->DrvGetDriverSetting(sheet->poemuiobj, keyword, answer, kSettingUnits, &needed,
                                                          &returned))
    return false;
  answer[kSettingUnits - 1] = 0;  // a driver that filled the buffer gave no text we know
  return std::strcmp(answer, "True") == 0;
}

DWORD EditCaret(HWND dialog, INT id) {
  DWORD start = 0;
  DWORD end = 0;
  Dialogs().SendToItem(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return end;
}

void FilterEditText(HWND dialog, INT id, INT capacity, TextFilter filter) {
  std::vector<WCHAR> text(static_cast<std::size_t>(capacity), 0);
  const UINT length = Dialogs().ItemText(dialog, id, text.data(), capacity);
  // Read before the text is replaced, because setting new text moves the caret.
  const DWORD caret = EditCaret(dialog, id);
  const FilteredText filtered = filter(WStringView(text.data(), length));
  // Leaving accepted text alone also ends the cycle: replacing the text can raise EN_UPDATE again,
  // and that pass finds nothing to reject.
  if (filtered.rejected == 0) return;
  Notices().SoundBeep(kSimpleBeep);
  Dialogs().SetItemText(dialog, id, filtered.kept.c_str());
  // With the caret at 5 and 2 characters rejected it moves to 3; with the caret at 1 it stops at 0
  // instead of wrapping below zero.
  const DWORD moved = caret > filtered.rejected ? caret - static_cast<DWORD>(filtered.rejected) : 0;
  Dialogs().SendToItem(dialog, id, EM_SETSEL, moved, static_cast<LPARAM>(moved));
}

void FocusAndSelectAll(HWND dialog, INT id) {
  Dialogs().SetFocus(Dialogs().DialogItem(dialog, id));
  Dialogs().SendToItem(dialog, id, EM_SETSEL, 0, -1);
}

}  // namespace zl
