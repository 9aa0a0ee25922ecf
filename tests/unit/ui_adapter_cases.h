// The expectations of the user-interface port and its helpers that both adapters are held
// to: the headless toolkit's tests and the Windows tests under Wine run the same tables.
#pragma once

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "interface/win_types.h"
#include "platform/ui_geometry.h"
#include "resources/resource_ids.h"
#include "resources/support/support_ids.h"

namespace zl::testing {

// Each test program loads these modules its own way.
HMODULE PluginModule();
HMODULE SupportModule();
// And answers these its own way, as the plug-in never asks them: CreateDialogParamW of a
// pop-up dialog with no owner, and IsWindowVisible.
HWND OpenModeless(HMODULE module, UINT templateId, DLGPROC procedure);
bool IsShown(HWND window);

// ---- Resources of the plug-in -----------------------------------------------------------------

// A string of the plug-in loaded into a buffer of `capacity` units (of 64): the text and
// the units copied.
struct LoadTextCase {
  UINT id;
  INT capacity;
  const char* text;
  INT copied;
};
const std::vector<LoadTextCase>& LoadTextCases();

// A bitmap resource, a packed DIB with a 40-byte header, and its size in pixels.
struct BitmapSizeCase {
  HMODULE (*module)();
  UINT id;
  LONG width;
  LONG height;
};
const std::vector<BitmapSizeCase>& BitmapSizeCases();

// ---- Control runs ---------------------------------------------------------------------------

struct ControlState {
  bool exists = true;
  bool enabled = true;
  bool visible = true;
  friend bool operator==(const ControlState&, const ControlState&) = default;
};
std::ostream& operator<<(std::ostream& out, const ControlState& state);

// A control of the dialog as the port sees it.
ControlState StateOf(HWND dialog, INT id);

// Each case runs on a fresh job PIN dialog whose request-a-job-name check box was disabled
// first, then the controls listed have the states given.
inline constexpr UINT kControlRangeDialog = IDD_JOB_PIN;
inline constexpr INT kInitiallyDisabled = IDC_REQUEST_JOB_NAME;
struct ControlRangeCase {
  const char* what;
  std::function<void(HWND)> act;
  std::vector<std::pair<INT, ControlState>> expected;
};
const std::vector<ControlRangeCase>& ControlRangeCases();

// ---- Page artwork ---------------------------------------------------------------------------

// A bitmap of a module drawn at a control of a page of that module.
struct ArtworkCase {
  UINT page;
  HMODULE (*module)();
  UINT bitmap;
  INT control;
};
const std::vector<ArtworkCase>& PreviewCases();
const std::vector<ArtworkCase>& LogoCases();

// What a framed preview puts at a pixel near it, for a picture of width x height drawn at a
// control whose top-left corner is `corner`.
enum class FramePart { kUntouched, kPicture, kBlack, kShadow, kHighlight };
FramePart PreviewFramePartAt(int px, int py, UiPoint corner, int width, int height);

// The colour of a logo that leaves the page as it was: magenta.
inline constexpr COLORREF kLogoTransparent = 0x00FF00FF;

// ---- The one switch to the driver's page ----------------------------------------------------

// A sheet of the pages 113, 111, 109 and the support library's 800, current on the second;
// VisitDriverPageOnce is called twice on that page. The calls are what the pages were told,
// "" for nothing.
struct VisitCase {
  const char* what;
  bool printerDataWritable;
  DWORD flagsBefore;
  const char* firstCall;
  const char* secondCall;
};
const std::vector<VisitCase>& VisitCases();
inline constexpr int kVisitCurrentPage = 1;

}  // namespace zl::testing
