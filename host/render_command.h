// zlhost render: a dialog or page of the plug-in's or the support library's resources,
// drawn headless as the Windows classic theme shows it, saved as a PNG file.
#pragma once

#include <ostream>

#include "options.h"

namespace zl::host {

// zlhost render DIALOG_ID --png FILE [--module plugin|support]
int RenderCommand(const Options& options, std::ostream& out);

}  // namespace zl::host
