/*
 * Combines a list of entries, a selection index and, except for drop-down lists, a child edit
 * field. OnCreate shrinks the window to the closed field and creates the child; afterwards a null
 * edit_ marks a drop-down list. Messages from the program change the selection through Select,
 * which also updates the edit text, while Choose plays a user's pick with its notifications. The
 * child's own notifications come back as WM_COMMAND and are translated for the parent.
 */
#include "posix/ui/controls/combo_box.h"

#include "interface/window_styles.h"
#include "posix/ui/controls/edit.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

constexpr INT kEditFieldId = 1001;  // the id Windows gives a combo box's edit field
// The closed combo box: its selection field with the sunken edge and the drop-down button.
constexpr int kFieldHeight = 20;
constexpr int kEdge = 2;
constexpr int kDropButtonWidth = 16;

}  // namespace

void ComboBoxControl::OnCreate() {
  // The template's height includes the dropped-down list; the window is the field.
  SetRect({Rect().left, Rect().top, Rect().right, Rect().top + kFieldHeight});
  if ((Style() & CBS_TYPEMASK) == CBS_DROPDOWNLIST) return;
  WindowSpec spec;
  spec.parent = Handle();
  spec.className = u"Edit";
  spec.style = WS_CHILD | WS_VISIBLE | ((Style() & CBS_AUTOHSCROLL) != 0 ? ES_AUTOHSCROLL : 0);
  spec.id = kEditFieldId;
  // In a combo box 100 wide the edit field spans 3 to 81 across and 3 to 17 down, leaving the edge
  // and the drop-down button free.
  spec.rect = {kEdge + 1, kEdge + 1, Rect().Width() - kEdge - kDropButtonWidth - 1, kFieldHeight - kEdge - 1};
  edit_ = Manager().Create<EditControl>(std::move(spec))->Handle();
}

WString ComboBoxControl::ShownText() const {
  if (edit_ != nullptr) {
    const Window* edit = Manager().Find(edit_);
    return edit != nullptr ? edit->Text() : WString();
  }
  return entries_.Has(selection_) ? entries_.At(selection_).text : WString();
}

LRESULT ComboBoxControl::ToEdit(UINT message, WPARAM wParam, LPARAM lParam) {
  return edit_ != nullptr ? Manager().Dispatch(edit_, message, wParam, lParam) : CB_ERR;
}

