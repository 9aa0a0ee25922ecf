/*
 * Shows message boxes with texts from the plug-in's resources or from the system's error list.
 */
#include <string>

#include "core/module_state.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr INT kTextUnits = 300;
constexpr INT kCaptionUnits = 80;

}  // namespace

void ShowMessageById(HWND owner, UINT textId, UINT captionId, UINT style) {
  // Both buffers start as empty strings, so they are terminated before anything is loaded.
  WCHAR text[kTextUnits] = {};
  WCHAR caption[kCaptionUnits] = {};
  Resources().LoadText(Module().module, textId, text, kTextUnits);
  if (captionId != 0) Resources().LoadText(Module().module, captionId, caption, kCaptionUnits);
  Notices().ShowMessageBox(owner, text, captionId != 0 ? caption : nullptr, style);
}

void ShowLastErrorBox() {
  // Read first, because any later call may replace the thread's last error.
  const DWORD error = System().LastError();
  WString text = Notices().ErrorText(error);
  if (text.empty()) {  // the system has no text for it: its number, rather than an empty box
    const std::string number = std::to_string(error);
    // Digits are plain ASCII, so widening each character is enough: error 5 becomes u"5".
    text.assign(number.begin(), number.end());
  }
  Notices().ShowMessageBox(nullptr, text.c_str(), u"Error", MB_OK | MB_ICONINFORMATION);
}

}  // namespace zl
