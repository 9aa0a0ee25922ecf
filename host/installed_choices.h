// The printer's installable options for a PPD: what the printer's stored state says, the
// PPD's defaults where it says nothing, and what the host is told to install on top.
#pragma once

#include <string_view>

#include "installed_options.h"
#include "ppd/ppd_model.h"

namespace zl::host {

// One entry per installable option of the PPD, in its order: the choice assignments name
// ("ZLHDD=True,ZLFinisher=True"), else the stored choice when it is one of the option's,
// else the PPD's default. An assignment that names no installable option or none of its
// choices throws a HostError listing what it could name.
InstalledOptions ResolveInstalledOptions(const PpdModel& model, const InstalledOptions& stored,
                                         std::string_view assignments);

}  // namespace zl::host
