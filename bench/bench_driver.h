// The sample driver as the benchmarks meet it: installed once into a temporary printer
// store, with the plug-in loaded once through DllGetClassObject, as the driver holds it.
#pragma once

#include <filesystem>
#include <vector>

#include "driver_install.h"
#include "plugin_session.h"
#include "ppd/ppd_model.h"

namespace zl::bench {

class SampleDriver {
 public:
  // Made on first use; a failure throws the host's error.
  static SampleDriver& Get();

  host::InstalledPrinter& Printer() { return printer_; }
  host::PluginSession& Plugin() { return plugin_; }
  const host::PpdModel& Model() const { return model_; }
  const std::filesystem::path& PpdPath() const { return printer_.DataFile(); }
  // A folder for the files a benchmark writes, removed with the printer store.
  std::filesystem::path Scratch() const;
  // The private DEVMODE the plug-in makes by default for the printer.
  std::vector<unsigned char> DefaultDevmode();

 private:
  SampleDriver();

  host::InstalledPrinter printer_;
  host::PluginSession plugin_;
  host::PpdModel model_;
};

}  // namespace zl::bench
