// The DLL's process-wide handles and counters.
#pragma once

#include <atomic>

#include "interface/win_types.h"

namespace zl {

struct ModuleState {
  HMODULE module = nullptr;  // this DLL; resources are loaded from it
  std::atomic<LONG> serverLocks{0};
  std::atomic<LONG> liveObjects{0};
};

ModuleState& Module();

// The support library at fullPath, mapped for its resources only: loaded once per file
// and kept for every later sheet of a driver that names the same file, so that each
// driver's sheet shows its own library's page. Null when it does not load (tried again at
// the next call).
HMODULE SupportLibraryAt(const WString& fullPath);
// Releases every support library; called when the last plug-in object goes.
void ReleaseSupportLibraries();

// The DLL entry's work, called by the platform's loader glue. processEnding tells a
// detach at process exit (DllMain's reserved argument non-null), when no library may be
// released: the loader lock is held and the libraries may be gone already.
void OnProcessAttach(HMODULE module);
void OnProcessDetach(bool processEnding);

}  // namespace zl
