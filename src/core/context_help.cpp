/*
 * Answers the two help messages by opening help for the window concerned, with the shared id table
 * as data. True means the message was one of these two, even when no window was named and nothing
 * opened.
 */
#include "core/driver_files.h"
#include "core/help_table.h"
#include "core/ui_helpers.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

const HWND kNoWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

void OpenHelp(const WCHAR* helpFile, HWND window, UINT command) {
  Notices().ShowHelp(window, helpFile, command, reinterpret_cast<ULONG_PTR>(HelpTableWords()));
}

}  // namespace

bool AnswerContextHelp(const WCHAR* helpFile, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) {
    // For WM_HELP, lParam is a pointer to this record rather than a plain value.
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    if (info != nullptr && info->hItemHandle != kNoWindow) OpenHelp(helpFile, info->hItemHandle, HELP_WM_HELP);
    return true;
  }
  if (message == WM_CONTEXTMENU) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (window != kNoWindow) OpenHelp(helpFile, window, HELP_CONTEXTMENU);
    return true;
  }
  return false;
}

}  // namespace zl
