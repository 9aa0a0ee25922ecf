/*
 * Keeps the process's single module state, created at first use, and releases the support library
 * at detach.
 */
#include "core/module_state.h"

#include "platform/platform.h"

namespace zl {

ModuleState& Module() {
  static ModuleState state;
  return state;
}

void OnProcessAttach(HMODULE module) {
  Module().module = module;
  Module().supportLibrary = nullptr;
}

void OnProcessDetach() {
  ModuleState& state = Module();
  if (state.supportLibrary != nullptr) {
    Library().Release(state.supportLibrary);
    // Cleared so that a repeated detach releases nothing.
    state.supportLibrary = nullptr;
  }
}

}  // namespace zl
