// The printer model's network-extension library ("NetExtDLL" of its capability section),
// loaded by full path from the driver's folder for one query and released right after.
#pragma once

#include <optional>
#include <string>

#include "interface/net_ext.h"

namespace zl {

class NetExtLibrary {
 public:
  // Loads the library the printer's model names. It stays unloaded when the model names
  // none, when the name is not a plain file name (IsPlainFileName), or
  // when the file in the driver's folder does not load.
  explicit NetExtLibrary(HANDLE printer);
  ~NetExtLibrary();
  NetExtLibrary(const NetExtLibrary&) = delete;
  NetExtLibrary& operator=(const NetExtLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  // An export of the loaded library; null when it is not loaded or lacks the export.
  template <typename Function>
  Function Export(const char* name) const {
    return reinterpret_cast<Function>(FindExport(name));
  }

 private:
  void* FindExport(const char* name) const;

  HMODULE module_ = nullptr;
};

// The printer's name in the ANSI code page, as the library takes it; nothing when the code
// page cannot carry every character or the name is longer than the library takes, since
// any shortened or replaced name would be another printer's.
std::optional<std::string> NetExtPrinterName(const WCHAR* printerName);

}  // namespace zl
