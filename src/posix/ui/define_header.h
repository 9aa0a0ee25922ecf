// The numbers a resource header defines: "#define NAME number" lines, between comments,
// an include guard and #ifndef/#endif blocks, as resource_ids.h and support_ids.h keep them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zl::posix::ui {

using DefineTable = std::map<std::string, long, std::less<>>;

// Adds the header's definitions to names. A name defined again with another number, a
// definition whose value is not a decimal or 0x-hexadecimal number, or any other kind of
// line is an error (false, with "line N: ..." in error).
bool ReadDefines(std::string_view header, DefineTable& names, std::string* error);

}  // namespace zl::posix::ui
