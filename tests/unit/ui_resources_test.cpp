// The resources the headless toolkit reads from the modules: every dialog of both modules
// builds with all its controls, and strings, icons and bitmaps load as the Windows
// resource functions give them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host_sheet.h"
#include "interface/window_styles.h"
#include "posix/ui/module_resources.h"
#include "test_text.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using host::HostSheet;
using posix::ui::DialogTemplate;
using posix::ui::ModuleResources;

// A failed load is reported with the loader's own error text through EXPECT, because a fatal
// ASSERT can only be used in a function that returns void. A null result therefore still reaches
// the caller.
const ModuleResources* ResourcesOf(HMODULE module) {
  std::string error;
  const ModuleResources* resources = ModuleResources::Of(module, &error);
  EXPECT_NE(resources, nullptr) << error;
  return resources;
}

class ModuleDialogs : public UiTest {};

// Each control of the template is a child of the dialog with the template's id, class,
// text and styles, in template order.
void ExpectControlsOf(posix::ui::HeadlessUi& ui, HWND dialog, const DialogTemplate& source) {
  const posix::ui::Window* window = ui.Windows().Find(dialog);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text(), source.caption);
  // This has to be fatal, since the loop below uses one index for both the children and the
  // template's controls.
  ASSERT_EQ(window->Children().size(), source.controls.size());
  for (std::size_t i = 0; i < source.controls.size(); ++i) {
    const auto& control = source.controls[i];
    SCOPED_TRACE("control " + std::to_string(control.id));
    const posix::ui::Window* made = ui.Windows().Find(window->Children()[i]);
    ASSERT_NE(made, nullptr);
    // Lookup by id must lead to the same window as lookup by position. If two controls of one
    // template shared an id, the comparison would fail for one of them.
    EXPECT_EQ(ui.DialogItem(dialog, control.id), made->Handle());
    EXPECT_TRUE(made->IsClass(control.className));
    EXPECT_EQ(made->Text(), control.text);
    // The dialog turns borders into sunken edges; every other style bit stays.
    EXPECT_EQ(made->Style() | WS_BORDER, control.style | WS_BORDER);
  }
}

TEST_F(ModuleDialogs, EveryDialogOfBothModulesBuildsAllItsControls) {
  for (const HMODULE module : {PluginModule(), SupportModule()}) {
    const ModuleResources* resources = ResourcesOf(module);
    ASSERT_NE(resources, nullptr);
    for (const auto& [id, source] : resources->Dialogs()) {
      SCOPED_TRACE(resources->Name() + ", dialog " + std::to_string(id));
      // A template without WS_CHILD can stand alone as a pop-up. Child templates need a parent, so
      // they go through a property sheet below.
      if ((source.style & WS_CHILD) == 0) {
        ExpectControlsOf(ui_, OpenDialog(id, module), source);
        continue;
      }
      HostSheet sheet;  // a page is built inside a sheet
      // Each page template gets a fresh sheet, so its page has index 0 and no earlier template can
      // affect it.
      ASSERT_EQ(sheet.AddPage(PageRecord(id, module)), 0);
      ASSERT_TRUE(sheet.Open());
      ExpectControlsOf(ui_, sheet.PageWindow(0), source);
    }
  }
  // The loop above would pass without checking anything if a module listed no dialogs, so the
  // totals are pinned as well.
  EXPECT_EQ(ResourcesOf(PluginModule())->Dialogs().size(), 10u);
  EXPECT_EQ(ResourcesOf(SupportModule())->Dialogs().size(), 1u);
}

TEST_F(ModuleDialogs, DialogUnitsOfTheNinePointFontAreSixByTwelvePixels) {
  const HWND dialog = OpenDialog(202);
  UiRect client;
  ASSERT_TRUE(ui_.ClientRect(dialog, &client));
  EXPECT_EQ(client.right, 330);   // 220 units
  // Horizontal units scale by 6/4 and vertical ones by 12/8: 220 * 6 / 4 = 330, and 131 * 12 / 8 =
  // 196.5, which becomes 197.
  EXPECT_EQ(client.bottom, 197);  // 131 units, rounded up
  UiRect edit;
  ASSERT_TRUE(ui_.WindowRect(ui_.DialogItem(dialog, 1006), &edit));
  UiPoint corner{edit.left, edit.top};
  // The window rectangle is in screen coordinates and has to be made relative to the client area
  // before it can be compared with template units: 74 * 6 / 4 = 111 and 22 * 12 / 8 = 33.
  ASSERT_TRUE(ui_.ToClient(dialog, &corner));
  EXPECT_EQ(corner.x, 111);  // (74, 22) units
  EXPECT_EQ(corner.y, 33);
}

