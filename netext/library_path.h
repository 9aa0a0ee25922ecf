// Where the stand-in library was loaded from: its simulation file, result file and call
// record lie beside it.
#pragma once

#include <string>

namespace zl::netext {

// The library's own file, as a path the C++ library opens; empty when unknown.
std::string LibraryPath();

// A path of LibraryPath's form as the library's callers take it: in the ANSI code page.
std::string CallersPath(const std::string& path);

}  // namespace zl::netext
