/*
 * Draws one dialog resource without a screen and saves it as a PNG. Arguments and the font are
 * checked before the module is loaded. The template's WS_CHILD style then picks one of two routes,
 * a page inside a sheet or a dialog of its own, and both yield a window that RenderDialog turns
 * into the picture.
 */
#include "render_command.h"

#include <string>

#include "common/utf8.h"
#include "host_error.h"
#include "interface/compstui.h"
#include "interface/window_styles.h"
#include "loaded_module.h"
#include "module_path.h"
#include "platform/platform.h"
#include "posix/ui/headless_sheet.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/paint_context.h"
#include "posix/ui/painter.h"

namespace zl::host {
namespace {

std::string DialogList(const posix::ui::ModuleResources& resources) {
  std::string list;
  // Joins the ids for the error message, such as "101, 102".
  for (const auto& [id, dialog] : resources.Dialogs()) list += (list.empty() ? "" : ", ") + std::to_string(id);
  return list;
}

}  // namespace

int RenderCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(2);
  const unsigned long id = ParseCount(options.Word(1, "dialog id"), "the dialog id");
  const auto png = options.Value("--png");
  if (!png) throw HostError("render needs --png FILE, the picture to write");
  if (posix::ui::DialogFont() == nullptr)
    throw HostError("no CJK font for the dialog texts; install fonts-wqy-microhei");

  const LoadedModule module(ResourceModulePath(options));
  std::string error;
  const auto* resources = posix::ui::ModuleResources::Of(module.Handle(), &error);
  if (resources == nullptr) throw HostError(ToUtf8(module.Path()) + ": " + error);
  // The range is tested before the cast, which could otherwise narrow a large number to a valid
  // id: 4294967397 would become 101 in a 32-bit UINT.
  const posix::ui::DialogTemplate* dialog = id <= 0xFFFF ? resources->Dialog(static_cast<UINT>(id)) : nullptr;
  if (dialog == nullptr)
    throw HostError("there is no dialog " + std::to_string(id) + " in " + resources->Name() + " (it has " +
                    DialogList(*resources) + ")");

  // A page is drawn as it sits in a property sheet, a dialog with its frame; neither has a
  // procedure, so owner-drawn artwork stays blank.
  posix::ui::HeadlessUi& ui = posix::ui::Headless();
  posix::ui::HeadlessSheet sheet;
  HWND window = nullptr;
  if ((dialog->style & WS_CHILD) != 0) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.hInstance = module.Handle();
    page.pszTemplate = MakeIntResource(id);
    sheet.AddPage(page);
    // A sheet that does not open leaves window null, which the check after both routes reports.
    if (sheet.Open()) window = sheet.PageWindow(0);
  } else {
    window = ui.CreateModelessDialog(module.Handle(), static_cast<UINT>(id), nullptr, nullptr, 0);
    if (window != nullptr) ui.Show(window, SW_SHOW);
  }
  if (window == nullptr) throw HostError("dialog " + std::to_string(id) + " could not be built");
  const posix::gfx::Picture picture = posix::ui::RenderDialog(ui, window);
  // An empty sheet means the dialog route was taken, and that window is destroyed here; a page's
  // window is left to its sheet. The picture has been drawn by then.
  if (sheet.PageCount() == 0) ui.Destroy(window);
  if (!picture.SavePng(*png, &error)) throw HostError("cannot write " + *png + ": " + error);
  out << "dialog " << id << " \"" << ToUtf8(dialog->caption) << "\" of " << resources->Name() << ": "
      << picture.Width() << " x " << picture.Height() << " pixels in " << *png << "\n";
  return 0;
}

}  // namespace zl::host
