#include "shown_message_boxes.h"

#include <utility>

#include "win32/win32_handles.h"

namespace zl::testing {
namespace {

// The static control that holds a message box's text.
constexpr int kMessageBoxText = 0xFFFF;

std::vector<ShownMessageBoxes::Box>* recording = nullptr;

WString TextOf(::HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return win32::FromApi(text);
}

// A message box has its caption and text once its WM_INITDIALOG has been handled, before
// its modal loop lets anything answer it.
::LRESULT CALLBACK RecordMessageBox(int code, ::WPARAM wParam, ::LPARAM lParam) {
  const auto* message = reinterpret_cast<const ::CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && recording != nullptr && message->message == WM_INITDIALOG) {
    const ::HWND text = GetDlgItem(message->hwnd, kMessageBoxText);
    if (text != nullptr) recording->push_back({TextOf(message->hwnd), TextOf(text)});
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

ShownMessageBoxes::ShownMessageBoxes() {
  static std::vector<Box> boxes;
  boxes.clear();
  recording = &boxes;
  hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, RecordMessageBox, nullptr, GetCurrentThreadId());
}

ShownMessageBoxes::~ShownMessageBoxes() {
  if (hook_ != nullptr) UnhookWindowsHookEx(static_cast<::HHOOK>(hook_));
  recording = nullptr;
}

std::vector<ShownMessageBoxes::Box> ShownMessageBoxes::Take() {
  return recording != nullptr ? std::exchange(*recording, {}) : std::vector<Box>{};
}

}  // namespace zl::testing
