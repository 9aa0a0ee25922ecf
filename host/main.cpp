// zlhost: plays the PostScript driver's user-interface module around the plug-in.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "common/utf8.h"
#include "host_error.h"
#include "host_platform.h"

namespace {

int Run(std::vector<std::string> arguments) {
  try {
    zl::host::CheckPlatformSettings();
    const int status = zl::host::RunCommand(arguments, std::cout);
    // What a command prints is its answer: a standard output that could not take it all is
    // a failure, not a success.
    if (!std::cout.flush()) throw zl::host::HostError("cannot write the standard output");
    return status;
  } catch (const zl::host::HostError& error) {
    std::cerr << "zlhost: " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "zlhost: unexpected failure: " << error.what() << "\n";
  }
  return 1;
}

}  // namespace

#if defined(_WIN32)
// Windows hands the arguments over as UTF-16.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zl::ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  return Run(arguments);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
