#include "colour_file_command.h"

#include "colour/crd_file.h"
#include "common/utf8.h"
#include "host_error.h"
#include "oem_heap.h"
#include "platform/platform.h"

namespace zl::host {
int ColourFileCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  const auto target = options.Value("--out");
  if (!target) throw HostError("colour-file needs --out FILE");
  const unsigned long intent = ParseCount(options.Value("--intent").value_or("0"), "--intent");
  if (intent > 3) throw HostError("--intent must be 0 to 3 (perceptual, saturation, relative, absolute)");
  const WString input = FromUtf8(options.Value("--input").value_or(""));
  const WString output = FromUtf8(options.Value("--output").value_or(""));
  const WString path = FromUtf8(*target);

  System().SetLastError(0);
  const OemHeap heap;
  const int result = WriteCrdFile(path.c_str(), heap.Handle(), input.c_str(), output.c_str(), static_cast<int>(intent));
  if (result != kCrdWritten) {
    const DWORD error = System().LastError();
    throw HostError("colour-file: result " + std::to_string(result) + ": " + CrdResultText(result) +
                    (error != 0 ? " (system error " + std::to_string(error) + ")" : "") + "; " + *target +
                    " left as it was");
  }
  out << "wrote " << *target << "\n";
  return 0;
}

}  // namespace zl::host
