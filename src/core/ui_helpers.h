// Small user-interface operations every page and dialog of the plug-in shares: runs of
// controls, message boxes, the page artwork, the property sheet, the system test and
// context help. They work through the user-interface port only.
#pragma once

#include "interface/win_types.h"

namespace zl {

// Runs of controls, first..last inclusive (nothing when last < first). A missing control
// is simply skipped.
// Disables the run (enable FALSE) or leaves it as it is: a control ends enabled only
// when it was enabled and enable is TRUE.
void EnableControlRange(HWND dialog, WORD first, WORD last, BOOL enable);
// Non-zero: each control shown and enabled; zero: hidden and disabled.
void ShowControlRange(HWND dialog, WORD first, WORD last, BOOL show);
void DestroyControlRange(HWND dialog, WORD first, WORD last);

// A message box with a text of the plug-in's string table (up to 299 characters) and,
// unless captionId is 0, a caption from it (up to 79); caption 0 gives the system's.
void ShowMessageById(HWND owner, UINT textId, UINT captionId, UINT style);
// The system's text for the thread's last error in a box without owner, caption "Error",
// information icon.
void ShowLastErrorBox();

// Bitmap bitmapId of module at the top-left corner of control controlId, in its own size,
// on the dialog, with every magenta pixel (255, 0, 255) leaving the dialog as it was.
void DrawPageLogo(HWND dialog, HMODULE module, INT controlId, UINT bitmapId);
// Bitmap bitmapId of module two pixels inside the top-left corner of control controlId,
// with its colour table realised as a palette, in a sunken frame of three polylines: black
// at the top and left just around the picture, then the button shadow colour at the top
// and left one pixel further out, then the button highlight colour at the right and bottom.
void DrawPreviewBitmap(HWND dialog, HMODULE module, UINT bitmapId, INT controlId);

// Tells the page's property sheet that the page changed (its Apply button comes on).
void NotifySheetChanged(HWND page);
// Once per process, after a plug-in page was initialised and before the driver's own page
// was visited, and only while the printer's data cannot be written: switches the sheet to
// page index 2 and back to the page that was current.
void VisitDriverPageOnce(HWND page);

// TRUE on Windows XP and Server 2003 (version 5.1 and 5.2): the version can be read, its
// major number is 5 and its minor number at least 1.
BOOL IsWindowsXpOrServer2003();

// Context help for a page or dialog: WM_HELP opens the driver's help file (HELP_WM_HELP)
// for the control that asked, WM_CONTEXTMENU (HELP_CONTEXTMENU) for the window in wParam,
// both with the shared help table; a handle of -1 asks for nothing. Answers whether the
// message was one of the two.
bool AnswerContextHelp(const WCHAR* helpFile, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zl
