// The Advanced dialog (204) of the Job Options page: mirrored printing, job spooling to the
// printer's hard disk, maintenance before printing, and the compression class.
#pragma once

#include "docui/document_context.h"

namespace zl {

// Runs the dialog modally over owner: 1 when the user confirmed (the wanted selections and
// the compression class are stored), 0 when cancelled, -1 when it could not be shown.
INT_PTR RunAdvancedDialog(HWND owner, DocumentContext& context);

}  // namespace zl
