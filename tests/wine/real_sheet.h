// A real property sheet for the Windows tests: modeless, built by the system's property
// sheet from pages of the plug-in's or the support library's resources, whose dialog
// procedure writes down the sheet notifications they receive. Declared without the Windows
// headers so that tests reach the pages only through the user-interface port.
#pragma once

#include <string>
#include <vector>

#include "interface/win_types.h"
#include "platform/ui_geometry.h"

namespace zl::testing {

class RealSheet {
 public:
  struct Page {
    UINT templateId;
    HMODULE module;
  };
  // Opens the sheet on page `current`; null window when the system refused.
  RealSheet(std::vector<Page> pages, int current = 0);
  ~RealSheet();
  RealSheet(const RealSheet&) = delete;
  RealSheet& operator=(const RealSheet&) = delete;

  HWND Window() const { return sheet_; }
  // The page's window; null for a page the sheet has not created yet.
  HWND PageWindow(int index) const;
  int CurrentPage() const;
  // Whether the sheet's Apply button is on.
  bool ApplyEnabled() const;

  // What the user does: moves to a page, or presses OK or Apply. Each answers once the
  // sheet has handled it.
  void SelectPage(int index);
  void PressOk();
  void PressApply();

  // What the pages were told since the last call, "PSN_SETACTIVE @113, …": their
  // WM_INITDIALOG and sheet notifications, each with the page's template, PSN_APPLY with
  // "closing" or "staying".
  std::string TakeNotifications();

 private:
  HWND sheet_ = nullptr;
};

// Runs the thread's pending messages, so that every window has painted.
void PumpMessages();

// A dialog procedure that answers TRUE to WM_INITDIALOG and nothing else.
INT_PTR ZL_STDCALL PlainProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A window's client area as the screen has it, copied out in one blit.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // top row first
  // The colour at client coordinates; 0xFFFFFFFF (CLR_INVALID) outside the client area.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFF;
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
  friend bool operator==(const WindowPixels&, const WindowPixels&) = default;
};
WindowPixels Capture(HWND window);
// Fills a rectangle of a window's client area.
void FillArea(HWND window, const UiRect& area, COLORREF colour);

// A packed DIB of up to 8 bits per pixel, uncompressed: its size and its pixels' colours.
struct DibPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // top row first
  COLORREF At(int column, int row) const { return pixels[static_cast<std::size_t>(row * width + column)]; }
};
DibPixels ReadDib(const BYTE* dib, DWORD size);

}  // namespace zl::testing
