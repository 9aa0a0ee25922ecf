// What the tests of the headless user interface share: the plug-in's and the support
// library's modules, a dialog procedure that writes down the notifications it receives
// and answers as a test tells it, and a fixture that starts each test from a clean toolkit.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless/headless_user.h"
#include "interface/compstui.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "posix/ui/headless_ui.h"

namespace zl::testing {

// Loaded once, for the whole test program.
HMODULE PluginModule();
HMODULE SupportModule();

// The notifications the recording procedure received, one readable line each:
//   "WM_INITDIALOG @113", "EN_UPDATE 1006", "CBN_SELCHANGE 1304", "BN_CLICKED 1007",
//   "LVN_ITEMCHANGED 1052 row 2 +S", "UDN_DELTAPOS 1515", "WM_VSCROLL 1515",
//   "PSN_KILLACTIVE @111"   (@ names the template of the dialog that received it)
// Other messages are not written down.
struct Recorder {
  std::vector<std::string> lines;
  // Runs first for every message; what it answers is the procedure's answer. Without it
  // the procedure answers TRUE to WM_INITDIALOG and 0 otherwise.
  std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> react;

  // The lines since the last call.
  std::vector<std::string> Take();
};
Recorder& Recorded();
INT_PTR ZL_STDCALL RecordingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Starts from a toolkit with nothing shown, nothing queued and nothing recorded, and
// destroys the dialogs and sheets a test opened.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A pop-up dialog of a module, built modeless with the recording procedure and shown.
  HWND OpenDialog(UINT templateId, HMODULE module = PluginModule());

  posix::ui::HeadlessUi& ui_ = posix::ui::Headless();
  // Plays the queued answers and records what was shown.
  host::headless::HeadlessUser& user_ = host::headless::User();
  std::vector<HWND> opened_;
};

// A page record for a headless sheet: a template of module with the recording procedure.
PROPSHEETPAGEW PageRecord(UINT templateId, HMODULE module = PluginModule(), LPARAM param = 0);

}  // namespace zl::testing
