// The Windows build of the host shows the real dialogs instead: it has no headless toolkit.
#include "host_error.h"
#include "render_command.h"

namespace zl::host {

int RenderCommand(const Options&, std::ostream&) {
  throw HostError(
      "render is not available in the Windows build of zlhost (it draws with the headless toolkit); "
      "run it in the Linux build");
}

}  // namespace zl::host
