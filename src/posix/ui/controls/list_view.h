// "SysListView32" in report view: columns, rows of texts with a selected and a focused
// state, several rows selected at once unless LVS_SINGLESEL. Every change of a row's
// state, by the program or by the user, is announced with LVN_ITEMCHANGING (which may
// refuse it) and LVN_ITEMCHANGED.
#pragma once

#include <vector>

#include "posix/ui/window.h"

namespace zl::posix::ui {

class ListViewControl final : public Window {
 public:
  struct Column {
    WString text;
    INT width = 0;
    INT format = 0;
  };
  struct Row {
    std::vector<WString> cells;  // by subitem
    UINT state = 0;
    LPARAM data = 0;
  };

  using Window::Window;

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The user clicks the first row and control-clicks the others, so that exactly these
  // rows end up selected (NM_CLICK after each click); with no rows, a click on the empty
  // space below them, which clears the selection. Answers false for a row that does not
  // exist (nothing happens then).
  bool ClickRows(const std::vector<INT>& rows);
  // The user double-clicks a row: a click, then NM_DBLCLK.
  bool DoubleClickRow(INT row);

  const std::vector<Column>& Columns() const { return columns_; }
  const std::vector<Row>& Rows() const { return rows_; }
  DWORD ExtendedStyle() const { return extendedStyle_; }

 private:
  bool HasRow(LONG_PTR index) const { return index >= 0 && index < static_cast<LONG_PTR>(rows_.size()); }
  // Changes the masked state bits of one row (-1: every row), announcing each change.
  void SetState(LONG_PTR index, UINT state, UINT mask);
  bool SetRowState(INT index, UINT state, UINT mask);
  LRESULT InsertRow(const LVITEMW& item);
  LRESULT DeleteRow(LONG_PTR index);
  LRESULT DeleteAllRows();
  LRESULT GetRow(LVITEMW& item) const;
  LRESULT SetRow(const LVITEMW& item);
  LRESULT NotifyRow(UINT code, INT index, UINT newState = 0, UINT oldState = 0, UINT changed = 0);
  void NotifyClick(UINT code, INT row);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  DWORD extendedStyle_ = 0;
};

}  // namespace zl::posix::ui
