// Nothing thrown inside the plug-in may reach the driver: an exception unwinding through
// the driver's frames would end the driver's process. Every entry point the driver or the
// system calls (COM methods, sheet functions, callbacks, dialog procedures) runs its body
// through one of these barriers, which turn an exception into the entry's failure answer.
#pragma once

#include <new>

#include "interface/com.h"
#include "platform/platform.h"

namespace zl {

// For methods that answer a COM result: E_OUTOFMEMORY for an allocation that failed,
// E_FAIL for anything else.
template <typename Body>
HRESULT GuardResult(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    if (platform().system != nullptr) System().SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// For callbacks and procedures that answer a value: failure (FALSE, "not handled", "no
// action") whatever was thrown.
template <typename Result, typename Body>
Result GuardValue(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

}  // namespace zl
