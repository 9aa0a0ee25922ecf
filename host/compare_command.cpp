/*
 * Opens the document properties once for each side, copies the visible controls of the pages into
 * plain values and prints how the two copies differ. The sessions run one after the other:
 * DocumentPages opens, reads and cancels a sheet, and what it returns holds no window handle, so
 * the first session is gone before the second starts. Pages are matched by template id and
 * controls by control id, so a renumbered control is reported as one that went and one that
 * appeared. Any difference gives 1, none gives 0, and a side whose pages cannot be shown ends in a
 * HostError.
 */
#include "compare_command.h"

#include <map>

#include "common/utf8.h"
#include "host_error.h"
#include "interface/window_messages.h"
#include "posix/ui/headless_ui.h"
#include "properties_session.h"
#include "user_session.h"

namespace zl::host {
namespace {

struct ControlState {
  std::string kind;
  // Kept out of state because a move has its own wording in the report.
  posix::gfx::Rect rect;
  // What a user sees of it besides its place: its text, whether it is shown and usable,
  // its check mark, its list's length and choice.
  std::map<std::string, std::string> state;
};

struct PageControls {
  std::string title;
  std::map<INT, ControlState> controls;  // the controls a user can see, by id
};

// Changes ASCII letters only; the bytes of a multi-byte UTF-8 character are all 0x80 or above, so
// they pass through whole.
std::string Lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The class name is lowered first, because the kind decides below which messages the control is
// sent. The quotes around the text let an empty one still show as "" in a report line.
ControlState Capture(posix::ui::HeadlessUi& ui, const posix::ui::Window& control) {
  ControlState captured{Lowercase(ToUtf8(control.ClassName())), control.Rect(), {}};
  captured.state["text"] = "\"" + ToUtf8(control.Text()) + "\"";
  captured.state["enabled"] = control.Enabled() ? "yes" : "no";
  if (captured.kind == "button")
    captured.state["checked"] = std::to_string(ui.Send(control.Handle(), BM_GETCHECK, 0, 0));
  if (captured.kind == "combobox") {
    captured.state["choices"] = std::to_string(ui.Send(control.Handle(), CB_GETCOUNT, 0, 0));
    captured.state["chosen"] = std::to_string(ui.Send(control.Handle(), CB_GETCURSEL, 0, 0));
  }
  return captured;
}

// Every page the document properties show, visited in turn, with its visible controls.
std::map<UINT, PageControls> DocumentPages(const DriverSessionRequest& request) {
  // Declared before the sheet that is built on it, so it is also destroyed after it.
  DriverSession driver(UserSessionRequest(request));
  PropertiesSession sheet(driver, PropertiesKind::kDocument);
  if (!sheet.PluginFailure().empty()) throw HostError("the plug-in adds no page: " + sheet.PluginFailure());
  posix::ui::HeadlessUi& ui = posix::ui::Headless();
  std::map<UINT, PageControls> pages;
  for (const AddedPage& page : sheet.Pages()) {
    // A property sheet creates a page's window when the page is first shown, so each page is
    // selected before its window and children are looked up.
    if (!sheet.Sheet().SelectPage(page.index))
      throw HostError("page " + std::to_string(page.templateId) + " could not be reached");
    // The entry is made before any control is looked at, so a page without visible controls still
    // counts as present.
    PageControls& controls = pages[page.templateId];
    controls.title = ToUtf8(sheet.Sheet().PageTitle(page.index));
    for (const HWND child : ui.Windows().Find(sheet.Sheet().PageWindow(page.index))->Children()) {
      const posix::ui::Window* control = ui.Windows().Find(child);
      if (control != nullptr && !control->Destroyed() && control->VisibleFlag())
        controls.controls[control->Id()] = Capture(ui, *control);
    }
  }
  sheet.PressCancel();
  return pages;
}

// A rectangle at left 10, top 20, 50 wide and 14 high gives "10,20 50x14". CompareControls also
// compares these texts, which hold all four values.
std::string Place(const posix::gfx::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
         std::to_string(r.Height());
}

// The differences of one page's controls, one line each.
std::vector<std::string> CompareControls(const PageControls& before, const PageControls& after) {
  std::vector<std::string> lines;
  for (const auto& [id, control] : before.controls) {
    const auto other = after.controls.find(id);
    const std::string name = "control " + std::to_string(id) + " " + control.kind;
    if (other == after.controls.end()) {
      lines.push_back(name + " went");
      continue;
    }
    if (Place(control.rect) != Place(other->second.rect))
      lines.push_back(name + " moved: " + Place(control.rect) + " -> " + Place(other->second.rect));
    for (const auto& [what, value] : control.state) {
      const auto now = other->second.state.find(what);
      // A "-" stands for a state the other side does not have: a checked button whose id now
      // belongs to a combobox gives "checked 1 -> -".
      const std::string changed = now == other->second.state.end() ? "-" : now->second;
      if (changed != value) lines.push_back(name + " changed: " + what + " " + value + " -> " + changed);
    }
  }
  for (const auto& [id, control] : after.controls)
    if (!before.controls.count(id))
      lines.push_back("control " + std::to_string(id) + " " + control.kind + " appeared at " + Place(control.rect));
  return lines;
}

}  // namespace

int CompareCommand(const Options& options, const DriverSessionRequest& request, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  const auto otherDriver = options.Value("--other-driver");
  const auto otherPlugin = options.Value("--other-plugin");
  if (!otherDriver && !otherPlugin)
    throw HostError("compare needs --other-driver DIR or --other-plugin PATH, the side to compare with");
  // Starts as a copy, so whatever is not overridden is the same on both sides: with --other-driver
  // alone, both use the same plug-in.
  DriverSessionRequest other = request;
  if (otherDriver) other.printer.driverFolder = *otherDriver;
  if (otherPlugin) other.pluginPath = FromUtf8(*otherPlugin);

  // Both sides are read before the first line is written, so a failure in either leaves no partial
  // report in out.
  const std::map<UINT, PageControls> before = DocumentPages(request);
  const std::map<UINT, PageControls> after = DocumentPages(other);
  bool differ = false;
  for (const auto& [id, page] : before) {
    const std::string name = "page " + std::to_string(id) + " \"" + page.title + "\"";
    const auto found = after.find(id);
    if (found == after.end()) {
      out << name << " went\n";
      differ = true;
      continue;
    }
    const std::vector<std::string> lines = CompareControls(page, found->second);
    if (lines.empty()) continue;
    out << name << ":\n";
    for (const std::string& line : lines) out << "  " << line << "\n";
    differ = true;
  }
  for (const auto& [id, page] : after)
    if (!before.count(id)) {
      out << "page " << id << " \"" << page.title << "\" appeared\n";
      differ = true;
    }
  if (!differ) out << "no differences\n";
  return differ ? 1 : 0;
}

}  // namespace zl::host
