/*
 * Chooses the module's path from the options: the plug-in named or the default one, or the support
 * library in the default plug-in's folder, which --plugin does not change.
 */
#include "module_path.h"

#include "common/utf8.h"
#include "host_error.h"
#include "plugin_session.h"

namespace zl::host {

WString ResourceModulePath(const Options& options) {
  const std::string module = options.Value("--module").value_or("plugin");
  if (module == "plugin") return options.Value("--plugin") ? FromUtf8(*options.Value("--plugin")) : DefaultPluginPath();
  if (module == "support") {
    const WString plugin = DefaultPluginPath();
    // Keeps the folder with its last separator. Without one, npos + 1 wraps to 0 and the bare file
    // name is left.
    return plugin.substr(0, plugin.find_last_of(u"/\\") + 1) + FromUtf8(LibraryFileName("zlsupport"));
  }
  throw HostError("--module must be plugin or support, not \"" + module + "\"");
}

}  // namespace zl::host