LRESULT ComboBoxControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  // A null lParam becomes an empty text, since a string view must not be built from a null
  // pointer.
  const auto text = [lParam] {
    return lParam != 0 ? WStringView(reinterpret_cast<const WCHAR*>(lParam)) : WStringView();
  };
  switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      const INT index = entries_.Insert(message == CB_ADDSTRING ? -1 : static_cast<LONG_PTR>(wParam), text());
      // An entry inserted at or before the chosen one moves it down: with selection 2, inserting
      // at 2 makes it 3. With no selection (-1) the test cannot hold.
      if (index >= 0 && index <= selection_) ++selection_;
      Invalidate();
      return index >= 0 ? index : CB_ERR;
    }
    case CB_DELETESTRING: {
      const auto index = static_cast<LONG_PTR>(wParam);
      if (!entries_.Has(index)) return CB_ERR;
      entries_.Erase(static_cast<INT>(index));
      // Deleting the chosen entry clears the selection and the edit text; deleting an earlier one
      // only shifts the index, so selection 3 becomes 2 and still means the same entry.
      if (index == selection_)
        Select(-1);
      else if (index < selection_)
        --selection_;
      Invalidate();
      return entries_.Count();
    }
    case CB_RESETCONTENT:
      entries_.Clear();
      Select(-1);
      return 0;
    case CB_GETCOUNT: return entries_.Count();
    case CB_GETCURSEL: return selection_;
    case CB_SETCURSEL: {
      const auto index = static_cast<LONG_PTR>(wParam);
      // Any index without an entry, -1 included, clears the selection and answers CB_ERR, even
      // when clearing was what the caller wanted.
      Select(entries_.Has(index) ? static_cast<INT>(index) : -1);
      return entries_.Has(index) ? index : CB_ERR;
    }
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN: {
      const auto index = static_cast<LONG_PTR>(wParam);
      if (!entries_.Has(index)) return CB_ERR;
      const WString& entry = entries_.At(static_cast<INT>(index)).text;
      // The caller's buffer holds CB_GETLBTEXTLEN + 1 units, as the message requires.
      return message == CB_GETLBTEXT ? CopyText(entry, entry.size() + 1, lParam) : static_cast<LRESULT>(entry.size());
    }
    case CB_GETITEMDATA:
    case CB_SETITEMDATA: {
      const auto index = static_cast<LONG_PTR>(wParam);
      if (!entries_.Has(index)) return CB_ERR;
      if (message == CB_GETITEMDATA) return entries_.At(static_cast<INT>(index)).data;
      entries_.At(static_cast<INT>(index)).data = lParam;
      return TRUE;
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: return entries_.Find(static_cast<LONG_PTR>(wParam), text(), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
      const INT index = entries_.Find(static_cast<LONG_PTR>(wParam), text(), false);
      // Unlike CB_SETCURSEL, a search without a match leaves the selection alone.
      if (index >= 0) Select(index);
      return index;
    }
    case CB_LIMITTEXT: ToEdit(EM_LIMITTEXT, wParam, 0); return TRUE;
    case CB_GETEDITSEL: return ToEdit(EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL: {
      if (edit_ == nullptr) return CB_ERR;
      // The halves are signed 16-bit numbers, so 0xFFFF arrives at the edit field as -1. Start 0
      // with end -1 therefore selects the whole text.
      const auto start = static_cast<std::int16_t>(LowWord(static_cast<ULONG_PTR>(lParam)));
      const auto end = static_cast<std::int16_t>(HighWord(static_cast<ULONG_PTR>(lParam)));
      ToEdit(EM_SETSEL, static_cast<WPARAM>(static_cast<INT_PTR>(start)), end);
      return TRUE;
    }
    case WM_SETTEXT: return ToEdit(message, wParam, lParam);
    case WM_GETTEXT: return CopyText(ShownText(), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(ShownText().size());
    case WM_COMMAND:
      // The null test matters for a drop-down list: a WM_COMMAND with lParam 0 would otherwise
      // match its null edit_.
      if (reinterpret_cast<HWND>(lParam) == edit_ && edit_ != nullptr) {
        switch (HighWord(wParam)) {
          case EN_UPDATE: return NotifyCommand(CBN_EDITUPDATE);
          case EN_CHANGE: return NotifyCommand(CBN_EDITCHANGE);
          // The edit field's other notifications, such as its focus changes, stop here; the parent
          // hears of focus only through the combo box's own WM_SETFOCUS and WM_KILLFOCUS.
          default: return 0;
        }
      }
      return 0;
    case WM_SETFOCUS: Invalidate(); return NotifyCommand(CBN_SETFOCUS);
    case WM_KILLFOCUS: Invalidate(); return NotifyCommand(CBN_KILLFOCUS);
    default: return Window::Receive(message, wParam, lParam);
  }
}

bool ComboBoxControl::Choose(INT index) {
  if (!entries_.Has(index)) return false;
  WindowManager::Scope scope(Manager());
  Manager().SetFocus(Handle());
  NotifyCommand(CBN_DROPDOWN);
  // Set directly instead of through Select, which would change the edit text before the parent has
  // handled CBN_SELCHANGE.
  selection_ = index;
  Invalidate();
  NotifyCommand(CBN_SELENDOK);
  NotifyCommand(CBN_CLOSEUP);
  NotifyCommand(CBN_SELCHANGE);
  // Checked again, and read from selection_ instead of index, because a handler of the
  // notifications above may have emptied the list or chosen another entry.
  if (entries_.Has(selection_)) SetEditText(entries_.At(selection_).text);
  return true;
}

void ComboBoxControl::Select(INT index) {
  selection_ = index;
  SetEditText(entries_.Has(index) ? entries_.At(index).text : WString());
  Invalidate();
}

void ComboBoxControl::SetEditText(WStringView text) {
  if (edit_ == nullptr) return;
  // The message passes a bare pointer, and a view need not end in a zero, so a terminated copy is
  // made that lives until Dispatch returns.
  const WString terminated(text);
  Manager().Dispatch(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

}  // namespace zl::posix::ui
