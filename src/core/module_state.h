// The DLL's process-wide handles and counters.
#pragma once

#include <atomic>

#include "interface/win_types.h"

namespace zl {

struct ModuleState {
  HMODULE module = nullptr;                 // this DLL; resources are loaded from it
  HMODULE supportLibrary = nullptr;         // loaded at most once per process
  std::atomic<LONG> serverLocks{0};
  std::atomic<LONG> liveObjects{0};
};

ModuleState& Module();

// The DLL entry's work, called by the platform's loader glue.
void OnProcessAttach(HMODULE module);
void OnProcessDetach();

}  // namespace zl
