// The window messages, notifications and answers the pages and dialogs exchange with their
// controls and the property sheet, with their Windows numbers, and the records the messages
// carry, with the Windows layouts. Declared from the published documentation.
//
// The names are those of <windows.h>, where they are macros: the Windows adapter never
// includes this header beside it.
#pragma once

#include <cstddef>

#include "interface/com.h"
#include "interface/win_types.h"

namespace zl {

// ---- Records ---------------------------------------------------------------------------

struct POINT {
  LONG x;
  LONG y;
};

// By the Windows convention right and bottom lie just outside the rectangle, so the width is right
// - left with nothing added.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

// The head of every WM_NOTIFY record.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  // The codes are negative numbers kept in an unsigned field, so compare this with the NotifyCode
  // constants and never test it for being below zero.
  UINT code;
};

// A property-sheet notification (PSN_*).
struct PSHNOTIFY {
  // The header must stay the first member: WM_NOTIFY delivers a pointer to an NMHDR, and the
  // receiver casts it to the larger record once the code tells which one it is.
  NMHDR hdr;
  LPARAM lParam;
};

// A list-view item as LVM_INSERTITEMW, LVM_SETITEMW, LVM_SETITEMSTATE and their kin take it.
struct LVITEMW {
  // LVIF_* bits name the fields that count. A field whose bit is missing is ignored on a set, so
  // filling in pszText without LVIF_TEXT changes nothing.
  UINT mask;
  INT iItem;
  // 0 is the item itself; the further columns of a report view count from 1.
  INT iSubItem;
  UINT state;
  // Only the state bits named here change. To deselect an item, set LVIS_SELECTED here and leave
  // state at 0; with a mask of 0 the state stays as it was.
  UINT stateMask;
  WCHAR* pszText;
  // The buffer's size in characters when text is read from the list; it is ignored when text is
  // set, where the terminator ends the string.
  INT cchTextMax;
  INT iImage;
  LPARAM lParam;
  INT iIndent;
  INT iGroupId;
  UINT cColumns;
  UINT* puColumns;
  INT* piColFmt;
  INT iGroup;
};

// A list-view column as LVM_INSERTCOLUMNW takes it.
struct LVCOLUMNW {
  // LVCF_* bits, which choose the valid fields as the mask of LVITEMW does; the two sets of bits
  // differ and must not be mixed (text is 0x0001 there, 0x0004 here).
  UINT mask;
  INT fmt;
  INT cx;
  WCHAR* pszText;
  INT cchTextMax;
  INT iSubItem;
  INT iImage;
  INT iOrder;
  INT cxMin;
  INT cxDefault;
  INT cxIdeal;
};

// LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_INSERTITEM, LVN_DELETEITEM, LVN_DELETEALLITEMS.
struct NMLISTVIEW {
  NMHDR hdr;
  INT iItem;
  INT iSubItem;
  // A selection change shows only by comparing both states: LVIS_SELECTED set here and clear in
  // uOldState means the item has just been selected, the reverse that it lost the selection.
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};

// NM_CLICK and NM_DBLCLK from a list view.
struct NMITEMACTIVATE {
  // The fields up to lParam repeat NMLISTVIEW in the same order, so code that needs only those can
  // read either record.
  NMHDR hdr;
  INT iItem;
  INT iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};

// UDN_DELTAPOS.
struct NMUPDOWN {
  NMHDR hdr;
  // iPos is the position before the step and iDelta the proposed change, so the position to come
  // is their sum: 5 and -1 lead to 4.
  INT iPos;
  INT iDelta;
};

// WM_HELP.
struct HELPINFO {
  UINT cbSize;
  INT iContextType;
  INT iCtrlId;
  // What this handle is depends on iContextType; with HELPINFO_WINDOW it is the window handle of
  // the control.
  HANDLE hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
};

// WM_DRAWITEM.
struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
};

