/*
 * Turns the messages a dialog receives into short text lines that tests can compare, and supplies
 * the modules, page records and fixture around that. A message enters the recording procedure,
 * which formats it, appends the line to the one Recorder of the process and only then asks the
 * test's reaction for an answer. Tests take the lines out, which empties the list. The fixture
 * resets the recorder and the scripted user before and after each test, because all tests share
 * them. Dialogs opened through the fixture are shown and pumped first, and the lines from that are
 * dropped, so a test sees only what it causes itself.
 */
#include "ui_test_support.h"

#include <map>

#include "interface/compstui.h"
#include "platform/platform.h"
#include "posix/ui/dialog_window.h"
#include "test_text.h"
#include "ui_adapter_cases.h"

namespace zl::testing {
namespace {

using posix::ui::Headless;
using posix::ui::Window;

HMODULE Load(const char* path) {
  const HMODULE module = Library().Load(W(path).c_str());
  EXPECT_NE(module, nullptr) << path;
  return module;
}

// Codes without a name are printed as signed numbers, because common control notifications are
// negative values held in an unsigned type: 4294967291 is written as "code -5".
std::string Name(const std::map<UINT, const char*>& names, UINT code) {
  const auto it = names.find(code);
  return it != names.end() ? it->second : "code " + std::to_string(static_cast<INT>(code));
}

// Command codes are only unique within a control class. For example, LBN_SELCHANGE and
// CBN_SELCHANGE are both 1, so the sender's class has to choose the table.
std::string CommandName(WORD code, HWND sender) {
  const Window* control = Headless().Windows().Find(sender);
  if (control == nullptr) return "code " + std::to_string(code);
  if (control->IsClass(u"Edit"))
    return Name({{EN_SETFOCUS, "EN_SETFOCUS"},
                 {EN_KILLFOCUS, "EN_KILLFOCUS"},
                 {EN_CHANGE, "EN_CHANGE"},
                 {EN_UPDATE, "EN_UPDATE"},
                 {EN_MAXTEXT, "EN_MAXTEXT"}},
                code);
  if (control->IsClass(u"ComboBox"))
    return Name({{CBN_SELCHANGE, "CBN_SELCHANGE"},
                 {CBN_SETFOCUS, "CBN_SETFOCUS"},
                 {CBN_KILLFOCUS, "CBN_KILLFOCUS"},
                 {CBN_EDITCHANGE, "CBN_EDITCHANGE"},
                 {CBN_EDITUPDATE, "CBN_EDITUPDATE"},
                 {CBN_DROPDOWN, "CBN_DROPDOWN"},
                 {CBN_CLOSEUP, "CBN_CLOSEUP"},
                 {CBN_SELENDOK, "CBN_SELENDOK"}},
                code);
  if (control->IsClass(u"ListBox"))
    return Name({{LBN_SELCHANGE, "LBN_SELCHANGE"},
                 {LBN_DBLCLK, "LBN_DBLCLK"},
                 {LBN_SETFOCUS, "LBN_SETFOCUS"},
                 {LBN_KILLFOCUS, "LBN_KILLFOCUS"}},
                code);
  // Senders of any other class are treated as buttons, and codes other than BN_CLICKED appear as
  // numbers.
  return Name({{BN_CLICKED, "BN_CLICKED"}}, code);
}

std::string TemplateOf(HWND dialog) {
  const auto* window = Headless().Windows().FindAs<posix::ui::DialogWindow>(dialog);
  // A handle that is not a dialog window gives "@0" instead of failing.
  return "@" + std::to_string(window != nullptr ? window->TemplateId() : 0);
}

std::string NotifyLine(HWND dialog, const NMHDR& header) {
  static const std::map<UINT, const char*> kNames = {{NM_CLICK, "NM_CLICK"},
                                                     {NM_DBLCLK, "NM_DBLCLK"},
                                                     {NM_SETFOCUS, "NM_SETFOCUS"},
                                                     {NM_KILLFOCUS, "NM_KILLFOCUS"},
                                                     {LVN_ITEMCHANGING, "LVN_ITEMCHANGING"},
                                                     {LVN_ITEMCHANGED, "LVN_ITEMCHANGED"},
                                                     {LVN_INSERTITEM, "LVN_INSERTITEM"},
                                                     {LVN_DELETEITEM, "LVN_DELETEITEM"},
                                                     {LVN_DELETEALLITEMS, "LVN_DELETEALLITEMS"},
                                                     {UDN_DELTAPOS, "UDN_DELTAPOS"},
                                                     {PSN_SETACTIVE, "PSN_SETACTIVE"},
                                                     {PSN_KILLACTIVE, "PSN_KILLACTIVE"},
                                                     {PSN_APPLY, "PSN_APPLY"},
                                                     {PSN_RESET, "PSN_RESET"},
                                                     {PSN_QUERYCANCEL, "PSN_QUERYCANCEL"}};
  std::string line = Name(kNames, header.code);
  // Sheet codes are negative numbers stored as unsigned, with PSN_QUERYCANCEL (-209) as the lower
  // end and PSN_SETACTIVE (-200) as the upper. PSN_RESET, -203, falls between them. A code in this
  // range that has no name still gets the page's template.
  const bool fromSheet = header.code >= PSN_QUERYCANCEL && header.code <= PSN_SETACTIVE;
  if (fromSheet) {
    line += " " + TemplateOf(dialog);
    // Only after this check may the header be read as a PSHNOTIFY. Its lParam is nonzero when the
    // sheet is closing through OK and zero for Apply.
    if (header.code == PSN_APPLY)
      line += reinterpret_cast<const PSHNOTIFY&>(header).lParam != 0 ? " closing" : " staying";
    return line;
  }
  line += " " + std::to_string(header.idFrom);
  // These two codes come with a full NMLISTVIEW, so the cast below is limited to them.
  if (header.code == LVN_ITEMCHANGING || header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    line += " row " + std::to_string(change.iItem) + " ";
    // Only bits that differ are reported. Going from focused to focused and selected gives "+S";
    // going from both to neither gives "-S-F".
    const UINT gained = change.uNewState & ~change.uOldState;
    const UINT lost = change.uOldState & ~change.uNewState;
    if ((gained & LVIS_SELECTED) != 0) line += "+S";
    if ((gained & LVIS_FOCUSED) != 0) line += "+F";
    if ((lost & LVIS_SELECTED) != 0) line += "-S";
    if ((lost & LVIS_FOCUSED) != 0) line += "-F";
  }
  return line;
}

}  // namespace

// The dialog is neither shown nor added to the fixture's list, so the caller has to destroy it.
HWND OpenModeless(HMODULE module, UINT templateId, DLGPROC procedure) {
  return Headless().CreateModelessDialog(module, templateId, nullptr, procedure, 0);
}

bool IsShown(HWND window) { return Headless().IsVisible(window); }

// The static is set on the first call and kept, so a failed load is not tried again and later
// calls return the same null.
HMODULE PluginModule() {
  static const HMODULE module = Load(ZL_PLUGIN_PATH);
  return module;
}

HMODULE SupportModule() {
  static const HMODULE module = Load(ZL_SUPPORT_PATH);
  return module;
}

// The exchange leaves an empty list behind, so a second call straight afterwards returns nothing.
std::vector<std::string> Recorder::Take() { return std::exchange(lines, {}); }

Recorder& Recorded() {
  static Recorder recorder;
  return recorder;
}

INT_PTR ZL_STDCALL RecordingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Recorder& recorder = Recorded();
  switch (message) {
    case WM_INITDIALOG: recorder.lines.push_back("WM_INITDIALOG " + TemplateOf(dialog)); break;
    case WM_COMMAND:
      // The high word of wParam is the notification code, the low word the control id, and lParam
      // the control's handle.
      recorder.lines.push_back(CommandName(HighWord(wParam), reinterpret_cast<HWND>(lParam)) + " " +
                               std::to_string(LowWord(wParam)));
      break;
    case WM_NOTIFY: recorder.lines.push_back(NotifyLine(dialog, *reinterpret_cast<const NMHDR*>(lParam))); break;
    case WM_VSCROLL:
      // A scroll message without a known control behind it leaves no line.
      if (const Window* control = Headless().Windows().Find(reinterpret_cast<HWND>(lParam)))
        recorder.lines.push_back("WM_VSCROLL " + std::to_string(control->Id()));
      break;
    default: break;
  }
  // The line is already recorded at this point, so a reaction can find the current message in the
  // recorder. Its answer is used as it is, including for WM_INITDIALOG.
  if (recorder.react) return recorder.react(dialog, message, wParam, lParam);
  return message == WM_INITDIALOG ? TRUE : 0;
}

