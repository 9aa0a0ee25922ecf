/*
 * Reads the Colour page's data out of the DocumentContext that a dialog keeps in its user data,
 * and carries choices between the driver's option items and drop-down lists. FillChoices finds the
 * item through ColourItem and adds one string per option, so the position from ChosenPosition can
 * serve directly as an option index. The other functions read the sheet parameters and answer null
 * or false when there are none.
 */
#include "colour/colour_features.h"

#include <string>

#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {

DocumentContext* ColourContextOf(HWND dialog) {
  return reinterpret_cast<DocumentContext*>(Dialogs().WindowData(dialog, DWLP_USER));
}

const OPTITEM* ColourItem(const DocumentContext& context, Feature feature) {
  const OEMCUIPPARAM* common = context.commonParameters;
  const DWORD index = context.features.IndexOf(feature);
  if (common == nullptr || common->pDrvOptItems == nullptr || index >= common->cDrvOptItems) return nullptr;
  return &common->pDrvOptItems[index];
}

void FillChoices(HWND dialog, INT listId, const DocumentContext& context, Feature feature) {
  const OPTITEM* item = ColourItem(context, feature);
  const OPTTYPE* type = item != nullptr ? item->pOptType : nullptr;
  for (WORD i = 0; type != nullptr && type->pOptParam != nullptr && i < type->Count; ++i) {
    const WCHAR* data = type->pOptParam[i].pData;
    // An option without usable text still gets an entry, its index as text (option 3 shows 3);
    // skipping it would shift the later positions away from their option indexes.
    const std::string number = std::to_string(i);
    const WString name =
        data != nullptr && !IsIntResource(data) ? WString(data) : WString(number.begin(), number.end());
    Dialogs().SendToItem(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

std::optional<DWORD> ChosenPosition(HWND dialog, INT listId) {
  const LRESULT chosen = Dialogs().SendToItem(dialog, listId, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected.
  if (chosen < 0) return std::nullopt;
  return static_cast<DWORD>(chosen);
}

PrivateDevmode* ColourRecord(const DocumentContext& context) {
  return context.sheetParameters != nullptr ? static_cast<PrivateDevmode*>(context.sheetParameters->pOEMDM) : nullptr;
}

bool ColourWithoutPermission(const DocumentContext& context) {
  return context.sheetParameters != nullptr && (context.sheetParameters->dwFlags & DM_NOPERMISSION) != 0;
}

}  // namespace zl
