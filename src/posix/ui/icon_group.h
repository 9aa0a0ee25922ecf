// Icons as the resource compiler stores them: a group (RT_GROUP_ICON) listing the sizes
// and the numbers of its images, each image a resource of its own (RT_ICON). The toolkit
// draws .ico files, so a group is put back together as the .ico file it was made from.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "interface/win_types.h"

namespace zl::posix::ui {

// The image resource of a number; nullopt when the module has none.
using IconImageLookup = std::function<std::optional<std::span<const BYTE>>(WORD number)>;

// The .ico file of group icon id. Throws ResourceFormatError when the group's directory
// is not an icon directory, runs past its data or names an image the module lacks.
std::vector<BYTE> AssembleIconFile(UINT id, std::span<const BYTE> group, const IconImageLookup& imageOf);

}  // namespace zl::posix::ui
