// The Job PIN dialog (202): the job name and four-digit PIN of held jobs, or the request
// for a job name per job, kept in the document's private DEVMODE.
#pragma once

#include "docui/document_context.h"

namespace zl {

// Runs the dialog modally over owner: 1 when the user confirmed valid values (they are
// stored), 0 when cancelled (nothing stored), -1 when it could not be shown.
INT_PTR RunJobPinDialog(HWND owner, DocumentContext& context);

}  // namespace zl