// The sizes below are checked for both pointer widths, since alignment padding differs as well as
// the pointers. NMHDR is 8 + 8 + 4 bytes plus 4 of tail padding, 24, with 64-bit pointers, and 4 +
// 4 + 4 = 12 with 32-bit ones. Reordering or resizing a field usually stops the build here instead
// of corrupting messages at run time.
inline constexpr bool kPointers64 = sizeof(void*) == 8;
static_assert(sizeof(NMHDR) == (kPointers64 ? 24 : 12));
static_assert(sizeof(PSHNOTIFY) == (kPointers64 ? 32 : 16));
// With 64-bit pointers three gaps of 4 bytes appear: before pszText, before puColumns and after
// iGroup. That makes 76 bytes of fields into 88.
static_assert(sizeof(LVITEMW) == (kPointers64 ? 88 : 60));
static_assert(sizeof(LVCOLUMNW) == (kPointers64 ? 56 : 44));
static_assert(sizeof(NMLISTVIEW) == (kPointers64 ? 64 : 44));
static_assert(sizeof(NMITEMACTIVATE) == (kPointers64 ? 72 : 48));
static_assert(sizeof(HELPINFO) == (kPointers64 ? 40 : 28));
static_assert(sizeof(DRAWITEMSTRUCT) == (kPointers64 ? 64 : 48));

// ---- Packing ---------------------------------------------------------------------------

