#include "picture_checks.h"

#include <optional>
#include <stdexcept>

#include "host_error.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "posix/ui/dialog_window.h"
#include "posix/ui/gfx/dib.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/paint_context.h"
#include "posix/ui/painter.h"
#include "posix/ui/window_geometry.h"

namespace zl::host {
namespace {

namespace ui = posix::ui;
namespace gfx = posix::gfx;

// The pages draw a preview two pixels inside the control's corner, within its frame.
constexpr int kFrameWidth = 2;
// The colour a bitmap drawn transparently leaves out (the artwork's magenta).
constexpr gfx::Rgb kTransparent{255, 0, 255};

[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw std::runtime_error("expected " + expected + ", found " + found);
}

std::string Colour(gfx::Rgb colour) {
  return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}

}  // namespace

std::string SaveSnapshot(HWND window, const std::string& file) {
  // Checked before anything is painted, so a missing font ends in an error and leaves no file
  // behind.
  if (ui::DialogFont() == nullptr) throw HostError("no CJK font for the dialog texts; install fonts-wqy-microhei");
  ui::Headless().PumpMessages();
  const gfx::Picture picture = ui::RenderDialog(ui::Headless(), window);
  std::string error;
  if (!picture.SavePng(file, &error)) throw HostError("cannot write " + file + ": " + error);
  return "snapshot: " + file + " (" + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
         " pixels)";
}

std::string CheckControlShowsBitmap(HWND window, INT controlId, HMODULE module, UINT bitmapId) {
  const std::string wanted = "control " + std::to_string(controlId) + " showing bitmap " + std::to_string(bitmapId);
  const HWND control = Dialogs().DialogItem(window, controlId);
  if (control == nullptr) Mismatch(wanted, "no control " + std::to_string(controlId));
  DWORD size = 0;
  const BYTE* bits = Resources().FindBitmapResource(module, bitmapId, &size);
  std::string error;
  const auto dib = bits != nullptr ? gfx::Dib::ParsePacked({bits, size}, &error) : std::nullopt;
  if (!dib) Mismatch(wanted, "no readable bitmap " + std::to_string(bitmapId) + " in its library " + error);

  ui::HeadlessUi& headless = ui::Headless();
  headless.PumpMessages();
  headless.Paint(window);
  auto* dialog = headless.Windows().FindAs<ui::DialogWindow>(window);
  if (dialog == nullptr) Mismatch(wanted, "a window that is no dialog");
  const gfx::Point origin = ui::ClientOrigin(headless.Windows(), window);
  const gfx::Rect place = ui::ScreenRect(headless.Windows(), control);
  const gfx::Picture& canvas = dialog->Canvas();
  // The first pixel that differs with the bitmap's corner there; none when it is
  // drawn there. Drawn transparently, the page shows what lies behind where the bitmap has
  // the transparent colour, never the colour itself.
  const auto firstDifference = [&](int cornerX, int cornerY, bool transparently) -> std::optional<std::string> {
    for (int y = 0; y < dib->Height(); ++y)
      for (int x = 0; x < dib->Width(); ++x) {
        const gfx::Rgb drawn = canvas.At(cornerX + x, cornerY + y);
        const gfx::Rgb meant = dib->At(x, y);
        const bool transparent = transparently && meant == kTransparent;
        if (transparent ? drawn == kTransparent : drawn != meant)
          return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of the bitmap drawn as " +
                 Colour(drawn) + " instead of " + (transparent ? std::string("what lies behind it") : Colour(meant));
      }
    return std::nullopt;
  };
  // A preview lies inside the control's frame, drawn whole; artwork such as the logo at its
  // corner, drawn transparently.
  const int left = place.left - origin.x;
  const int top = place.top - origin.y;
  // When neither fits, both differences are told: the first pixel of the one the control
  // was not meant to show says nothing of why the other failed.
  const std::optional<std::string> framed = firstDifference(left + kFrameWidth, top + kFrameWidth, false);
  if (!framed) return "control " + std::to_string(controlId) + " shows bitmap " + std::to_string(bitmapId);
  if (const std::optional<std::string> artwork = firstDifference(left, top, true))
    Mismatch(wanted, "as a preview inside the frame " + *framed + "; as artwork at the corner " + *artwork);
  return "control " + std::to_string(controlId) + " shows bitmap " + std::to_string(bitmapId);
}

std::string CheckControlShowsIcon(HWND window, INT controlId, HMODULE module, UINT iconId) {
  const std::string wanted = "control " + std::to_string(controlId) + " showing icon " + std::to_string(iconId);
  if (Dialogs().DialogItem(window, controlId) == nullptr) Mismatch(wanted, "no control " + std::to_string(controlId));
  const HICON icon = Resources().LoadIconResource(module, iconId);
  if (icon == nullptr) Mismatch(wanted, "no icon " + std::to_string(iconId) + " in the plug-in");
  const auto shown = reinterpret_cast<HICON>(Dialogs().SendToItem(window, controlId, STM_GETICON, 0, 0));
  if (shown != icon) Mismatch(wanted, shown == nullptr ? "no icon" : "another icon");
  return "control " + std::to_string(controlId) + " shows icon " + std::to_string(iconId);
}

}  // namespace zl::host
