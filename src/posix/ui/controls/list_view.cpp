/*
 * Keeps the rows and columns of a report list and turns messages and user clicks into changes of
 * them. State changes of existing rows from LVM_SETITEMSTATE, LVM_SETITEMW and ClickRows run
 * through SetState, which applies the one-focus and single-selection rules, and then SetRowState,
 * which asks and informs the parent. The parent's handler runs in the middle of these calls and
 * may add or delete rows, so loops test HasRow at each step and indexes are tested again after a
 * notice.
 */
#include "posix/ui/controls/list_view.h"

#include <algorithm>

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

// LPSTR_TEXTCALLBACKW: the text is asked for when needed, which the toolkit does not model.
const WCHAR* const kTextCallback = reinterpret_cast<const WCHAR*>(static_cast<INT_PTR>(-1));

// Null and the callback marker both give an empty text. The marker is compared before the WString
// is built because it is no address that could be read.
WString TextOf(const WCHAR* text) { return text == nullptr || text == kTextCallback ? WString() : WString(text); }

}  // namespace

LRESULT ListViewControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  // Narrowed to INT first, so that a -1 passed as 0xFFFFFFFF in a 64-bit wParam is -1 again.
  const auto index = static_cast<LONG_PTR>(static_cast<INT>(wParam));
  auto* item = reinterpret_cast<LVITEMW*>(lParam);
  switch (message) {
    case LVM_INSERTCOLUMNW: {
      const auto* column = reinterpret_cast<const LVCOLUMNW*>(lParam);
      if (column == nullptr) return -1;
      // Out-of-range positions are pulled to the nearest end: with three columns, 9 appends at 3
      // and -5 inserts at 0. The position really used is the answer.
      const auto position =
          static_cast<std::size_t>(std::clamp<LONG_PTR>(index, 0, static_cast<LONG_PTR>(columns_.size())));
      Column added;
      if ((column->mask & LVCF_TEXT) != 0) added.text = TextOf(column->pszText);
      if ((column->mask & LVCF_WIDTH) != 0) added.width = column->cx;
      if ((column->mask & LVCF_FMT) != 0) added.format = column->fmt;
      columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(position), std::move(added));
      Invalidate();
      return static_cast<LRESULT>(position);
    }
    case LVM_SETCOLUMNWIDTH:
      if (index < 0 || index >= static_cast<LONG_PTR>(columns_.size())) return FALSE;
      // The low word is read as signed, so 0xFFFE is stored as -2 and not as 65534.
      columns_[static_cast<std::size_t>(index)].width =
          static_cast<std::int16_t>(LowWord(static_cast<ULONG_PTR>(lParam)));
      Invalidate();
      return TRUE;
    case LVM_GETCOLUMNWIDTH:
      return index >= 0 && index < static_cast<LONG_PTR>(columns_.size())
                 ? columns_[static_cast<std::size_t>(index)].width
                 : 0;
    case LVM_INSERTITEMW: return item != nullptr ? InsertRow(*item) : -1;
    case LVM_SETITEMTEXTW:
      if (item == nullptr || !HasRow(index) || item->iSubItem < 0) return FALSE;
      {
        auto& cells = rows_[static_cast<std::size_t>(index)].cells;
        // Rows hold only as many cells as were set. Setting subitem 3 of a row with one cell grows
        // it to four, with 1 and 2 empty; max keeps a lower subitem from cutting cells off.
        cells.resize(std::max(cells.size(), static_cast<std::size_t>(item->iSubItem) + 1));
        cells[static_cast<std::size_t>(item->iSubItem)] = TextOf(item->pszText);
      }
      Invalidate();
      return TRUE;
    case LVM_GETITEMTEXTW: {
      if (item == nullptr || !HasRow(index) || item->iSubItem < 0 || item->cchTextMax <= 0) return 0;
      const auto& cells = rows_[static_cast<std::size_t>(index)].cells;
      const auto sub = static_cast<std::size_t>(item->iSubItem);
      // A subitem beyond the stored cells reads as an empty text, not as a failure.
      return CopyText(sub < cells.size() ? cells[sub] : WString(), static_cast<WPARAM>(item->cchTextMax),
                      reinterpret_cast<LPARAM>(item->pszText));
    }
    case LVM_GETITEMW: return item != nullptr ? GetRow(*item) : FALSE;
    case LVM_SETITEMW: return item != nullptr ? SetRow(*item) : FALSE;
    case LVM_SETITEMSTATE:
      if (item == nullptr || (index != -1 && !HasRow(index))) return FALSE;
      SetState(index, item->state, item->stateMask);
      return TRUE;
    case LVM_GETITEMSTATE:
      return HasRow(index) ? rows_[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM: {
      // Only these two flags filter, and a row must have all of those asked for. With neither,
      // wanted is 0 and the next row matches whatever its state. The search starts after index, so
      // -1 begins at row 0.
      const UINT wanted = static_cast<UINT>(lParam) & (LVNI_SELECTED | LVNI_FOCUSED);
      for (LONG_PTR next = std::max<LONG_PTR>(index + 1, 0); HasRow(next); ++next)
        if ((rows_[static_cast<std::size_t>(next)].state & wanted) == wanted) return next;
      return -1;
    }
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; });
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(rows_.size());
    case LVM_DELETEITEM: return DeleteRow(index);
    case LVM_DELETEALLITEMS: return DeleteAllRows();
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD previous = extendedStyle_;
      // A zero mask stands for every bit. Otherwise bits outside the mask survive: style 0x21 with
      // mask 0x20 and value 0 becomes 0x01.
      const DWORD mask = wParam == 0 ? ~DWORD{0} : static_cast<DWORD>(wParam);
      extendedStyle_ = (extendedStyle_ & ~mask) | (static_cast<DWORD>(lParam) & mask);
      Invalidate();
      return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return extendedStyle_;
    case LVM_ENSUREVISIBLE: return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      Invalidate();
      NMHDR header{};
      header.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
      return NotifyParent(header);
    }
    default: return Window::Receive(message, wParam, lParam);
  }
}

