// The plug-in's detection button under Wine: the network library is loaded from the driver's
// folder by full path, never found by its bare name elsewhere (here: beside this program,
// the folder a bare name is searched in first).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/utf8.h"
#include "platform/platform.h"
#include "plugin_session.h"
#include "spooler_printer.h"

namespace zl {
namespace {

namespace fs = std::filesystem;
using testing::SpoolerPrinter;

constexpr const WCHAR* kPrinterName = u"ZL Wine Detection";

fs::path DriverFolder() {
  const auto directory = Spooler().DriverDirectory(kDriverEnvironment, 260);
  return directory ? fs::path(directory->c_str()) / "3" : fs::path();
}

// The plug-in's item after the driver's two printer-properties calls.
OPTITEM BuildPluginItem(host::PluginSession& session, HANDLE printer) {
  WString name = kPrinterName;
  OEMCUIPPARAM param{};
  param.cbSize = sizeof param;
  param.poemuiobj = session.Services().UiObject();
  param.hPrinter = printer;
  param.pPrinterName = name.data();
  param.hModule = session.Library();
  param.hOEMHeap = Heap().Create();
  EXPECT_EQ(session.Plugin().CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
  OPTITEM item{};
  param.pOEMOptItems = &item;
  EXPECT_EQ(session.Plugin().CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
  Heap().Destroy(param.hOEMHeap);
  return item;
}

TEST(NetExtLoading, TheLibraryComesFromTheDriverFolderOnly) {
  SpoolerPrinter printer(kPrinterName);
  host::PluginSession session{WString()};
  const fs::path driverFolder = DriverFolder();
  ASSERT_FALSE(driverFolder.empty());
  const fs::path besideProgram = fs::path(ToUtf8(session.Path())).parent_path();
  // A simulation beside the library this program was built with, which serves the printer.
  std::ofstream(besideProgram / "zlnetext.sim") << "[ZL Wine Detection]\ncapable=1\n";
  EXPECT_TRUE(BuildPluginItem(session, printer.Handle()).Flags & OPTIF_HIDE);

  std::error_code error;
  fs::copy_file(besideProgram / "zlnetext.dll", driverFolder / "zlnetext.dll", fs::copy_options::overwrite_existing,
                error);
  ASSERT_FALSE(error) << error.message();
  std::ofstream(driverFolder / "zlnetext.sim") << "[ZL Wine Detection]\ncapable=1\n";
  EXPECT_FALSE(BuildPluginItem(session, printer.Handle()).Flags & OPTIF_HIDE);
  fs::remove(driverFolder / "zlnetext.sim", error);
  fs::remove(besideProgram / "zlnetext.sim", error);
}

}  // namespace
}  // namespace zl