void UiTest::SetUp() {
  user_.Shown().Clear();
  user_.Scripts().Clear();
  Recorded() = Recorder{};
}

void UiTest::TearDown() {
  Recorded() = Recorder{};  // its reaction may refer to the test's own variables
  for (HWND dialog : opened_)
    if (ui_.Exists(dialog)) ui_.Destroy(dialog);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list. The scripts are cleared afterwards, once their errors have been read.
  EXPECT_TRUE(user_.Scripts().Errors().empty()) << user_.Scripts().Errors().front();
  user_.Scripts().Clear();
}

HWND UiTest::OpenDialog(UINT templateId, HMODULE module) {
  const HWND dialog = ui_.CreateModelessDialog(module, templateId, nullptr, RecordingProcedure, 0);
  EXPECT_NE(dialog, nullptr) << "dialog " << templateId;
  if (dialog == nullptr) return nullptr;
  // Registered before it is shown, so the dialog is cleaned up whatever happens next.
  opened_.push_back(dialog);
  ui_.Show(dialog, SW_SHOW);
  ui_.PumpMessages();
  // This also drops the WM_INITDIALOG line, so a test that needs it must create its dialog another
  // way.
  Recorded().Take();
  return dialog;
}

PROPSHEETPAGEW PageRecord(UINT templateId, HMODULE module, LPARAM param) {
  // Zeroing leaves the flags, title and icon unset, and tests add them where needed. The size must
  // be filled in, because the sheet refuses records that are too small.
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.hInstance = module;
  // The template field holds the numeric id in place of a pointer to a name, so it must not be
  // read as a string.
  page.pszTemplate = MakeIntResource(templateId);
  page.pfnDlgProc = RecordingProcedure;
  page.lParam = param;
  return page;
}

}  // namespace zl::testing