// Adds a whole row, so an item naming a subitem is refused with -1. The position is clamped as for
// columns, and the row is in place before LVN_INSERTITEM, so the handler can already read it.
LRESULT ListViewControl::InsertRow(const LVITEMW& item) {
  if (item.iSubItem != 0) return -1;
  const auto position = std::clamp<INT>(item.iItem, 0, static_cast<INT>(rows_.size()));
  Row row;
  row.cells.push_back((item.mask & LVIF_TEXT) != 0 ? TextOf(item.pszText) : WString());
  if ((item.mask & LVIF_PARAM) != 0) row.data = item.lParam;
  if ((item.mask & LVIF_STATE) != 0) row.state = item.state & item.stateMask;
  rows_.insert(rows_.begin() + position, std::move(row));
  Invalidate();
  NotifyRow(LVN_INSERTITEM, position);
  return position;
}

// The notice goes out while the row still exists, which lets the parent get at the row's data, for
// instance to free it. The handler may shorten the list, hence the second HasRow before erasing.
LRESULT ListViewControl::DeleteRow(LONG_PTR index) {
  if (!HasRow(index)) return FALSE;
  NotifyRow(LVN_DELETEITEM, static_cast<INT>(index));
  if (HasRow(index)) rows_.erase(rows_.begin() + index);
  Invalidate();
  return TRUE;
}

LRESULT ListViewControl::DeleteAllRows() {
  if (rows_.empty()) return TRUE;
  // A parent that answers TRUE to LVN_DELETEALLITEMS does not want one LVN_DELETEITEM per row.
  if (NotifyRow(LVN_DELETEALLITEMS, -1) == 0)
    for (INT row = 0; HasRow(row); ++row) NotifyRow(LVN_DELETEITEM, row);
  // Cleared only after the notices, since NotifyRow takes each row's data from rows_.
  rows_.clear();
  Invalidate();
  return TRUE;
}

// Fills in just the parts named in the mask and leaves the other fields of the caller's item
// alone. A missing cell gives an empty text, and state bits outside stateMask come back as 0.
LRESULT ListViewControl::GetRow(LVITEMW& item) const {
  if (!HasRow(item.iItem) || item.iSubItem < 0) return FALSE;
  const Row& row = rows_[static_cast<std::size_t>(item.iItem)];
  if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
    const auto sub = static_cast<std::size_t>(item.iSubItem);
    CopyText(sub < row.cells.size() ? row.cells[sub] : WString(), static_cast<WPARAM>(item.cchTextMax),
             reinterpret_cast<LPARAM>(item.pszText));
  }
  if ((item.mask & LVIF_STATE) != 0) item.state = row.state & item.stateMask;
  if ((item.mask & LVIF_PARAM) != 0) item.lParam = row.data;
  return TRUE;
}

LRESULT ListViewControl::SetRow(const LVITEMW& item) {
  if (!HasRow(item.iItem) || item.iSubItem < 0) return FALSE;
  auto& row = rows_[static_cast<std::size_t>(item.iItem)];
  if ((item.mask & LVIF_TEXT) != 0) {
    row.cells.resize(std::max(row.cells.size(), static_cast<std::size_t>(item.iSubItem) + 1));
    row.cells[static_cast<std::size_t>(item.iSubItem)] = TextOf(item.pszText);
  }
  // The data belongs to the row as a whole, so an item for another subitem does not change it.
  if ((item.mask & LVIF_PARAM) != 0 && item.iSubItem == 0) row.data = item.lParam;
  Invalidate();
  // The state comes last because its notices run the parent's code, which may change rows_ and
  // leave the row reference dangling. Nothing may use row after this call.
  if ((item.mask & LVIF_STATE) != 0) SetState(item.iItem, item.state, item.stateMask);
  return TRUE;
}

