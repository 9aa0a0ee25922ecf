// A fresh printer store for one test, with drivers made of real files.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "interface/win_types.h"
#include "test_text.h"

namespace zl::testing {

struct DriverFile {
  std::string name;
  std::string content;
};

class TestStore {
 public:
  TestStore();
  ~TestStore();
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // A folder for files a test writes itself.
  std::filesystem::path Scratch() const { return root_ / "scratch"; }

  // Installs a driver whose dependent files are the given files, in that order, and a
  // printer that uses it; answers a handle opened with full access.
  HANDLE AddPrinter(const std::string& printerName, const std::string& driverName,
                    const std::vector<DriverFile>& files);
  // The bundled sample driver and a printer for it.
  HANDLE AddSamplePrinter(const std::string& printerName = "Sample");

  // The installed copy of a driver file.
  std::filesystem::path InstalledFile(const std::string& name) const;

 private:
  std::filesystem::path root_;
  std::vector<HANDLE> handles_;
};

}  // namespace zl::testing
