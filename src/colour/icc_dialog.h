// The ICC setting dialog: one setting's input and output profile, intent, comment and
// name. Its OK writes the setting's data file first and accepts the setting only when that
// succeeded.
#pragma once

#include "colour/icc_settings.h"

namespace zl {

struct IccEditRequest {
  HANDLE heap;    // the host's plug-in heap
  BOOL accepted;  // set by the dialog: it ended with OK after the data file was written
  HANDLE printer;
  WORD position;  // the setting edited; a new one sits at the list's count
  IccSetting** list;
  const WCHAR* helpFile;  // the sheet's help file, for context help
};

// Runs the dialog over owner; answers the request's accepted flag. When the dialog cannot
// be created the system's error is shown and the flag stays FALSE.
BOOL EditIccSetting(HWND owner, IccEditRequest& request);

}  // namespace zl