void ListViewControl::SetState(LONG_PTR index, UINT state, UINT mask) {
  if (index == -1) {
    for (INT row = 0; HasRow(row); ++row) SetRowState(row, state, mask);
    return;
  }
  const auto target = static_cast<INT>(index);
  // Only setting a bit affects other rows; clearing the selection or focus of one row leaves the
  // rest as they are.
  const bool selects = (mask & state & LVIS_SELECTED) != 0;
  const bool focuses = (mask & state & LVIS_FOCUSED) != 0;
  // One row at most has the focus, and one at most is selected in a single-selection list.
  for (INT row = 0; HasRow(row); ++row) {
    if (row == target) continue;
    if (focuses) SetRowState(row, 0, LVIS_FOCUSED);
    if (selects && (Style() & LVS_SINGLESEL) != 0) SetRowState(row, 0, LVIS_SELECTED);
  }
  // The notices for the other rows may have led the parent to delete the target, so it is looked
  // up again.
  if (HasRow(target)) SetRowState(target, state, mask);
}

// Merges the masked bits into the old state: old 3 with mask 2 and state 0 gives 1. An unchanged
// state sends no notice. A nonzero answer to LVN_ITEMCHANGING keeps the old state, and
// LVN_ITEMCHANGED follows only once the new one is stored.
bool ListViewControl::SetRowState(INT index, UINT state, UINT mask) {
  const UINT old = rows_[static_cast<std::size_t>(index)].state;
  const UINT updated = (old & ~mask) | (state & mask);
  if (updated == old) return false;
  if (NotifyRow(LVN_ITEMCHANGING, index, updated, old, LVIF_STATE) != 0 || !HasRow(index)) return false;
  rows_[static_cast<std::size_t>(index)].state = updated;
  Invalidate();
  NotifyRow(LVN_ITEMCHANGED, index, updated, old, LVIF_STATE);
  return true;
}

LRESULT ListViewControl::NotifyRow(UINT code, INT index, UINT newState, UINT oldState, UINT changed) {
  NMLISTVIEW notice{};
  notice.hdr.code = code;
  notice.iItem = index;
  notice.uNewState = newState;
  notice.uOldState = oldState;
  notice.uChanged = changed;
  // Index -1, used for notices about the whole list, has no row and carries 0 as its data.
  notice.lParam = HasRow(index) ? rows_[static_cast<std::size_t>(index)].data : 0;
  return NotifyParent(notice.hdr);
}

void ListViewControl::NotifyClick(UINT code, INT row) {
  NMITEMACTIVATE notice{};
  notice.hdr.code = code;
  notice.iItem = row;
  NotifyParent(notice.hdr);
}

bool ListViewControl::ClickRows(const std::vector<INT>& rows) {
  // Every row is checked before the focus or any state changes, so a bad index leaves the list
  // untouched.
  if (!std::all_of(rows.begin(), rows.end(), [this](INT row) { return HasRow(row); })) return false;
  WindowManager::Scope scope(Manager());
  Manager().SetFocus(Handle());
  if (rows.empty()) {
    SetState(-1, 0, LVIS_SELECTED);
    NotifyClick(NM_CLICK, -1);
    return true;
  }
  constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
  // The first row is spared here, so clicking a row that is already selected does not announce it
  // as deselected and selected again.
  for (INT row = 0; HasRow(row); ++row)
    if (row != rows.front()) SetRowState(row, 0, LVIS_SELECTED);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const INT row = rows[i];
    // A repeated row is clicked once: {2, 5, 2} clicks 2 and then 5, since a second control-click
    // would stand for deselecting it.
    const bool chosenBefore = std::find(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i), row) !=
                              rows.begin() + static_cast<std::ptrdiff_t>(i);
    if (chosenBefore || !HasRow(row)) continue;
    // The focus moves along with each click and ends on the last row clicked. With LVS_SINGLESEL
    // the selection does too, because SetState clears the others.
    SetState(row, kChosen, kChosen);
    NotifyClick(NM_CLICK, row);
  }
  return true;
}

bool ListViewControl::DoubleClickRow(INT row) {
  if (!HasRow(row)) return false;
  WindowManager::Scope scope(Manager());
  ClickRows({row});
  NotifyClick(NM_DBLCLK, row);
  return true;
}

}  // namespace zl::posix::ui
