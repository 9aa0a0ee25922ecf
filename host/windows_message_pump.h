// The Windows host's own windows and the plug-in's run on the host's thread: between two
// steps the host delivers what the thread's message loop would deliver now.
#pragma once

#include <windows.h>

namespace zl::host {

inline void Pump() {
  ::MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zl::host