inline constexpr WORD LowWord(ULONG_PTR value) { return static_cast<WORD>(value & 0xFFFF); }
inline constexpr WORD HighWord(ULONG_PTR value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline constexpr WPARAM MakeWParam(WORD low, WORD high) {
  return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
// MAKELONG / MAKELPARAM / MAKELRESULT: the two words as one 32-bit value, zero-extended.
inline constexpr LPARAM MakeLong(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
// RGB(red, green, blue).
inline constexpr COLORREF MakeColour(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}

// ---- Window messages -------------------------------------------------------------------

inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
// The answer leaves out the terminator, so a buffer for WM_GETTEXT needs one character more.
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_DRAWITEM = 0x002B;
// lParam points to an NMHDR, which belongs to the sender and is valid only while the message is
// being handled.
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the control's number and the high word its notification code; lParam
// is the control's window.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_VSCROLL = 0x0115;
// From here on each window class numbers its own messages, so the same number means different
// things to different windows; the receiver decides.
inline constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE's low word.
inline constexpr WORD WA_INACTIVE = 0;
// Both non-zero values mean that the window becomes active; test against WA_INACTIVE unless the
// mouse click matters.
inline constexpr WORD WA_ACTIVE = 1;
inline constexpr WORD WA_CLICKACTIVE = 2;

// WM_VSCROLL's low word.
inline constexpr WORD SB_THUMBPOSITION = 4;

// ---- Dialog answers and message boxes --------------------------------------------------

// IDOK and IDCANCEL are also macros of the resource numbers header, which the resource
// compiler reads; after either header they are written unqualified.
#ifndef IDOK
inline constexpr INT IDOK = 1;
#endif
#ifndef IDCANCEL
// The guard is needed because a macro of this name would turn the declaration into "INT 2 = 2",
// which does not compile. Dialogs also send this number for the Escape key.
inline constexpr INT IDCANCEL = 2;
#endif
inline constexpr INT IDABORT = 3;
inline constexpr INT IDRETRY = 4;
inline constexpr INT IDIGNORE = 5;
inline constexpr INT IDYES = 6;
inline constexpr INT IDNO = 7;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
// Icons are values within a field, not separate flags: 0x30 contains the bits of both 0x10 and
// 0x20, so mask with MB_ICONMASK and compare.
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
// The three masks split a style into its parts. 0x134 gives type 4 (MB_YESNO), icon 0x30
// (MB_ICONWARNING) and default button 0x100 (the second). MB_OK and MB_DEFBUTTON1 are 0 and can be
// recognised only after masking.
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFMASK = 0x00000F00;

// MessageBeep's argument for the simple beep of the speaker (-1).
inline constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// ---- ShowWindow, WinHelp -----------------------------------------------------------------

inline constexpr INT SW_HIDE = 0;
inline constexpr INT SW_SHOWNORMAL = 1;
inline constexpr INT SW_SHOW = 5;

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_CONTEXTMENU = 0x000A;
inline constexpr UINT HELP_WM_HELP = 0x000C;

inline constexpr INT HELPINFO_WINDOW = 1;

// ---- Window data (GetWindowLongPtr) ------------------------------------------------------

inline constexpr INT GWL_STYLE = -16;
// Negative indices reach fields Windows keeps for every window; indices from 0 up are byte offsets
// into the window's extra bytes, which is where the DWLP_* values below point.
inline constexpr INT GWL_EXSTYLE = -20;
inline constexpr INT GWLP_ID = -12;
inline constexpr INT GWLP_USERDATA = -21;
inline constexpr INT GWLP_WNDPROC = -4;
// A dialog procedure's own return value mostly says only whether it handled the message; the
// actual answer to one such as WM_NOTIFY is stored here first.
inline constexpr INT DWLP_MSGRESULT = 0;
// The offsets follow the pointer width: this is 8 and DWLP_USER 16 with 64-bit pointers, 4 and 8
// with 32-bit ones. Fixed numbers would overlap the neighbouring slot on one of the two.
inline constexpr INT DWLP_DLGPROC = static_cast<INT>(sizeof(LRESULT));
inline constexpr INT DWLP_USER = DWLP_DLGPROC + static_cast<INT>(sizeof(DLGPROC));

// ---- Buttons -------------------------------------------------------------------------------

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
// A third state exists, so "not unchecked" is not the same as checked; compare with BST_CHECKED.
inline constexpr UINT BST_INDETERMINATE = 2;
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_DOUBLECLICKED = 5;

// ---- Edits ---------------------------------------------------------------------------------

inline constexpr UINT EM_GETSEL = 0x00B0;
// Equal start and end place the caret without selecting; 0 and -1 select all of the text.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;  // also EM_SETLIMITTEXT
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
// Sent before the changed text is drawn, while EN_CHANGE follows the drawing, so a correction made
// here does not flash the refused characters.
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;

// ---- Combo boxes ---------------------------------------------------------------------------

inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_SETEDITSEL = 0x0142;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
// The message carries no buffer size, so ask for CB_GETLBTEXTLEN first and allow one character
// more for the terminator.
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
// Selecting by message raises no CBN_SELCHANGE; whatever depends on the selection must be updated
// by the caller.
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
// -1 also answers CB_GETCURSEL when nothing is selected, so check for it before using the answer
// as a position.
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;

// ---- List boxes ----------------------------------------------------------------------------

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
// Notification codes are unique only within a control class: 4 is a gained focus here but a lost
// one for a combo box (CBN_KILLFOCUS).
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// ---- Static controls -----------------------------------------------------------------------

inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;

// ---- List views ------------------------------------------------------------------------------

inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
// The search begins after the given index, so -1 starts it at the first item.
inline constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
// An index of -1 applies the state to every item.
inline constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
inline constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
inline constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
// wParam is a mask of the styles to change; 0 there replaces the whole set with lParam.
inline constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
inline constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
inline constexpr UINT LVM_GETITEMW = LVM_FIRST + 75;
inline constexpr UINT LVM_SETITEMW = LVM_FIRST + 76;
inline constexpr UINT LVM_INSERTITEMW = LVM_FIRST + 77;
inline constexpr UINT LVM_INSERTCOLUMNW = LVM_FIRST + 97;
inline constexpr UINT LVM_GETITEMTEXTW = LVM_FIRST + 115;
inline constexpr UINT LVM_SETITEMTEXTW = LVM_FIRST + 116;

inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr INT LVCFMT_LEFT = 0;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;

// ---- Up-down controls ----------------------------------------------------------------------

inline constexpr UINT UDM_SETRANGE = WM_USER + 101;
// The messages without 32 in their names pack positions into 16-bit words; the ones ending in 32
// carry full integers.
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;
inline constexpr UINT UDM_SETPOS = WM_USER + 103;
inline constexpr UINT UDM_GETPOS = WM_USER + 104;
inline constexpr UINT UDM_SETBUDDY = WM_USER + 105;
inline constexpr UINT UDM_GETBUDDY = WM_USER + 106;
inline constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
inline constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
inline constexpr UINT UDM_SETPOS32 = WM_USER + 113;
inline constexpr UINT UDM_GETPOS32 = WM_USER + 114;

// ---- Property sheets -----------------------------------------------------------------------

inline constexpr UINT PSM_SETCURSEL = WM_USER + 101;
// These numbers overlap the up-down ones: WM_USER + 104 is PSM_CHANGED to a property sheet but
// UDM_GETPOS to an up-down control. Sent to the wrong window, the message is misread rather than
// refused.
inline constexpr UINT PSM_CHANGED = WM_USER + 104;
inline constexpr UINT PSM_UNCHANGED = WM_USER + 109;
inline constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;
inline constexpr UINT PSM_HWNDTOINDEX = WM_USER + 129;
inline constexpr UINT PSM_INDEXTOHWND = WM_USER + 130;

inline constexpr LRESULT PSNRET_NOERROR = 0;
inline constexpr LRESULT PSNRET_INVALID = 1;
inline constexpr LRESULT PSNRET_INVALID_NOCHANGEPAGE = 2;

// ---- WM_NOTIFY codes (negative numbers as UINT) --------------------------------------------

inline constexpr UINT NotifyCode(INT code) { return static_cast<UINT>(code); }

// The conversion wraps modulo 2^32, so -2 becomes 0xFFFFFFFE, the value NMHDR::code holds.
inline constexpr UINT NM_CLICK = NotifyCode(-2);
inline constexpr UINT NM_DBLCLK = NotifyCode(-3);
inline constexpr UINT NM_SETFOCUS = NotifyCode(-7);
inline constexpr UINT NM_KILLFOCUS = NotifyCode(-8);

inline constexpr UINT LVN_ITEMCHANGING = NotifyCode(-100);
inline constexpr UINT LVN_ITEMCHANGED = NotifyCode(-101);
inline constexpr UINT LVN_INSERTITEM = NotifyCode(-102);
inline constexpr UINT LVN_DELETEITEM = NotifyCode(-103);
inline constexpr UINT LVN_DELETEALLITEMS = NotifyCode(-104);

inline constexpr UINT PSN_SETACTIVE = NotifyCode(-200);
inline constexpr UINT PSN_KILLACTIVE = NotifyCode(-201);
inline constexpr UINT PSN_APPLY = NotifyCode(-202);
inline constexpr UINT PSN_RESET = NotifyCode(-203);
inline constexpr UINT PSN_QUERYCANCEL = NotifyCode(-209);

inline constexpr UINT UDN_DELTAPOS = NotifyCode(-722);

// ---- Owner drawing and system colours ------------------------------------------------------

inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
// State bits can be combined, so test them with &: 0x0014 is disabled and focused together. The
// control type is a plain number to compare.
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

inline constexpr INT COLOR_WINDOW = 5;
// These are indices into the system colour table, not COLORREF values; the colour has to be looked
// up.
inline constexpr INT COLOR_WINDOWTEXT = 8;
inline constexpr INT COLOR_BTNFACE = 15;
inline constexpr INT COLOR_BTNSHADOW = 16;
inline constexpr INT COLOR_BTNTEXT = 18;
inline constexpr INT COLOR_BTNHIGHLIGHT = 20;

}  // namespace zl
