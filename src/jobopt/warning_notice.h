// The warning notices a choice on the Job Options page or in the Job PIN dialog shows once:
// notice 0 (dialog 300) about stapling, notice 1 (dialog 301) about asking for a job name
// per job. A user who clears "show this message next time" and confirms switches the
// notice off in the driver's configuration INI, for every user of that driver.
#pragma once

#include "docui/document_context.h"

namespace zl {

inline constexpr int kStapleNotice = 0;
inline constexpr int kJobNameNotice = 1;

// Shows the notice unless it is switched off. Answers the stored switch-off value when it
// was off, otherwise what the dialog ended with.
INT_PTR ShowWarningNotice(HWND owner, const DocumentContext& context, int notice);

}  // namespace zl
