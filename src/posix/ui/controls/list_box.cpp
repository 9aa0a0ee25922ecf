/*
 * Answers the list box messages from a StringList and keeps the selected index on the same entry
 * while others come and go. Programs enter through Receive and the user's clicks through Click;
 * both write selection_, but only Click reports LBN_SELCHANGE. An index from outside is checked
 * against the list before an entry is read.
 */
#include "posix/ui/controls/list_box.h"

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {

LRESULT ListBoxControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto text = [lParam] {
    return lParam != 0 ? WStringView(reinterpret_cast<const WCHAR*>(lParam)) : WStringView();
  };
  const auto index = static_cast<LONG_PTR>(wParam);
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const INT added = entries_.Insert(message == LB_ADDSTRING ? -1 : index, text());
      // An entry put at or before the selected one pushes it down: with selection 2, inserting at
      // 1 makes it 3. With no selection (-1) the test fails, so it stays -1.
      if (added >= 0 && added <= selection_) ++selection_;
      Invalidate();
      return added >= 0 ? added : LB_ERR;
    }
    case LB_DELETESTRING:
      if (!entries_.Has(index)) return LB_ERR;
      entries_.Erase(static_cast<INT>(index));
      // Selection 3 becomes 2 when entry 1 goes, and -1 when entry 3 itself goes.
      if (index == selection_)
        selection_ = -1;
      else if (index < selection_)
        --selection_;
      Invalidate();
      return entries_.Count();
    case LB_RESETCONTENT:
      entries_.Clear();
      selection_ = -1;
      Invalidate();
      return 0;
    case LB_GETCOUNT: return entries_.Count();
    case LB_GETCURSEL: return selection_;
    case LB_SETCURSEL:
      // An index without an entry, -1 included, clears the selection and answers LB_ERR.
      selection_ = entries_.Has(index) ? static_cast<INT>(index) : -1;
      Invalidate();
      return entries_.Has(index) ? index : LB_ERR;
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
      if (!entries_.Has(index)) return LB_ERR;
      const WString& entry = entries_.At(static_cast<INT>(index)).text;
      // The caller's buffer holds LB_GETTEXTLEN + 1 units, as the message requires.
      return message == LB_GETTEXT ? CopyText(entry, entry.size() + 1, lParam) : static_cast<LRESULT>(entry.size());
    }
    case LB_GETITEMDATA: return entries_.Has(index) ? entries_.At(static_cast<INT>(index)).data : LB_ERR;
    case LB_SETITEMDATA:
      if (!entries_.Has(index)) return LB_ERR;
      entries_.At(static_cast<INT>(index)).data = lParam;
      return TRUE;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: return entries_.Find(index, text(), message == LB_FINDSTRINGEXACT);
    case WM_SETFOCUS:
      Invalidate();
      Notify(LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      Invalidate();
      Notify(LBN_KILLFOCUS);
      return 0;
    default: return Window::Receive(message, wParam, lParam);
  }
}

bool ListBoxControl::Click(INT index, bool twice) {
  if (!entries_.Has(index)) return false;
  WindowManager::Scope scope(Manager());
  Manager().SetFocus(Handle());
  // Stored before the notice, so a parent asking LB_GETCURSEL in its handler reads the clicked
  // entry.
  selection_ = index;
  Invalidate();
  Notify(LBN_SELCHANGE);
  if (twice) Notify(LBN_DBLCLK);
  return true;
}

void ListBoxControl::Notify(WORD code) {
  if ((Style() & LBS_NOTIFY) != 0) NotifyCommand(code);
}

}  // namespace zl::posix::ui
