// Painting a window: BeginPaint and EndPaint around its update area, the clip box of a
// device context, and invalidation, which the message loop answers with WM_PAINT.
#include "posix/last_error.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/ui_errors.h"

namespace zl::posix::ui {

// Fills in paint and opens a context through WindowDc, then narrows it to the part that needs
// painting. Each successful call needs an EndPaint, which releases the context kept in paint.
HDC HeadlessUi::BeginPaint(HWND window, UiPaint* paint) {
  Window* found = windows_.Find(window);
  if (found == nullptr || paint == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Copied before Validate is called, because the clip further down still needs the area that was
  // pending.
  const gfx::Rect area = found->UpdateArea();
  *paint = UiPaint{};
  paint->erase = found->EraseRequested() ? TRUE : FALSE;
  paint->area = {area.left, area.top, area.right, area.bottom};
  found->Validate();
  const HDC dc = WindowDc(window);
  DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr) return nullptr;
  // The update area is in client coordinates and the clip in picture coordinates, hence the shift.
  // With the origin (10, 40), an update area of 0, 0 to 20, 10 cuts the clip 10, 40 to 60, 60 down
  // to 10, 40 to 30, 50.
  context->clip = gfx::Intersect(context->clip, area.Offset(context->origin.x, context->origin.y));
  paint->dc = dc;
  return dc;
}

bool HeadlessUi::EndPaint(HWND window, const UiPaint* paint) {
  return paint != nullptr && drawing_.ReleaseDc(window, paint->dc);
}

INT HeadlessUi::ClipBox(HDC dc, UiRect* rect) {
  const DeviceContext* context = drawing_.FindDc(dc);
  if (context == nullptr || rect == nullptr) return kRegionError;
  // Shifts back from the picture to the window's own coordinates: the clip 10, 40 to 30, 50 with
  // the origin (10, 40) is reported as 0, 0 to 20, 10.
  const gfx::Rect box = context->clip.Offset(-context->origin.x, -context->origin.y);
  *rect = {box.left, box.top, box.right, box.bottom};
  return box.Empty() ? kNullRegion : kSimpleRegion;
}

bool HeadlessUi::InvalidateRect(HWND window, const UiRect* rect, bool erase) {
  if (rect == nullptr) return windows_.InvalidateArea(window, nullptr, erase);
  const gfx::Rect area{rect->left, rect->top, rect->right, rect->bottom};
  return windows_.InvalidateArea(window, &area, erase);
}

}  // namespace zl::posix::ui
