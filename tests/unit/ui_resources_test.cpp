// The resources the headless toolkit reads from the modules: every dialog of both resource
// scripts builds with all its controls, strings, icons and bitmaps load as the Windows
// resource functions give them, and a script outside the subset is refused clearly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interface/window_styles.h"
#include "posix/ui/define_header.h"
#include "posix/ui/headless_sheet.h"
#include "posix/ui/module_resources.h"
#include "posix/ui/resource_script.h"
#include "test_text.h"
#include "ui_adapter_cases.h"
#include "ui_test_support.h"

namespace zl::testing {
namespace {

using posix::ui::DialogTemplate;
using posix::ui::HeadlessSheet;
using posix::ui::ModuleResources;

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
  ASSERT_EQ(window->Children().size(), source.controls.size());
  for (std::size_t i = 0; i < source.controls.size(); ++i) {
    const auto& control = source.controls[i];
    SCOPED_TRACE("control " + std::to_string(control.id));
    const posix::ui::Window* made = ui.Windows().Find(window->Children()[i]);
    ASSERT_NE(made, nullptr);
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
    for (const auto& [id, source] : resources->Script().dialogs) {
      SCOPED_TRACE(resources->Name() + ", dialog " + std::to_string(id));
      if ((source.style & WS_CHILD) == 0) {
        ExpectControlsOf(ui_, OpenDialog(id, module), source);
        continue;
      }
      HeadlessSheet sheet;  // a page is built inside a sheet
      ASSERT_EQ(sheet.AddPage(PageRecord(id, module)), 0);
      ASSERT_TRUE(sheet.Open());
      ExpectControlsOf(ui_, sheet.PageWindow(0), source);
    }
  }
  EXPECT_EQ(ResourcesOf(PluginModule())->Script().dialogs.size(), 10u);
  EXPECT_EQ(ResourcesOf(SupportModule())->Script().dialogs.size(), 1u);
}

TEST_F(ModuleDialogs, DialogUnitsOfTheNinePointFontAreSixByTwelvePixels) {
  const HWND dialog = OpenDialog(202);
  UiRect client;
  ASSERT_TRUE(ui_.ClientRect(dialog, &client));
  EXPECT_EQ(client.right, 330);   // 220 units
  EXPECT_EQ(client.bottom, 197);  // 131 units, rounded up
  UiRect edit;
  ASSERT_TRUE(ui_.WindowRect(ui_.DialogItem(dialog, 1006), &edit));
  UiPoint corner{edit.left, edit.top};
  ASSERT_TRUE(ui_.ToClient(dialog, &corner));
  EXPECT_EQ(corner.x, 111);  // (74, 22) units
  EXPECT_EQ(corner.y, 33);
}

TEST_F(ModuleDialogs, MissingTemplatesAndChildTemplatesWithoutParentAreRefused) {
  EXPECT_EQ(ui_.CreateModelessDialog(PluginModule(), 9999, nullptr, RecordingProcedure, 0), nullptr);
  EXPECT_EQ(System().LastError(), 1814u);
  EXPECT_EQ(ui_.RunModalDialog(PluginModule(), 9999, nullptr, RecordingProcedure, 0), -1);
  EXPECT_EQ(ui_.CreateModelessDialog(PluginModule(), 113, nullptr, RecordingProcedure, 0), nullptr);
  EXPECT_EQ(System().LastError(), 1406u);
}

// ---- Strings, icons, bitmaps -----------------------------------------------------------------

TEST(ModuleStrings, LoadTextCutsToTheCapacityAndTerminates) {
  for (const LoadTextCase& c : LoadTextCases()) {
    SCOPED_TRACE(std::to_string(c.id) + " into " + std::to_string(c.capacity));
    WCHAR buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(Resources().LoadText(PluginModule(), c.id, buffer, c.capacity), c.copied);
    EXPECT_EQ(U8(buffer), c.text);
  }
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
    ASSERT_GT(size, 40u);
    DWORD headerSize = 0;
    LONG width = 0, height = 0;
    std::memcpy(&headerSize, dib, 4);
    std::memcpy(&width, dib + 4, 4);
    std::memcpy(&height, dib + 8, 4);
    EXPECT_EQ(headerSize, 40u);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
  DWORD size = 7;
  EXPECT_EQ(Resources().FindBitmapResource(PluginModule(), 7000, &size), nullptr);
  EXPECT_EQ(size, 0u);
}

// ---- The script reader -----------------------------------------------------------------

std::optional<posix::ui::ResourceScript> Parse(const std::string& script, std::string* error) {
  const auto header = [](const std::string& name) -> std::optional<std::string> {
    if (name == "ids.h") return "#define IDD_ONE 100\n#define IDC_EDIT 1000 /* an edit */\n";
    return std::nullopt;
  };
  return posix::ui::ParseResourceScript(script, header, error);
}

constexpr const char* kGoodScript =
    "#pragma code_page(65001)\n"
    "#include <winresrc.h>\n"
    "#include \"ids.h\"\n"
    "// a comment\n"
    "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\n"
    "IDD_ONE DIALOGEX 0, 0, 100, 50\n"
    "STYLE DS_SETFONT | WS_POPUP | WS_CAPTION\n"
    "CAPTION \"标题 \"\"一\"\"\"\n"
    "FONT 9, \"宋体\"\n"
    "BEGIN\n"
    "CONTROL \"a\\tb\\\\c\\n\", IDC_EDIT, \"Edit\", ES_LEFT | WS_BORDER, 1, 2, 30, 12\n"
    "CONTROL \"OK\", IDOK, \"Button\", BS_DEFPUSHBUTTON, 5, 6, 7, 8\n"
    "END\n"
    "STRINGTABLE\n"
    "BEGIN\n"
    "7 \"seven\"\n"
    "END\n"
    "9 BITMAP \"art/nine.bmp\"\n"
    "10 ICON \"art/ten.ico\"\n";

TEST(ResourceScriptReader, ReadsTheSubset) {
  std::string error;
  const auto script = Parse(kGoodScript, &error);
  ASSERT_TRUE(script.has_value()) << error;
  const DialogTemplate& dialog = script->dialogs.at(100);
  EXPECT_EQ(U8(dialog.caption), "标题 \"一\"");
  EXPECT_EQ(U8(dialog.fontName), "宋体");
  EXPECT_EQ(dialog.fontSize, 9);
  EXPECT_EQ(dialog.style, DS_SETFONT | WS_POPUP | WS_CAPTION);
  ASSERT_EQ(dialog.controls.size(), 2u);
  EXPECT_EQ(U8(dialog.controls[0].text), "a\tb\\c\n");
  EXPECT_EQ(dialog.controls[0].id, 1000);
  EXPECT_EQ(dialog.controls[0].style, ES_LEFT | WS_BORDER | WS_CHILD | WS_VISIBLE);
  EXPECT_EQ(dialog.controls[0].cx, 30);
  EXPECT_EQ(dialog.controls[1].id, 1);
  EXPECT_EQ(U8(script->strings.at(7)), "seven");
  EXPECT_EQ(script->bitmaps.at(9), "art/nine.bmp");
  EXPECT_EQ(script->icons.at(10), "art/ten.ico");
}

TEST(ResourceScriptReader, RefusesWhatItCannotModelWithTheLineAndTheReason) {
  struct Case {
    const char* what;
    std::string replace;  // a line of the good script
    std::string with;
    const char* error;
  } cases[] = {
      {"unknown style", "ES_LEFT | WS_BORDER", "ES_LEFT | ES_NUMBER", "line 11: unknown style ES_NUMBER"},
      {"numeric style", "ES_LEFT | WS_BORDER", "0x80", "line 11: unknown style 0x80"},
      {"dangling bar", "ES_LEFT | WS_BORDER", "ES_LEFT |", "line 11: a style ends with"},
      {"unknown id", "IDC_EDIT, \"Edit\"", "IDC_NONE, \"Edit\"", "line 11: unknown id IDC_NONE"},
      {"unknown class", "\"Edit\"", "\"RichEdit20W\"", "line 11: unknown control class \"RichEdit20W\""},
      {"bad escape", "\"seven\"", "\"sev\\en\"", "line 16: unknown escape \\e"},
      {"unterminated", "\"seven\"", "\"seven", "line 16: unterminated string"},
      {"control outside a dialog", "9 BITMAP \"art/nine.bmp\"", "CONTROL \"x\", 5, \"Edit\", ES_LEFT, 1, 1, 1, 1",
       "line 18: unknown statement CONTROL"},
      {"string defined twice", "7 \"seven\"\n", "7 \"seven\"\n7 \"again\"\n", "line 17: string 7 is defined twice"},
      {"missing END", "END\n9 BITMAP \"art/nine.bmp\"\n10 ICON \"art/ten.ico\"\n", "", "the last block has no END"},
      {"other include", "#include <winresrc.h>", "#include <windows.h>", "line 2: only #pragma"},
      {"unknown header", "\"ids.h\"", "\"other.h\"", "line 3: cannot read the included file other.h"},
      {"number expected", "1, 2, 30, 12", "1, 2, 30, x", "line 11: expected a number, not x"},
      {"invalid UTF-8", "\"seven\"", "\"\xC3\x28\"", "line 16: a string is not valid UTF-8"},
      {"byte-order mark", "#pragma", "\xEF\xBB\xBF#pragma", "line 1: the script starts with a byte-order mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string script = kGoodScript;
    const std::size_t at = script.find(c.replace);
    ASSERT_NE(at, std::string::npos);
    script.replace(at, c.replace.size(), c.with);
    std::string error;
    EXPECT_FALSE(Parse(script, &error).has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(ResourceScriptReader, HeadersHoldOnlyNumbersDefinedOnce) {
  struct Case {
    const char* header;
    const char* error;  // empty: accepted
  } cases[] = {
      {"#ifndef G\n#define G\n/* a\n comment */\n#define A 1 // one\n#define B 0x10\n#endif\n", ""},
      {"#define A 1\n#define A 1\n", ""},
      {"#define A 1\n#define A 2\n", "line 2: A is defined again with another number"},
      {"#define A B\n", "line 1: A is not defined as a number"},
      {"int a;\n", "line 1: not a plain #define: int a;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    posix::ui::DefineTable names;
    std::string error;
    EXPECT_EQ(posix::ui::ReadDefines(c.header, names, &error), *c.error == 0);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace zl::testing
