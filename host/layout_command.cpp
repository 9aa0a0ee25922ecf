/*
 * Prints where dialog controls land, either for templates made into hidden dialogs or for the
 * pages the plug-in added to the document property sheet. The first path collects template ids for
 * MeasureDialogs, and Print writes the results in pixels and in dialog units. The second opens a
 * sheet on a driver session, measures each page while the sheet stands open, and adds a CLIPPED
 * note built by Overhang.
 */
#include "layout_command.h"

#include <cmath>

#include "common/utf8.h"
#include "host_error.h"
#include "module_path.h"
#include "properties_session.h"

namespace zl::host {
namespace {

// Pixels back to dialog units of `base` pixels per `units` units, rounded to the nearest.
long ToUnits(int pixels, int units, int base) { return std::lround(static_cast<double>(pixels) * units / base); }

std::string Lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

void Print(const DialogLayout& dialog, std::ostream& out) {
  out << "dialog " << dialog.templateId << " client " << dialog.clientWidth << "x" << dialog.clientHeight << " base "
      << dialog.baseX << "x" << dialog.baseY << "\n";
  for (const ControlLayout& control : dialog.controls) {
    const PixelRect& r = control.pixels;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // The base is the pixel size of 4 horizontal by 8 vertical units, hence the 4 and the 8: with
    // a base of 6x13, a width of 75 pixels is 75 * 4 / 6 = 50 units.
    out << "control " << control.id << " " << Lowercase(control.className) << " px " << r.left << " " << r.top << " "
        << width << " " << height << " du " << ToUnits(r.left, 4, dialog.baseX) << " "
        << ToUnits(r.top, 8, dialog.baseY) << " " << ToUnits(width, 4, dialog.baseX) << " "
        << ToUnits(height, 8, dialog.baseY) << "\n";
  }
}

// What of the control lies outside the page's client area, or empty when it lies inside.
std::string Overhang(const PixelRect& r, int width, int height) {
  std::string sides;
  const auto add = [&](const char* side, int by) {
    sides += std::string(sides.empty() ? "" : ", ") + side + " by " + std::to_string(by);
  };
  // Right and bottom are exclusive edges, so a control that ends exactly at the page's width is
  // inside. On a page 300 wide, a control from -2 to 305 gives "left by 2, right by 5".
  if (r.left < 0) add("left", -r.left);
  if (r.top < 0) add("top", -r.top);
  if (r.right > width) add("right", r.right - width);
  if (r.bottom > height) add("bottom", r.bottom - height);
  return sides;
}

}  // namespace

int LayoutCommand(const Options& options, std::ostream& out) {
  std::vector<UINT> ids;
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    const unsigned long id = ParseCount(options.Words()[i], "a dialog template id");
    // Checked before the cast to UINT, so a number too large is refused instead of being cut down
    // to another id.
    if (id == 0 || id > 0xFFFF) throw HostError("a dialog template id is 1 to 65535, not " + options.Words()[i]);
    ids.push_back(static_cast<UINT>(id));
  }
  // With no words after the first, ids is empty, which asks for every dialog template of the
  // module.
  for (const DialogLayout& dialog : MeasureDialogs(ResourceModulePath(options), ids)) Print(dialog, out);
  return 0;
}

int SheetLayoutCommand(const DriverSessionRequest& request, std::ostream& out) {
  DriverSession driver(request);
  PropertiesSession properties(driver, PropertiesKind::kDocument);
  HostSheet& sheet = properties.Sheet();
  int clipped = 0;
  for (const AddedPage& page : properties.Pages()) {
    if (!sheet.SelectPage(page.index)) throw HostError("the sheet did not show page " + std::to_string(page.index));
    const DialogLayout layout = MeasureOpenDialog(sheet.PageWindow(page.index));
    // MeasureOpenDialog leaves the template id 0, so the id comes from the page's own record.
    out << "page " << page.index << " \"" << ToUtf8(sheet.PageTitle(page.index)) << "\" dialog " << page.templateId
        << " client " << layout.clientWidth << "x" << layout.clientHeight << "\n";
    for (const ControlLayout& control : layout.controls) {
      const PixelRect& r = control.pixels;
      out << "control " << control.id << " " << Lowercase(control.className) << " px " << r.left << " " << r.top << " "
          << r.right - r.left << " " << r.bottom - r.top;
      const std::string overhang = Overhang(r, layout.clientWidth, layout.clientHeight);
      if (!overhang.empty()) {
        out << " CLIPPED " << overhang;
        ++clipped;
      }
      out << "\n";
    }
  }
  properties.PressCancel();
  if (clipped == 0) return 0;
  out << clipped << " control" << (clipped == 1 ? " reaches" : "s reach") << " past its page\n";
  return 1;
}

}  // namespace zl::host
