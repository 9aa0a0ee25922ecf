/*
 * Draws one dialog or property page to a PNG and reports its title and where it went. With
 * --driver, the page comes from a real opening of the document properties, so its own procedure
 * has filled it. Otherwise the template is taken straight from a module's resources and shown
 * without a procedure. Both ways check the id against what exists and list the available ids when
 * it is not found.
 */
#include "render_command.h"

#include <filesystem>
#include <string>

#include "common/utf8.h"
#include "folder_check.h"
#include "host_error.h"
#include "host_sheet.h"
#include "interface/compstui.h"
#include "interface/window_styles.h"
#include "loaded_module.h"
#include "module_path.h"
#include "picture_checks.h"
#include "platform/platform.h"
#include "posix/ui/headless_ui.h"
#include "posix/ui/paint_context.h"
#include "posix/ui/painter.h"
#include "properties_session.h"
#include "user_session.h"

namespace zl::host {
namespace {

std::string DialogList(const posix::ui::ModuleResources& resources) {
  std::string list;
  for (const auto& [id, dialog] : resources.Dialogs()) list += (list.empty() ? "" : ", ") + std::to_string(id);
  return list;
}

// The page as its procedure builds it in the document properties of the driver in folder.
int RenderOnDriver(const Options& options, unsigned long id, const std::string& png, std::ostream& out) {
  if (options.Has("--module"))
    throw HostError("--module and --driver cannot be combined: the driver's sheet adds the pages of both modules");
  // The caller comes here only when --driver is given.
  const std::filesystem::path folder = *options.Value("--driver");
  DriverSessionRequest request;
  request.printer.driverFolder = folder;
  request.pluginPath = FromUtf8(options.Value("--plugin").value_or(""));
  DriverSession driver(UserSessionRequest(request));
  // Declared after the driver session it refers to, so it is destroyed first, even when an
  // exception leaves the function.
  PropertiesSession sheet(driver, PropertiesKind::kDocument);
  // Checked before the search, because after a failed build the plug-in's own answer explains more
  // than a missing page would.
  if (!sheet.PluginFailure().empty())
    throw HostError("the plug-in adds no page to the document properties of " + folder.string() + ": " +
                    sheet.PluginFailure() + PageMissingReasons(folder, 0));
  std::string shown;
  for (const AddedPage& page : sheet.Pages()) {
    // The list grows as the search goes, so once no page has matched it names them all for the
    // error below.
    shown += (shown.empty() ? "" : ", ") + std::to_string(page.templateId);
    if (page.templateId != id) continue;
    // The wanted page is made current before its window is drawn; the page on display can refuse
    // to be left.
    if (!sheet.Sheet().SelectPage(page.index))
      throw HostError("the current page refused to be left for page " + std::to_string(id));
    out << "page " << id << " \"" << ToUtf8(sheet.Sheet().PageTitle(page.index)) << "\" on the driver in "
        << folder.string() << ": " << SaveSnapshot(sheet.Sheet().PageWindow(page.index), png) << "\n";
    // Cancelling ends the opening without keeping settings. On the error paths the session's
    // destructor sends the closing call instead.
    sheet.PressCancel();
    return 0;
  }
  throw HostError("the document properties of " + folder.string() + " have no page " + std::to_string(id) +
                  " (they show " + shown + ")" + PageMissingReasons(folder, id));
}

}  // namespace

int RenderCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(2);
  const unsigned long id = ParseCount(options.Word(1, "dialog id"), "the dialog id");
  const auto png = options.Value("--png");
  if (!png) throw HostError("render needs --png FILE, the picture to write");
  // The font is checked before either way of drawing starts, so no picture is made without it.
  if (posix::ui::DialogFont() == nullptr)
    throw HostError("no CJK font for the dialog texts; install fonts-wqy-microhei");
  if (options.Has("--driver")) return RenderOnDriver(options, id, *png, out);

  const LoadedModule module(ResourceModulePath(options));
  std::string error;
  const auto* resources = posix::ui::ModuleResources::Of(module.Handle(), &error);
  if (resources == nullptr) throw HostError(ToUtf8(module.Path()) + ": " + error);
  // Numeric resource ids have 16 bits. A larger one such as 65537 would be cut to 1 by
  // MakeIntResource, so it is treated as not found.
  const posix::ui::DialogTemplate* dialog = id <= 0xFFFF ? resources->Dialog(static_cast<UINT>(id)) : nullptr;
  if (dialog == nullptr)
    throw HostError("there is no dialog " + std::to_string(id) + " in " + resources->Name() + " (it has " +
                    DialogList(*resources) + ")");

  // A page is drawn as it sits in a property sheet, a dialog with its frame; neither has a
  // procedure, so owner-drawn artwork stays blank.
  posix::ui::HeadlessUi& ui = posix::ui::Headless();
  // Declared after the module, so the sheet goes before the module whose template its page uses.
  // It stays without pages when a framed dialog is drawn.
  HostSheet sheet;
  HWND window = nullptr;
  // The child style tells a page from a dialog of its own: a child needs a parent window, which
  // the sheet provides.
  if ((dialog->style & WS_CHILD) != 0) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.hInstance = module.Handle();
    page.pszTemplate = MakeIntResource(id);
    sheet.AddPage(page);
    if (sheet.Open()) window = sheet.PageWindow(0);
  } else {
    window = ui.CreateModelessDialog(module.Handle(), static_cast<UINT>(id), nullptr, nullptr, 0);
    if (window != nullptr) ui.Show(window, SW_SHOW);
  }
  if (window == nullptr) throw HostError("dialog " + std::to_string(id) + " could not be built");
  // The pixels are taken while the window still exists; saving them afterwards needs only the
  // picture.
  const posix::gfx::Picture picture = posix::ui::RenderDialog(ui, window);
  // No pages means the window was created directly above and has to be destroyed here. A page's
  // window is left to its sheet.
  if (sheet.PageCount() == 0) ui.Destroy(window);
  if (!picture.SavePng(*png, &error)) throw HostError("cannot write " + *png + ": " + error);
  out << "dialog " << id << " \"" << ToUtf8(dialog->caption) << "\" of " << resources->Name() << ": " << picture.Width()
      << " x " << picture.Height() << " pixels in " << *png << "\n";
  return 0;
}

}  // namespace zl::host
