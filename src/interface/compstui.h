// The common property-sheet records through which the driver shows its option items and
// the plug-in adds pages, declared from their published documentation.
#pragma once

#include "interface/oemui.h"

namespace zl {

// Option-item flags.
inline constexpr DWORD OPTIF_COLLAPSE = 0x00000001;
inline constexpr DWORD OPTIF_HIDE = 0x00000002;
inline constexpr DWORD OPTIF_CALLBACK = 0x00000004;
inline constexpr DWORD OPTIF_CHANGED = 0x00000008;
inline constexpr DWORD OPTIF_DISABLED = 0x00000020;
inline constexpr DWORD OPTIF_HAS_POIEXT = 0x00010000;
inline constexpr BYTE OPTPF_HIDE = 0x01;
inline constexpr BYTE OPTPF_DISABLED = 0x02;

// Option types and their push-button styles.
inline constexpr BYTE TVOT_2STATES = 0;
inline constexpr BYTE TVOT_3STATES = 1;
inline constexpr BYTE TVOT_UDARROW = 2;
inline constexpr BYTE TVOT_TRACKBAR = 3;
inline constexpr BYTE TVOT_SCROLLBAR = 4;
inline constexpr BYTE TVOT_LISTBOX = 5;
inline constexpr BYTE TVOT_COMBOBOX = 6;
inline constexpr BYTE TVOT_EDITBOX = 7;
inline constexpr BYTE TVOT_PUSHBUTTON = 8;
inline constexpr BYTE TVOT_CHKBOX = 9;
inline constexpr WORD OTS_PUSH_INCL_SETUP_TITLE = 0x0020;
inline constexpr WORD OTS_PUSH_NO_DOT_DOT_DOT = 0x0040;
inline constexpr WORD OTS_PUSH_ENABLE_ALWAYS = 0x0080;

// Standard DEVMODE items.
inline constexpr BYTE DMPUB_NONE = 0;
inline constexpr BYTE DMPUB_ORIENTATION = 1;
inline constexpr BYTE DMPUB_SCALE = 2;
inline constexpr BYTE DMPUB_COPIES_COLLATE = 3;
inline constexpr BYTE DMPUB_DEFSOURCE = 4;
inline constexpr BYTE DMPUB_PRINTQUALITY = 5;
inline constexpr BYTE DMPUB_COLOR = 6;
inline constexpr BYTE DMPUB_DUPLEX = 7;
inline constexpr BYTE DMPUB_TTOPTION = 8;
inline constexpr BYTE DMPUB_FORMNAME = 9;
inline constexpr BYTE DMPUB_ICMMETHOD = 10;
inline constexpr BYTE DMPUB_ICMINTENT = 11;
inline constexpr BYTE DMPUB_MEDIATYPE = 12;
inline constexpr BYTE DMPUB_DITHERTYPE = 13;
inline constexpr BYTE DMPUB_OUTPUTBIN = 14;
inline constexpr BYTE DMPUB_QUALITY = 15;
inline constexpr BYTE DMPUB_NUP = 16;
inline constexpr BYTE DMPUB_PAGEORDER = 17;

// Callback reasons and actions.
inline constexpr WORD CPSUICB_REASON_SEL_CHANGED = 0;
inline constexpr WORD CPSUICB_REASON_PUSHBUTTON = 1;
inline constexpr WORD CPSUICB_REASON_APPLYNOW = 6;
inline constexpr WORD CPSUICB_REASON_OPTITEM_SETFOCUS = 7;
inline constexpr WORD CPSUICB_REASON_SETACTIVE = 10;
inline constexpr WORD CPSUICB_REASON_KILLACTIVE = 11;
inline constexpr LONG CPSUICB_ACTION_NONE = 0;
inline constexpr LONG CPSUICB_ACTION_OPTIF_CHANGED = 1;

// Sheet functions, sheet reasons and results.
inline constexpr UINT CPSFUNC_ADD_PROPSHEETPAGEW = 1;
inline constexpr UINT CPSFUNC_SET_RESULT = 9;
inline constexpr WORD PROPSHEETUI_REASON_INIT = 0;
inline constexpr WORD PROPSHEETUI_REASON_GET_INFO_HEADER = 1;
inline constexpr WORD PROPSHEETUI_REASON_DESTROY = 2;
inline constexpr WORD PROPSHEETUI_REASON_SET_RESULT = 3;
inline constexpr WORD PROPSHEETUI_REASON_GET_ICON = 4;
inline constexpr WORD PROPSHEETUI_INFO_VERSION = 0x0100;
inline constexpr LONG CPSUI_CANCEL = 0;
inline constexpr LONG CPSUI_OK = 1;
inline constexpr DWORD DM_NOPERMISSION = 0x0020;

// Property-sheet page flags.
inline constexpr DWORD PSP_DEFAULT = 0x00000000;
inline constexpr DWORD PSP_DLGINDIRECT = 0x00000001;
inline constexpr DWORD PSP_USEHICON = 0x00000002;

struct OPTPARAM {
  WORD cbSize;
  BYTE Flags;
  BYTE Style;
  WCHAR* pData;
  ULONG_PTR IconID;
  LPARAM lParam;
  ULONG_PTR dwReserved[2];
};

struct OPTTYPE {
  WORD cbSize;
  BYTE Type;
  BYTE Flags;
  WORD Count;
  WORD BegCtrlID;
  OPTPARAM* pOptParam;
  WORD Style;
  WORD wReserved[3];
  ULONG_PTR dwReserved[3];
};

struct OIEXT {
  WORD cbSize;
  WORD Flags;
  HMODULE hInstCaller;
  WCHAR* pHelpFile;
  ULONG_PTR dwReserved[4];
};

struct OPTITEM {
  WORD cbSize;
  BYTE Level;
  BYTE DlgPageIdx;
  DWORD Flags;
  ULONG_PTR UserData;
  WCHAR* pName;  // a text, or a string identifier below 0x10000
  union {
    LONG Sel;
    WCHAR* pSel;
  };
  union {
    void* pExtChkBox;
    void* pExtPush;
  };
  OPTTYPE* pOptType;
  DWORD HelpIndex;
  BYTE DMPubID;
  BYTE UserItemID;
  WORD wReserved;
  OIEXT* pOIExt;
  ULONG_PTR dwReserved[3];
};

// What the PostScript driver hangs on each of its items' UserData.
struct USERDATA {
  DWORD dwSize;
  ULONG_PTR dwItemID;
  char* pKeyWordName;
  DWORD dwReserved[8];
};

struct CPSUICBPARAM {
  WORD cbSize;
  WORD Reason;
  HWND hDlg;
  OPTITEM* pOptItem;
  WORD cOptItem;
  WORD Flags;
  OPTITEM* pCurItem;
  union {
    LONG OldSel;
    WCHAR* pOldSel;
  };
  ULONG_PTR UserData;
  ULONG_PTR Result;
};

struct SETRESULT_INFO {
  WORD cbSize;
  WORD wReserved;
  HANDLE hSetResult;
  LRESULT Result;
};

struct PROPSHEETUI_INFO_HEADER {
  WORD cbSize;
  WORD Flags;
  WCHAR* pTitle;
  HWND hWndParent;
  HMODULE hInst;
  union {
    HICON hIcon;
    ULONG_PTR IconID;
  };
};

// A property-sheet page as the plug-in describes it to the sheet function (the layout with
// header titles, 48 bytes on 32-bit Windows).
struct PROPSHEETPAGEW {
  DWORD dwSize;
  DWORD dwFlags;
  HMODULE hInstance;
  union {
    const WCHAR* pszTemplate;  // a resource identifier below 0x10000
    const void* pResource;
  };
  union {
    HICON hIcon;
    const WCHAR* pszIcon;
  };
  const WCHAR* pszTitle;
  DLGPROC pfnDlgProc;
  LPARAM lParam;
  void* pfnCallback;
  UINT* pcRefParent;
  const WCHAR* pszHeaderTitle;
  const WCHAR* pszHeaderSubTitle;
};

// A string or resource identifier passed where a text pointer goes.
inline WCHAR* MakeIntResource(ULONG_PTR id) { return reinterpret_cast<WCHAR*>(id); }
inline bool IsIntResource(const void* text) { return (reinterpret_cast<ULONG_PTR>(text) >> 16) == 0; }

}  // namespace zl
