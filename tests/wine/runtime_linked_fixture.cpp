// A DLL linked with the compiler's default run-time DLLs, which the export check must
// refuse: its strings come from libstdc++.
#include <string>

std::string FixtureText(std::size_t length) { return std::string(length, 'x'); }
