// A last error that no function sets. Preset before a call, it shows whether the call set
// the last error or left it alone, which ERROR_SUCCESS cannot tell apart from a call that
// clears it.
#pragma once

#include "interface/win_types.h"

namespace zl {

inline constexpr DWORD kLastErrorSentinel = 0xDEADBEEF;

}  // namespace zl
