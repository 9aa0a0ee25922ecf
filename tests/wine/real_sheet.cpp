/*
 * Opens a modeless property sheet from template ids and gives its pages one shared dialog
 * procedure, which appends the notifications it knows to a single string. Tests steer the sheet
 * with property-sheet messages, and the message queue is drained after each action before they
 * read that string or the windows. The remaining helpers turn a window's client area or a packed
 * bitmap into plain colour arrays with the top row first, so drawn and stored images can be
 * compared.
 */
#include "real_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "win32/win32_handles.h"

#include <commctrl.h>
#include <prsht.h>

namespace zl::testing {
namespace {

using win32::As;

// The sheet's Apply button.
constexpr int kApplyButton = 0x3021;

// The string belongs to the whole program, not to one sheet, so two sheets open together would mix
// their lines.
std::string& Notifications() {
  static std::string lines;
  return lines;
}

// Lines are joined with ", ", as in "PSN_KILLACTIVE @109, PSN_APPLY @109 closing". The id comes
// from the window's user slot, so that has to be filled first.
void Note(::HWND page, const std::string& what, const char* detail = nullptr) {
  const auto templateId = static_cast<UINT>(GetWindowLongPtrW(page, DWLP_USER));
  std::string& lines = Notifications();
  lines += (lines.empty() ? "" : ", ") + what + " @" + std::to_string(templateId);
  if (detail != nullptr) lines += std::string(" ") + detail;
}

INT_PTR CALLBACK PageProcedure(::HWND page, ::UINT message, ::WPARAM, ::LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The page's record, whose own parameter is the template id.
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    Note(page, "WM_INITDIALOG");
    return TRUE;
  }
  // FALSE with no message result set lets the sheet go on: activation, leaving and applying are
  // all accepted.
  if (message != WM_NOTIFY) return FALSE;
  static const std::map<::UINT, const char*> kNames = {{PSN_SETACTIVE, "PSN_SETACTIVE"},
                                                       {PSN_KILLACTIVE, "PSN_KILLACTIVE"},
                                                       {PSN_APPLY, "PSN_APPLY"},
                                                       {PSN_RESET, "PSN_RESET"}};
  const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
  const auto name = kNames.find(header.code);
  if (name == kNames.end()) return FALSE;
  // The sheet sends a PSHNOTIFY here, whose lParam is nonzero when OK was pressed and zero for
  // Apply.
  if (header.code == PSN_APPLY)
    Note(page, name->second, reinterpret_cast<const PSHNOTIFY&>(header).lParam != 0 ? "closing" : "staying");
  else
    Note(page, name->second);
  return FALSE;
}

// Grows a window by what sticks out of its parent's client area, or its own.
void GrowToHold(::HWND window, const ::RECT& needed, const ::RECT& has) {
  // Both rectangles must be in screen coordinates, and only the right and bottom edges count. If
  // needed.right is 420 and has.right is 400, a frame 410 wide becomes 430.
  const LONG wider = std::max(0L, needed.right - has.right);
  const LONG taller = std::max(0L, needed.bottom - has.bottom);
  if (wider == 0 && taller == 0) return;
  ::RECT frame{};
  GetWindowRect(window, &frame);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + wider, frame.bottom - frame.top + taller,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

::RECT ClientOnScreen(::HWND window) {
  ::RECT client{};
  GetClientRect(window, &client);
  // A RECT is two points in a row, so mapping 2 points converts it to screen coordinates in place.
  MapWindowPoints(window, nullptr, reinterpret_cast<::POINT*>(&client), 2);
  return client;
}

// The sheet sizes a page from its template in the sheet's own dialog units, while the page
// places its controls in the units of its template's font; where the two differ (the font
// is substituted), the lowest controls lie outside the page and nothing drawn there shows.
// The page, then the sheet, are grown to hold every control.
void FitPage(::HWND sheet, ::HWND page) {
  // The union starts from the page's own client area, so a page without controls, or with all of
  // them inside, is not resized.
  if (page == nullptr) return;
  ::RECT controls = ClientOnScreen(page);
  for (::HWND child = GetWindow(page, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    ::RECT rect{};
    GetWindowRect(child, &rect);
    UnionRect(&controls, &controls, &rect);
  }
  GrowToHold(page, controls, ClientOnScreen(page));
  ::RECT pageRect{};
  // Read only after the page has grown, since the sheet must hold the page's new size.
  GetWindowRect(page, &pageRect);
  GrowToHold(sheet, pageRect, ClientOnScreen(sheet));
  PumpMessages();
}

}  // namespace

// The records are a local vector: the system makes its pages from them during PropertySheetW, so
// they need not outlive the constructor.
RealSheet::RealSheet(std::vector<Page> pages, int current) {
  std::vector<PROPSHEETPAGEW> records(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PROPSHEETPAGEW& record = records[i];
    record.dwSize = sizeof record;
    record.hInstance = As<::HINSTANCE>(pages[i].module);
    record.pszTemplate = MAKEINTRESOURCEW(pages[i].templateId);
    record.pfnDlgProc = PageProcedure;
    record.lParam = static_cast<::LPARAM>(pages[i].templateId);
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  // PSH_PROPSHEETPAGE tells the system that ppsp points to records, not to page handles.
  header.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
  header.pszCaption = L"zlui";
  header.nPages = static_cast<::UINT>(records.size());
  header.nStartPage = static_cast<::UINT>(current);
  header.ppsp = records.data();
  sheet_ = reinterpret_cast<HWND>(PropertySheetW(&header));
  PumpMessages();
  if (sheet_ != nullptr) FitPage(As<::HWND>(sheet_), As<::HWND>(PageWindow(current)));
}

// The string is cleared last, because destroying the pages may still add lines that would
// otherwise show up in the next sheet's.
RealSheet::~RealSheet() {
  if (sheet_ != nullptr) DestroyWindow(As<::HWND>(sheet_));
  PumpMessages();
  Notifications().clear();
}

HWND RealSheet::PageWindow(int index) const {
  return reinterpret_cast<HWND>(SendMessageW(As<::HWND>(sheet_), PSM_INDEXTOHWND, static_cast<::WPARAM>(index), 0));
}

// There is no direct query for the index, so the current page's window is fetched and then mapped
// back.
int RealSheet::CurrentPage() const {
  const ::LRESULT page = SendMessageW(As<::HWND>(sheet_), PSM_GETCURRENTPAGEHWND, 0, 0);
  return static_cast<int>(SendMessageW(As<::HWND>(sheet_), PSM_HWNDTOINDEX, static_cast<::WPARAM>(page), 0));
}

bool RealSheet::ApplyEnabled() const { return IsWindowEnabled(GetDlgItem(As<::HWND>(sheet_), kApplyButton)) != FALSE; }

void RealSheet::SelectPage(int index) {
  SendMessageW(As<::HWND>(sheet_), PSM_SETCURSEL, static_cast<::WPARAM>(index), 0);
  PumpMessages();
}

// OK does not destroy a modeless sheet; the window stays until the destructor takes it down.
void RealSheet::PressOk() {
  SendMessageW(As<::HWND>(sheet_), PSM_PRESSBUTTON, PSBTN_OK, 0);
  PumpMessages();
}

void RealSheet::PressApply() {
  SendMessageW(As<::HWND>(sheet_), PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
  PumpMessages();
}

std::string RealSheet::TakeNotifications() { return std::exchange(Notifications(), {}); }

void PumpMessages() {
  MSG message;
  // PeekMessageW does not wait, so the loop ends as soon as the queue is empty.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

INT_PTR ZL_STDCALL PlainProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The dialog has no owner and stays open until the caller destroys it. The result is null when the
// system cannot create it.
HWND OpenModeless(HMODULE module, UINT templateId, DLGPROC procedure) {
  return CreateDialogParamW(As<::HINSTANCE>(module), MAKEINTRESOURCEW(templateId), nullptr,
                            reinterpret_cast<::DLGPROC>(procedure), 0);
}

// The system answers true only if the parents are visible too, so a shown control on a hidden page
// counts as not shown.
bool IsShown(HWND window) { return IsWindowVisible(As<::HWND>(window)) != FALSE; }

WindowPixels Capture(HWND window) {
  WindowPixels out;
  ::RECT client{};
  GetClientRect(As<::HWND>(window), &client);
  out.width = client.right;
  out.height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = out.width;
  info.bmiHeader.biHeight = -out.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const ::HDC dc = GetDC(As<::HWND>(window));
  // A DIB section keeps its pixels in memory the program can read directly, through bits.
  const HBITMAP copy = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const ::HDC memory = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, out.width, out.height, dc, 0, 0, SRCCOPY);
  // GDI may batch drawing calls, so the copy has to be flushed before its memory is read.
  GdiFlush();
  const auto* pixel = static_cast<const BYTE*>(bits);  // blue, green, red, unused
  // At 32 bits per pixel rows need no padding, so one pointer can run through the whole image.
  for (int i = 0; i < out.width * out.height; ++i, pixel += 4) out.pixels.push_back(RGB(pixel[2], pixel[1], pixel[0]));
  // A bitmap cannot be deleted while it is selected into a context, so the previous one goes back
  // first.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(copy);
  ReleaseDC(As<::HWND>(window), dc);
  return out;
}

// FillRect leaves out the right and bottom edges: an area from 0 to 10 colours pixels 0 to 9.
void FillArea(HWND window, const UiRect& area, COLORREF colour) {
  const ::HDC dc = GetDC(As<::HWND>(window));
  const HBRUSH brush = CreateSolidBrush(colour);
  const ::RECT rect{area.left, area.top, area.right, area.bottom};
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
  ReleaseDC(As<::HWND>(window), dc);
}

DibPixels ReadDib(const BYTE* dib, DWORD size) {
  DibPixels out;
  BITMAPINFOHEADER header{};
  if (dib == nullptr || size < sizeof header) {
    ADD_FAILURE() << "no bitmap";
    return out;
  }
  // Copied out because the bytes may not be aligned for the structure.
  std::memcpy(&header, dib, sizeof header);
  if (header.biBitCount > 8 || header.biCompression != BI_RGB) {
    ADD_FAILURE() << "only uncompressed bitmaps of up to 8 bits per pixel: " << header.biBitCount;
    return out;
  }
  // Zero means a full table for the depth: 16 colours at 4 bits, 256 at 8.
  const DWORD colours = header.biClrUsed != 0 ? header.biClrUsed : 1u << header.biBitCount;
  const BYTE* table = dib + header.biSize;
  const BYTE* bits = table + colours * 4;
  out.width = header.biWidth;
  out.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  // Rows are padded to 4 bytes. A width of 9 at 8 bits is 72 bits, rounded up to 96, so 12 bytes.
  const DWORD stride = ((static_cast<DWORD>(out.width) * header.biBitCount + 31) / 32) * 4;
  if (bits + stride * static_cast<DWORD>(out.height) > dib + size) {
    ADD_FAILURE() << "bitmap shorter than its header says";
    return {};
  }
  for (int row = 0; row < out.height; ++row) {
    // A positive height stores the bottom row first: with 3 rows, output row 0 is read from stored
    // row 2.
    const BYTE* line = bits + stride * static_cast<DWORD>(header.biHeight < 0 ? row : out.height - 1 - row);
    for (int column = 0; column < out.width; ++column) {
      const DWORD bit = static_cast<DWORD>(column) * header.biBitCount;
      // The leftmost pixel sits in the highest bits. At 4 bits, column 1 starts at bit 4, so the
      // shift is 8 - 4 - 4 = 0 and the mask 15 keeps the low half.
      const DWORD index = (line[bit / 8] >> (8 - header.biBitCount - bit % 8)) & ((1u << header.biBitCount) - 1);
      const BYTE* entry = table + index * 4;  // blue, green, red, reserved
      out.pixels.push_back(RGB(entry[2], entry[1], entry[0]));
    }
  }
  return out;
}

}  // namespace zl::testing
