#include "overlay/list_view_painting.h"

#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

WNDPROC PreviousProcedure(HWND listView) {
  return reinterpret_cast<WNDPROC>(Dialogs().WindowData(listView, GWLP_USERDATA));
}

// Takes the update area of this paint, widens it to the right edge of the client area and
// asks for that again without erasing, so that the list view's own paint covers it whole.
void WidenUpdateArea(HWND listView) {
  UiPaint paint;
  const HDC dc = Drawing().BeginPaint(listView, &paint);
  UiRect box;
  const INT region = dc != nullptr ? Drawing().ClipBox(dc, &box) : kRegionError;
  if (dc != nullptr) Drawing().EndPaint(listView, &paint);
  UiRect client;
  if (region != kSimpleRegion || !Dialogs().ClientRect(listView, &client)) return;
  box.right = client.right;
  Drawing().InvalidateRect(listView, &box, false);
}

LRESULT ZL_STDCALL FullWidthPaintProcedure(HWND listView, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) WidenUpdateArea(listView);
  return Dialogs().CallWindowProcedure(PreviousProcedure(listView), listView, message, wParam, lParam);
}

}  // namespace

bool InstallFullWidthPainting(HWND listView) {
  const auto filter = reinterpret_cast<LONG_PTR>(&FullWidthPaintProcedure);
  const LONG_PTR previous = Dialogs().WindowData(listView, GWLP_WNDPROC);
  if (previous == 0) return false;
  if (previous == filter) return true;
  Dialogs().SetWindowData(listView, GWLP_USERDATA, previous);
  return Dialogs().SetWindowData(listView, GWLP_WNDPROC, filter) != 0;
}

}  // namespace zl
