// The style names a resource script may use, as <winresrc.h> gives them to the resource
// compiler.
#pragma once

#include <optional>
#include <string_view>

#include "interface/win_types.h"

namespace zl::posix::ui {

// The value of a style name; nullopt for a name the toolkit does not model.
std::optional<DWORD> StyleValue(std::string_view name);

}  // namespace zl::posix::ui
