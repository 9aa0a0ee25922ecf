/*
 * Prints where the controls of each measured dialog lie, in pixels and converted back to dialog
 * units. LayoutCommand checks every template id first, so that a bad one throws before
 * MeasureDialogs makes a dialog or Print writes a line.
 */
#include "layout_command.h"

#include <cmath>

#include "common/utf8.h"
#include "host_error.h"
#include "module_path.h"

namespace zl::host {
namespace {

// Pixels back to dialog units of `base` pixels per `units` units, rounded to the nearest.
long ToUnits(int pixels, int units, int base) { return std::lround(static_cast<double>(pixels) * units / base); }

// Changes only A to Z, whatever the locale, so that class names differing only in ASCII case print
// alike.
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
    // With baseX 6, a left edge at 15 pixels is 15 * 4 / 6 = 10 units. Width and height are
    // rounded on their own, so left plus width in units can differ by one from the rounded right
    // edge.
    out << "control " << control.id << " " << Lowercase(control.className) << " px " << r.left << " " << r.top << " "
        << width << " " << height << " du " << ToUnits(r.left, 4, dialog.baseX) << " "
        << ToUnits(r.top, 8, dialog.baseY) << " " << ToUnits(width, 4, dialog.baseX) << " "
        << ToUnits(height, 8, dialog.baseY) << "\n";
  }
}

}  // namespace

int LayoutCommand(const Options& options, std::ostream& out) {
  std::vector<UINT> ids;
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    const unsigned long id = ParseCount(options.Words()[i], "a dialog template id");
    // Checked while the id is still an unsigned long, before the cast could narrow it.
    if (id == 0 || id > 0xFFFF) throw HostError("a dialog template id is 1 to 65535, not " + options.Words()[i]);
    ids.push_back(static_cast<UINT>(id));
  }
  for (const DialogLayout& dialog : MeasureDialogs(ResourceModulePath(options), ids)) Print(dialog, out);
  return 0;
}

}  // namespace zl::host
