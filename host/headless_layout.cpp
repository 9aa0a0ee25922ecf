// The layout of the headless toolkit's dialogs.
#include "common/utf8.h"
#include "host_error.h"
#include "interface/window_styles.h"
#include "layout_command.h"
#include "loaded_module.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/window_geometry.h"

namespace zl::host {
namespace {

using posix::ui::HeadlessUi;
using posix::ui::Window;

// Stands in for the module's own dialog procedure, so the controls are measured as the template
// places them. Returning 1 to WM_INITDIALOG accepts the default focus; 0 leaves other messages to
// default handling.
INT_PTR PlainProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

}  // namespace

// The dialog must exist, as its window is used without a null check. templateId, baseX and baseY
// stay unset here; MeasureDialogs fills them in, because they come from the template.
DialogLayout MeasureOpenDialog(HWND dialog) {
  HeadlessUi& ui = posix::ui::Headless();
  DialogLayout layout;
  UiRect client;
  ui.ClientRect(dialog, &client);
  layout.clientWidth = static_cast<int>(client.right - client.left);
  layout.clientHeight = static_cast<int>(client.bottom - client.top);
  for (const HWND child : ui.Windows().Find(dialog)->Children()) {
    const Window* control = ui.Windows().Find(child);
    const posix::gfx::Rect& rect = control->Rect();
    layout.controls.push_back(
        {control->Id(), ToUtf8(control->ClassName()), {rect.left, rect.top, rect.right, rect.bottom}});
  }
  return layout;
}

std::vector<DialogLayout> MeasureDialogs(const WString& modulePath, const std::vector<UINT>& ids) {
  const LoadedModule module(modulePath);
  std::string error;
  const auto* resources = posix::ui::ModuleResources::Of(module.Handle(), &error);
  if (resources == nullptr) throw HostError(ToUtf8(modulePath) + ": " + error);
  std::vector<UINT> wanted = ids;
  // An empty id list asks for every dialog in the module.
  if (wanted.empty())
    for (const auto& [id, dialog] : resources->Dialogs()) wanted.push_back(id);

  // Pages are child windows: every dialog is made inside one hidden pop-up window.
  HeadlessUi& ui = posix::ui::Headless();
  posix::ui::WindowSpec ownerSpec;
  ownerSpec.className = u"Static";
  ownerSpec.style = WS_POPUP;
  ownerSpec.rect = {0, 0, 1024, 768};
  const HWND owner = ui.Windows().Create<Window>(std::move(ownerSpec))->Handle();

  std::vector<DialogLayout> layouts;
  for (const UINT id : wanted) {
    const posix::ui::DialogTemplate* dialog = resources->Dialog(id);
    // One id that is missing fails the whole call, so the caller gets no partial list.
    if (dialog == nullptr) throw HostError("there is no dialog " + std::to_string(id) + " in " + resources->Name());
    const HWND window = ui.CreateModelessDialog(module.Handle(), id, owner, PlainProcedure, 0);
    if (window == nullptr) throw HostError("dialog " + std::to_string(id) + " could not be built");
    DialogLayout layout = MeasureOpenDialog(window);
    layout.templateId = id;
    // A dialog unit is a quarter of the base width and an eighth of the base height, so a box of 4
    // by 8 units is exactly one base unit each way: with a base of 6 by 13 pixels it measures 6 by
    // 13, with no rounding loss.
    const posix::gfx::Rect base = posix::ui::DialogUnits(*dialog).ToPixels(0, 0, 4, 8);
    layout.baseX = base.Width();
    layout.baseY = base.Height();
    layouts.push_back(std::move(layout));
    // Each dialog goes before the next is made, so the owner holds one at a time.
    ui.Destroy(window);
  }
  ui.Destroy(owner);
  return layouts;
}

}  // namespace zl::host
