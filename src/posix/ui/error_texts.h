// The system's texts for Windows error codes, in the stand-in's user language (Simplified
// Chinese), as FormatMessage gives them: a sentence ending with a line break.
#pragma once

#include "interface/win_types.h"

namespace zl::posix::ui {

// Empty for a code the stand-in has no text for, as FormatMessage fails then.
WString SystemErrorText(DWORD error);

}  // namespace zl::posix::ui
