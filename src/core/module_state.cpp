/*
 * Keeps the process-wide state in one object, built at the first call of Module, and manages the
 * support libraries cached in it by path.
 */
#include "core/module_state.h"

#include "core/wide_text.h"
#include "platform/platform.h"

namespace zl {

ModuleState& Module() {
  static ModuleState state;
  return state;
}

HMODULE SupportLibraryAt(const WString& fullPath) {
  auto& libraries = Module().supportLibraries;
  // Paths differing only in ASCII case share one handle.
  for (const auto& [path, library] : libraries)
    if (EqualsIgnoringAsciiCase(path, fullPath)) return library;
  HMODULE library = Library().LoadResources(fullPath.c_str());
  if (library != nullptr) libraries.emplace_back(fullPath, library);
  return library;
}

void ReleaseSupportLibraries() {
  auto& libraries = Module().supportLibraries;
  for (const auto& entry : libraries) Library().Release(entry.second);
  // Emptying the list makes later lookups load again instead of answering released handles.
  libraries.clear();
}

void OnProcessAttach(HMODULE module) { Module().module = module; }

void OnProcessDetach(bool processEnding) {
  if (!processEnding) ReleaseSupportLibraries();
}

}  // namespace zl
