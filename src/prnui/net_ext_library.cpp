#include "prnui/net_ext_library.h"

#include "core/driver_files.h"
#include "core/plain_file_name.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr DWORD kLibraryNameUnits = 262;

}  // namespace

NetExtLibrary::NetExtLibrary(HANDLE printer) {
  WCHAR name[kLibraryNameUnits] = {};
  ReadModelString(printer, u"NetExtDLL", name, kLibraryNameUnits);
  // A bare name would be searched along the library path, which includes the current
  // folder; only the copy installed with the driver is trusted.
  const std::optional<WString> path = PathInFolder(DriverFolder(printer), name);
  if (path) module_ = Library().Load(path->c_str());
}

NetExtLibrary::~NetExtLibrary() {
  if (module_ != nullptr) Library().Release(module_);
}

void* NetExtLibrary::FindExport(const char* name) const {
  return module_ == nullptr ? nullptr : Library().FindExport(module_, name);
}

std::optional<std::string> NetExtPrinterName(const WCHAR* printerName) {
  if (printerName == nullptr) return std::nullopt;
  const WStringView name(printerName);
  std::string ansi = System().ToAnsi(name);
  if (ansi.size() > kNetExtPrinterNameBytes || System().FromAnsi(ansi) != name) return std::nullopt;
  return ansi;
}

}  // namespace zl