TEST_F(ModuleDialogs, MissingTemplatesAndChildTemplatesWithoutParentAreRefused) {
  EXPECT_EQ(ui_.CreateModelessDialog(PluginModule(), 9999, nullptr, RecordingProcedure, 0), nullptr);
  EXPECT_EQ(System().LastError(), 1814u);
  EXPECT_EQ(ui_.RunModalDialog(PluginModule(), 9999, nullptr, RecordingProcedure, 0), -1);
  // Template 113 exists but is a child template, and no parent is given. The error code differs
  // from the one for a missing template, so callers can tell the two apart.
  EXPECT_EQ(ui_.CreateModelessDialog(PluginModule(), 113, nullptr, RecordingProcedure, 0), nullptr);
  EXPECT_EQ(System().LastError(), 1406u);
}

// ---- Strings, icons, bitmaps -----------------------------------------------------------------

TEST(ModuleStrings, LoadTextCutsToTheCapacityAndTerminates) {
  for (const LoadTextCase& c : LoadTextCases()) {
    SCOPED_TRACE(std::to_string(c.id) + " into " + std::to_string(c.capacity));
    WCHAR buffer[64];
    // The filler is not zero, so a missing terminator cannot go unnoticed behind zeros that were
    // already in the buffer. The capacities in the cases must stay within these 64 characters.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(Resources().LoadText(PluginModule(), c.id, buffer, c.capacity), c.copied);
    EXPECT_EQ(U8(buffer), c.text);
  }
  // With a capacity of 0 there is no room even for the terminator, so nothing may be written.
  WCHAR untouched = u'#';
  EXPECT_EQ(Resources().LoadText(PluginModule(), 7001, &untouched, 0), 0);
  EXPECT_EQ(untouched, u'#');
}

TEST(ModuleImages, IconsAreSharedHandlesAndBitmapsArePackedDibs) {
  struct IconCase {
    HMODULE module;
    UINT id;
  } icons[] = {{PluginModule(), 7000}, {PluginModule(), 7001}, {PluginModule(), 7002}, {SupportModule(), 1102}};
  for (const IconCase& c : icons) {
    SCOPED_TRACE("icon " + std::to_string(c.id));
    const HICON icon = Resources().LoadIconResource(c.module, c.id);
    ASSERT_NE(icon, nullptr);
    // Loading the same icon again must return the same handle, not a second copy.
    EXPECT_EQ(Resources().LoadIconResource(c.module, c.id), icon);
    const auto* loaded = posix::ui::Headless().Icons().Find(icon);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->large.has_value());
    EXPECT_EQ(loaded->large->Width(), 32);
  }
  EXPECT_EQ(Resources().LoadIconResource(PluginModule(), 6052), nullptr);  // a bitmap, not an icon

  for (const BitmapSizeCase& c : BitmapSizeCases()) {
    SCOPED_TRACE("bitmap " + std::to_string(c.id));
    DWORD size = 0;
    const BYTE* dib = Resources().FindBitmapResource(c.module(), c.id, &size);
    ASSERT_NE(dib, nullptr);
    // The size is checked first because the header fields are read straight from these bytes.
    ASSERT_GT(size, 40u);
    DWORD headerSize = 0;
    LONG width = 0, height = 0;
    // A packed DIB begins with its info header, without a file header: header size at offset 0,
    // width at 4, height at 8. Copying the fields avoids relying on the alignment of the resource
    // bytes.
    std::memcpy(&headerSize, dib, 4);
    std::memcpy(&width, dib + 4, 4);
    std::memcpy(&height, dib + 8, 4);
    EXPECT_EQ(headerSize, 40u);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
  // The size starts at 7 so that the zero expected after a failed lookup must have been written by
  // the call.
  DWORD size = 7;
  EXPECT_EQ(Resources().FindBitmapResource(PluginModule(), 7000, &size), nullptr);
  EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace zl::testing
