// The driver's user-interface calls: the common start, the document callback and the two
// sheet methods.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/driver_files.h"
#include "core/module_state.h"
#include "core/page_activity.h"
#include "core/private_devmode.h"
#include "docui/document_context.h"
#include "docui/scan_report.h"
#include "driver_items_fixture.h"
#include "forwarding_ports.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "plugin/property_sheets.h"
#include "plugin/ui_plugin.h"
#include "prnui/device_sheets.h"
#include "prnui/printer_context.h"
#include "resources/resource_ids.h"
#include "test_printer.h"

namespace zl {
namespace {

using testing::DriverItems;
using testing::TestStore;
using testing::W;

// The INI text most tests install for a printer. Its HELP entry is what the help-file test later
// expects to find at the end of the build's help path, as ZL.HLP.
const std::string kConfig = "[OEMFiles]\nOEMConfigFile1=x\n[DependentFiles]\nHELP=ZL.HLP\n";

// Maps "Model A" to the section [A] and appends modelKeys inside that section, so a key passed
// here must bring its own newline. An empty argument gives a known model without keys.
std::string Capability(const std::string& modelKeys) { return "[Capability]\nModel A=A\n[A]\n" + modelKeys; }

// A sheet function that records the pages it is given.
struct RecordedSheet {
  // Matches the driver's function-pointer signature, so it has to be static. The object is
  // recovered from the sheet handle, which the callers set to the RecordedSheet's own address.
  static LONG_PTR ZL_STDCALL Function(HANDLE sheet, UINT function, LPARAM first, LPARAM) {
    auto* self = static_cast<RecordedSheet*>(sheet);
    if (function != CPSFUNC_ADD_PROPSHEETPAGEW) return 0;
    const auto* page = reinterpret_cast<const PROPSHEETPAGEW*>(first);
    // A dialog template given by resource id travels as a small integer in the pointer, so
    // narrowing the pointer value gives back the IDD_ number. It must not be dereferenced as a
    // string.
    self->templates.push_back(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(page->pszTemplate)));
    self->contexts.push_back(page->lParam);
    // The size is read after the push, so the first page gets handle 101 and the second 102.
    // AddsPagesByFeature relies on the 101.
    return static_cast<LONG_PTR>(100 + self->templates.size());
  }
  // Filled in step with contexts: index i in both describes the page added as number i + 1.
  std::vector<WORD> templates;
  std::vector<LPARAM> contexts;
};

// Holds what a build refers to by address: the parameters, the plug-in item, the private devmode
// and the sheet parameters. They are members so that they outlive the helper that fills them and
// stay valid for callbacks and sheet calls made later in a test.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override { heap_ = Heap().Create(); }
  // Destroys whichever heap is current, so a test that destroys heap_ itself must put a new one in
  // its place.
  void TearDown() override { Heap().Destroy(heap_); }

  // The two document CommonUIProp calls for a printer whose driver has these items.
  HRESULT BuildDocument(HANDLE printer, DriverItems& items) {
    // Overwrites param_ in place, so successive builds through this helper share one parameter
    // address. A test that needs two builds alive at once has to make the second with a structure
    // of its own.
    param_ = items.Parameters(printer, heap_);
    param_.pOEMDM = &devmode_;
    // The first call goes out before an item array is supplied and asks for the item count. A
    // failure ends the build here, so callers see the first call's error.
    if (HRESULT first = CommonUIProp(OEMCUIP_DOCPROP, &param_); first != S_OK) return first;
    // Supplying the array is what makes the next call the one that fills in items.
    param_.pOEMOptItems = &pluginItem_;
    param_.cOEMOptItems = 0;
    return CommonUIProp(OEMCUIP_DOCPROP, &param_);
  }

  // Sends the INIT reason to the document sheet method with a recorder in place of the real sheet.
  // It also checks that the return value is repeated in info.Result, so tests need to look at just
  // one of them.
  LRESULT InitSheet(RecordedSheet& sheet, HANDLE printer, const std::string& printerName) {
    // Kept in a member because sheetParam_ stores a raw pointer to the characters, which must stay
    // valid after this helper returns.
    printerName_ = W(printerName);
    sheetParam_.cbSize = sizeof sheetParam_;
    sheetParam_.hPrinter = printer;
    sheetParam_.pPrinterName = printerName_.data();
    PROPSHEETUI_INFO info{};
    info.cbSize = sizeof info;
    info.Version = PROPSHEETUI_INFO_VERSION;
    info.Reason = PROPSHEETUI_REASON_INIT;
    info.hComPropSheet = &sheet;
    info.pfnComPropSheet = &RecordedSheet::Function;
    info.lParamInit = reinterpret_cast<LPARAM>(&sheetParam_);
    const HRESULT result = DocumentPropertySheets(&info, 0);
    EXPECT_EQ(info.Result, static_cast<ULONG_PTR>(result));
    return result;
  }

  TestStore store_;
  HANDLE heap_ = nullptr;
  OEMCUIPPARAM param_{};
  OPTITEM pluginItem_{};
  // Starts zeroed and is not cleared between builds, so a non-zero field shows that a callback
  // wrote it.
  PrivateDevmode devmode_{};
  OEMUIPSPARAM sheetParam_{};
  WString printerName_;
};

TEST_F(SheetTest, CommonUIPropRefusesUnknownModesAndDriversWithoutFiles) {
  HANDLE bare = store_.AddPrinter("Bare", "Bare", {{"readme.txt", "x"}});
  DriverItems items({});
  OEMCUIPPARAM param = items.Parameters(bare, heap_);
  // The sentinel makes the later check meaningful: the error code must have been set by the
  // refused call and not left from an earlier one.
  System().SetLastError(kLastErrorSentinel);
  // Mode 3 is neither the document nor the printer mode.
  EXPECT_EQ(CommonUIProp(3, &param), E_FAIL);
  EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(CommonUIProp(OEMCUIP_DOCPROP, nullptr), E_FAIL);
  // Mode and parameters are acceptable here; the refusal comes from the driver, whose folder has
  // just a readme.
  EXPECT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &param), E_FAIL);
}

// A context left from the first build would point into a heap that is already gone. The failed
// build must therefore clear it, and a sheet opened afterwards must still answer 1 while adding no
// pages.
TEST_F(SheetTest, AFailedBuildLeavesNoContextOfAnEarlierBuild) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  HANDLE bare = store_.AddPrinter("Bare", "Bare", {{"readme.txt", "x"}});
  DriverItems items({});
  ASSERT_EQ(BuildDocument(printer, items), S_OK);
  ASSERT_NE(CurrentDocumentContext(), nullptr);

  // The driver frees the first build's heap with its sheet; the next build fails.
  Heap().Destroy(heap_);
  // The second build and TearDown both need a live heap.
  heap_ = Heap().Create();
  EXPECT_EQ(BuildDocument(bare, items), E_FAIL);
  EXPECT_EQ(CurrentDocumentContext(), nullptr);
  RecordedSheet sheet;
  EXPECT_EQ(InitSheet(sheet, bare, "Bare"), 1);
  EXPECT_TRUE(sheet.templates.empty());
}

// IZlDocumentScan answers for the latest successful document build only, and reports
// each feature by name with the build's own tables.
TEST_F(SheetTest, DocumentScanReportsTheLatestBuildOnly) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  HANDLE bare = store_.AddPrinter("Bare", "Bare", {{"readme.txt", "x"}});
  DriverItems items({});
  // The object is reference counted: creation holds one reference and QueryInterface adds another,
  // hence the two Release calls at the end.
  auto* plugin = new UiPlugin();
  void* answer = nullptr;
  ASSERT_EQ(plugin->QueryInterface(IID_IZlDocumentScan, &answer), S_OK);
  auto* scan = static_cast<IZlDocumentScan*>(answer);
  DWORD count = 0;
  ZLSCANFEATURE feature{};
  // The caller states the record size before the call; the short-record case below shows that it
  // is checked.
  feature.cbSize = sizeof feature;

  ASSERT_EQ(BuildDocument(printer, items), S_OK);
  ASSERT_EQ(scan->GetFeatureCount(&param_, &count), S_OK);
  // Valid indices therefore run from 0 to count - 1, which is why count itself serves as the bad
  // index below.
  EXPECT_EQ(count, static_cast<DWORD>(Feature::Count));
  ASSERT_EQ(scan->GetFeature(&param_, static_cast<DWORD>(Feature::Scale), &feature), S_OK);
  EXPECT_STREQ(feature.szName, "DMPUB_SCALE");
  EXPECT_EQ(feature.bFound, FALSE);  // the driver has no items
  // The selection is compared even though the feature was not found: the record repeats what the
  // build's table holds in either case.
  EXPECT_EQ(feature.dwSelection, CurrentDocumentContext()->features.SelectionOf(Feature::Scale));

  // A row spoils one argument and leaves the others valid, so the expected code can be traced to
  // that argument.
  struct Case {
    const char* what;
    const OEMCUIPPARAM* param;
    DWORD index;
    DWORD cbSize;
    HRESULT expected;
  };
  // A copy with the same contents at another address. Its refusal shows that a build is recognised
  // by the address of its parameters, not by what they contain.
  const OEMCUIPPARAM other = param_;
  for (const Case& c : {Case{"no parameters", nullptr, 0, sizeof feature, E_POINTER},
                        Case{"another build's parameters", &other, 0, sizeof feature, E_INVALIDARG},
                        Case{"an index past the count", &param_, count, sizeof feature, E_INVALIDARG},
                        Case{"a short record", &param_, 0, sizeof feature - 1, E_INVALIDARG}}) {
    feature.cbSize = c.cbSize;
    EXPECT_EQ(scan->GetFeature(c.param, c.index, &feature), c.expected) << c.what;
  }
  EXPECT_EQ(scan->GetFeature(&param_, 0, nullptr), E_POINTER);

  // After a failed build no earlier build is reported.
  EXPECT_EQ(BuildDocument(bare, items), E_FAIL);
  // The address is the same one the successful build used, so the refusal here comes from the
  // failed build having withdrawn the earlier one.
  EXPECT_EQ(scan->GetFeatureCount(&param_, &count), E_INVALIDARG);
  scan->Release();
  plugin->Release();
}

// A heap whose allocations throw, as an allocation inside the plug-in may.
class ThrowingHeap final : public testing::ForwardingHeap {
 public:
  void* Allocate(HANDLE, std::size_t) override { throw std::bad_alloc(); }
};

// An exception must not cross the plug-in's interface into the driver. The throw from the heap has
// to come back as E_OUTOFMEMORY with the matching last error, in both modes, and leave no
// half-built context.
TEST_F(SheetTest, NoExceptionReachesTheDriver) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  DriverItems items({});
  OEMCUIPPARAM param = items.Parameters(printer, heap_);
  auto* plugin = new UiPlugin();
  {
    // The inner block limits the throwing heap to these calls; TearDown needs the ordinary heap
    // again.
    ThrowingHeap heap;
    for (DWORD mode : {OEMCUIP_DOCPROP, OEMCUIP_PRNPROP}) {
      System().SetLastError(kLastErrorSentinel);
      EXPECT_EQ(plugin->CommonUIProp(mode, &param), E_OUTOFMEMORY) << mode;
      EXPECT_EQ(System().LastError(), ERROR_NOT_ENOUGH_MEMORY) << mode;
    }
  }
  EXPECT_EQ(CurrentDocumentContext(), nullptr);
  plugin->Release();
}

TEST_F(SheetTest, FirstCallsAskForTheNumberOfPluginItems) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  DriverItems items({});
  OEMCUIPPARAM param = items.Parameters(printer, heap_);
  // A stale count the call has to overwrite. The document mode must turn 9 into 0, and the printer
  // mode must then turn that 0 into 1.
  param.cOEMOptItems = 9;
  EXPECT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &param), S_OK);
  EXPECT_EQ(param.cOEMOptItems, 0u);
  EXPECT_EQ(CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
  EXPECT_EQ(param.cOEMOptItems, 1u);
}

// The same printer is opened with two access rights, and the build's probe must follow the handle
// it was given, not the printer's name.
TEST_F(SheetTest, ProbesWhetherThePrinterDataCanBeWritten) {
  store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  for (const auto& [access, writable] : {std::pair{PRINTER_ALL_ACCESS, true}, std::pair{PRINTER_ACCESS_USE, false}}) {
    // Opened here instead of using the handle from AddPrinter, because the access right is what
    // varies; the test closes it itself.
    HANDLE printer = Spooler().OpenPrinter(u"P", access);
    DriverItems items({});
    ASSERT_EQ(BuildDocument(printer, items), S_OK);
    EXPECT_EQ(PrinterDataWritable(), writable);
    Spooler().ClosePrinter(printer);
  }
}

// Shows which driver items bring which pages. The vectors are compared whole, so order counts too:
// job options first, then colour, then overlay.
TEST_F(SheetTest, AddsPagesByFeature) {
  const struct {
    const char* description;
    std::vector<testing::ItemSpec> items;
    std::vector<WORD> pages;
  } cases[] = {
      {"colour and overlay",
       {{DMPUB_COLOR}, {DMPUB_NONE, "ZLOverlay"}},
       {IDD_JOB_OPTIONS, IDD_COLOR_PAGE, IDD_OVERLAY_PAGE}},
      {"no colour item", {{DMPUB_NONE, "ZLOverlay"}}, {IDD_JOB_OPTIONS, IDD_OVERLAY_PAGE}},
      {"no overlay keyword", {{DMPUB_COLOR}}, {IDD_JOB_OPTIONS, IDD_COLOR_PAGE}},
      {"neither", {}, {IDD_JOB_OPTIONS}},
  };
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  for (const auto& c : cases) {
    DriverItems items(c.items);
    ASSERT_EQ(BuildDocument(printer, items), S_OK);
    RecordedSheet sheet;
    EXPECT_EQ(InitSheet(sheet, printer, "P"), 1);
    EXPECT_EQ(sheet.templates, c.pages) << c.description;
    DocumentContext* context = CurrentDocumentContext();
    // The pages carry the document context as their lParam, which is how a page procedure can
    // reach its build.
    for (LPARAM page : sheet.contexts) EXPECT_EQ(page, reinterpret_cast<LPARAM>(context));
    // 101 is the handle the recorder returns for the first page added, so the context must have
    // kept the job options page's handle.
    EXPECT_EQ(context->jobOptionsPage, reinterpret_cast<HANDLE>(101));
  }
}

// The capability file names a library that is not among the printer's installed files. The sheet
// must then show the job options page alone and keep no library handle.
TEST_F(SheetTest, NoSupportPageWithoutBothKeys) {
  HANDLE printer = store_.AddPrinter(
      "P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("AskZelRES=missing.dll\nAskZelURL=\n")}});
  DriverItems items({});
  ASSERT_EQ(BuildDocument(printer, items), S_OK);
  RecordedSheet sheet;
  InitSheet(sheet, printer, "P");
  EXPECT_EQ(sheet.templates, std::vector<WORD>{IDD_JOB_OPTIONS});
  EXPECT_EQ(CurrentDocumentContext()->supportLibrary, nullptr);
}

// The bytes of the stand-in support library, to install it under other names.
std::string SupportLibraryBytes() {
  // Binary mode keeps the library's bytes unchanged. If the file cannot be opened the result is an
  // empty string, which the caller has to check for.
  std::ifstream file(ZL_SUPPORT_PATH, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The name comes from a capability file, so it may only select a file directly in the driver's
// folder. Paths, a stream suffix, a trailing dot and a device name are all refused, and a refusal
// costs the page, not the sheet.
TEST_F(SheetTest, TheSupportLibraryIsAPlainNameInTheDriverFolder) {
  const std::string library = SupportLibraryBytes();
  ASSERT_FALSE(library.empty());
  const struct {
    const char* name;
    bool page;
  } cases[] = {
      {"S.dll", true},
      {"..\\3\\S.dll", false},  // leads to the same installed library, through the parent folder
      {"..\\..\\..\\..\\..\\..\\SOMEWHERE\\S.dll", false},
      {"S.dll:stream", false},
      {"S.dll.", false},
      {"NUL", false},
  };
  for (const auto& c : cases) {
    // Shadows the fixture's store so that each case has a driver folder of its own. The key says
    // S.dll while the installed file is S.so: the accepted name finds the library under the other
    // extension.
    TestStore store;
    HANDLE printer = store.AddPrinter(
        "P", "Model A",
        {{"A.INI", kConfig},
         {"A.CAP", Capability(std::string("AskZelRES=") + c.name + "\nAskZelURL=https://example.com/\n")},
         {"S.so", library}});
    DriverItems items({});
    ASSERT_EQ(BuildDocument(printer, items), S_OK);
    RecordedSheet sheet;
    InitSheet(sheet, printer, "P");
    // Two pages are job options plus support; one page is job options alone.
    EXPECT_EQ(sheet.templates.size(), c.page ? 2u : 1u) << c.name;
    EXPECT_EQ(CurrentDocumentContext()->supportLibrary != nullptr, c.page) << c.name;
    // Releasing here keeps a library loaded for one case from answering the next, and lets go of
    // it before this case's store ends.
    ReleaseSupportLibraries();
  }
}

// Opens sheets for P1, P2 and P1 again. The two library files have identical bytes, so only their
// paths tell them apart; a single cached library for the process would show P1's on P2's sheet.
TEST_F(SheetTest, EachDriversSheetShowsItsOwnSupportLibrary) {
  const std::string library = SupportLibraryBytes();
  const std::string url = "AskZelURL=https://example.com/\n";
  HANDLE first = store_.AddPrinter(
      "P1", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("AskZelRES=S1.dll\n" + url)}, {"S1.so", library}});
  HANDLE second = store_.AddPrinter(
      "P2", "Model B",
      {{"B.INI", kConfig}, {"B.CAP", "[Capability]\nModel B=B\n[B]\nAskZelRES=S2.dll\n" + url}, {"S2.so", library}});
  std::vector<HMODULE> shown;
  for (const auto& [printer, name] : {std::pair{first, "P1"}, std::pair{second, "P2"}, std::pair{first, "P1"}}) {
    DriverItems items({});
    ASSERT_EQ(BuildDocument(printer, items), S_OK);
    RecordedSheet sheet;
    InitSheet(sheet, printer, name);
    shown.push_back(CurrentDocumentContext()->supportLibrary);
  }
  ASSERT_NE(shown[0], nullptr);
  EXPECT_NE(shown[1], shown[0]);
  EXPECT_EQ(shown[2], shown[0]);  // loaded once per file
  // Different handles alone would not prove that the second sheet got the right file, so its path
  // is checked as well.
  EXPECT_TRUE(Library().ModulePath(shown[1]).ends_with(u"S2.so"));
  ReleaseSupportLibraries();
}

// Runs two builds in turn and calls back into the first after its sheet is destroyed, then does
// the same to the second after its heap is gone. Late calls must be answered without reading or
// writing through either build.
TEST_F(SheetTest, LateCallsOfAGoneSheetReadNothingOfItsBuild) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  // The last number of an item is its selection: 3 for pages per sheet and 1 for orientation.
  DriverItems firstItems({{DMPUB_NUP, nullptr, 0, false, 0, 3}, {DMPUB_ORIENTATION, nullptr, 0, false, 0, 1}});
  ASSERT_EQ(BuildDocument(printer, firstItems), S_OK);
  // The first build lives in param_, so the second cannot go through BuildDocument, which would
  // overwrite it.
  OEMCUIPPARAM& first = param_;
  RecordedSheet firstSheet;
  InitSheet(firstSheet, printer, "P");
  DWORD count = 0;
  EXPECT_EQ(ScanFeatureCount(&first, &count), S_OK);

  PROPSHEETUI_INFO destroy{};
  destroy.Version = PROPSHEETUI_INFO_VERSION;
  destroy.Reason = PROPSHEETUI_REASON_DESTROY;
  destroy.hComPropSheet = &firstSheet;
  EXPECT_EQ(DocumentPropertySheets(&destroy, 0), 1);
  EXPECT_EQ(CurrentDocumentContext(), nullptr);
  EXPECT_EQ(ScanFeatureCount(&first, &count), E_INVALIDARG);

  // A second document's properties, in a heap of their own; then the first sheet's late
  // callback, which must not copy selections through the second build's table.
  HANDLE secondHeap = Heap().Create();
  // The same two items in the opposite order. If the late callback used this build's table on the
  // first items, it would look for pages per sheet at index 1 and copy 1, and take orientation
  // from index 0 and copy 3.
  DriverItems secondItems({{DMPUB_ORIENTATION, nullptr, 0, false, 0, 2}, {DMPUB_NUP, nullptr, 0, false, 0, 4}});
  OEMCUIPPARAM second = secondItems.Parameters(printer, secondHeap);
  PrivateDevmode secondDevmode{};
  second.pOEMDM = &secondDevmode;
  OPTITEM secondPluginItem{};
  ASSERT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &second), S_OK);
  second.pOEMOptItems = &secondPluginItem;
  ASSERT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &second), S_OK);
  ASSERT_NE(CurrentDocumentContext(), nullptr);

  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = CPSUICB_REASON_APPLYNOW;
  // Cleared so that a write by the late callback would show up as a non-zero value.
  devmode_.pagesPerSheet = 0;
  devmode_.orientation = 0;
  EXPECT_EQ(first.OEMCUIPCallback(&callback, &first), CPSUICB_ACTION_NONE);
  EXPECT_EQ(devmode_.pagesPerSheet, 0);
  EXPECT_EQ(devmode_.orientation, 0);
  // A newer build being current does not make the older parameters acceptable again.
  EXPECT_EQ(ScanFeatureCount(&first, &count), E_INVALIDARG);
  EXPECT_EQ(ScanFeatureCount(&second, &count), S_OK);
  EXPECT_EQ(second.OEMCUIPCallback(&callback, &second), CPSUICB_ACTION_NONE);
  // The contrast to the late call: the live build's callback does copy, taking 4 from its own
  // second item.
  EXPECT_EQ(secondDevmode.pagesPerSheet, 4);

  // The second sheet's heap goes with its sheet: after that nothing reads it.
  RecordedSheet secondSheet;
  InitSheet(secondSheet, printer, "P");
  destroy.hComPropSheet = &secondSheet;
  EXPECT_EQ(DocumentPropertySheets(&destroy, 0), 1);
  // From here on the build's memory is gone, so the calls below must be refused before they touch
  // anything in it.
  Heap().Destroy(secondHeap);
  EXPECT_EQ(ScanFeatureCount(&second, &count), E_INVALIDARG);
  ZLSCANFEATURE feature{sizeof feature};
  EXPECT_EQ(ScanFeature(&second, 0, &feature), E_INVALIDARG);
  EXPECT_EQ(second.OEMCUIPCallback(&callback, &second), CPSUICB_ACTION_NONE);
}

// Two builds with different help files are alive together. The process-wide help path moves to the
// newer one, while the item extension and the page context of the first must go on naming their
// own.
TEST_F(SheetTest, TheDriversItemsAndPagesKeepTheirOwnBuildsHelpFile) {
  HANDLE first = store_.AddPrinter("P1", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  HANDLE second = store_.AddPrinter(
      "P2", "Model B",
      {{"B.INI", "[OEMFiles]\nOEMConfigFile1=x\n[DependentFiles]\nHELP=OTHER.HLP\n"}, {"B.CAP", "[Capability]\n"}});
  DriverItems firstItems({{DMPUB_NONE, "ZLPageSizeCheck", 0, true, 0, 7}});
  ASSERT_EQ(BuildDocument(first, firstItems), S_OK);
  const OIEXT* help = firstItems.Items()[0].pOIExt;
  ASSERT_NE(help, nullptr);
  const DocumentContext* firstContext = CurrentDocumentContext();
  // Copied as text before the second build; comparing pointers later would miss a buffer
  // overwritten in place.
  const WString before = help->pHelpFile;
  EXPECT_TRUE(before.ends_with(u"ZL.HLP"));
  HANDLE secondHeap = Heap().Create();
  DriverItems secondItems({});
  // One call is enough here: the first call of a build already switches the current help path.
  OEMCUIPPARAM param = secondItems.Parameters(second, secondHeap);
  ASSERT_EQ(CommonUIProp(OEMCUIP_DOCPROP, &param), S_OK);
  EXPECT_TRUE(WString(HelpFilePath()).ends_with(u"OTHER.HLP"));
  EXPECT_EQ(WString(help->pHelpFile), before);
  EXPECT_EQ(WString(HelpFileOf(firstContext)), before);  // the first sheet's pages too
  Heap().Destroy(secondHeap);
}

// Counts the libraries released through the library port while it is installed.
class CountedReleases final : public testing::ForwardingLibrary {
 public:
  // Counts and then passes the call on, so the library is really released and can be loaded afresh
  // afterwards.
  void Release(HMODULE library) override {
    ++releases;
    ForwardingLibrary::Release(library);
  }
  int releases = 0;
};

// Libraries are shared by the plug-in objects: they stay while one object lives and go when the
// last is released. The count is followed through 0, 1 and 2.
TEST(SupportLibraries, GoWithTheLastObjectAndStayAtProcessExit) {
  CountedReleases counted;
  const WString path = W(ZL_SUPPORT_PATH);
  auto* first = new UiPlugin();
  auto* second = new UiPlugin();
  const HMODULE library = SupportLibraryAt(path);
  ASSERT_NE(library, nullptr);
  // Asking again for the same path gives the same handle, and the single release counted later
  // shows there was one load to undo.
  EXPECT_EQ(SupportLibraryAt(path), library);
  // At process exit the loader lock is held: nothing is released.
  OnProcessDetach(true);
  EXPECT_EQ(counted.releases, 0);
  first->Release();
  // The second object is still alive, so the library has to stay.
  EXPECT_EQ(counted.releases, 0);
  second->Release();
  EXPECT_EQ(counted.releases, 1);
  // An unload of the plug-in releases what is left.
  ASSERT_NE(SupportLibraryAt(path), nullptr);
  OnProcessDetach(false);
  // One release from the last object and one from this unload, which had the reloaded library to
  // free.
  EXPECT_EQ(counted.releases, 2);
}

// The two methods answer differently: the document method returns its answer and repeats it in
// Result, while the device method returns S_OK and puts the answer in Result alone. For SET_RESULT
// that answer is the 7 carried in the structure passed by lParam.
TEST_F(SheetTest, SheetMethodsAnswerTheirReasons) {
  SETRESULT_INFO setResult{sizeof(SETRESULT_INFO), 0, nullptr, 7};
  PROPSHEETUI_INFO_HEADER header{};
  const struct {
    WORD reason;
    LPARAM lParam;
    HRESULT documentReturn;
    ULONG_PTR documentResult;
    ULONG_PTR deviceResult;
  } cases[] = {
      {PROPSHEETUI_REASON_DESTROY, 0, 1, 1, 1},
      {PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&setResult), 7, 7, 7},
      {PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header), 0, 0, 1},
      {PROPSHEETUI_REASON_GET_ICON, 0, 0, 0, 0},
      {9, 42, 0, 0, 42},
  };
  for (const auto& c : cases) {
    // Shared by both calls, so the document result must be checked before the device method
    // overwrites it.
    PROPSHEETUI_INFO info{};
    info.Version = PROPSHEETUI_INFO_VERSION;
    info.Reason = c.reason;
    EXPECT_EQ(DocumentPropertySheets(&info, c.lParam), c.documentReturn) << c.reason;
    EXPECT_EQ(info.Result, c.documentResult) << c.reason;
    EXPECT_EQ(DevicePropertySheets(&info, c.lParam), S_OK) << c.reason;
    EXPECT_EQ(info.Result, c.deviceResult) << c.reason;
  }
  EXPECT_EQ(std::u16string(header.pTitle), u"OEM UI Page");

  PROPSHEETUI_INFO newer{};
  // A structure version above the supported one must be refused by both methods, with the last
  // error set.
  newer.Version = 0x0200;
  for (auto method : {&DocumentPropertySheets, &DevicePropertySheets}) {
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(method(&newer, 0), E_FAIL);
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(method(nullptr, 0), E_FAIL);
  }
}

// Follows one build through three callback reasons, which differ in what they store: losing focus
// keeps the plug-in's own item, applying also copies the driver's selections, and activation
// records the visit.
TEST_F(SheetTest, TheDocumentCallbackKeepsSelectionsInThePrivateDevmode) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  DriverItems items({{DMPUB_NUP, nullptr, 0, false, 0, 3}, {DMPUB_ORIENTATION, nullptr, 0, false, 0, 1}});
  ASSERT_EQ(BuildDocument(printer, items), S_OK);
  ASSERT_NE(param_.OEMCUIPCallback, nullptr);
  // Stands for a choice the user made in the plug-in's item; the count below tells the callback
  // that there is one item to read.
  pluginItem_.Sel = 55;
  param_.cOEMOptItems = 1;

  CPSUICBPARAM callback{};
  callback.cbSize = sizeof callback;
  callback.Reason = CPSUICB_REASON_KILLACTIVE;
  EXPECT_EQ(param_.OEMCUIPCallback(&callback, &param_), CPSUICB_ACTION_NONE);
  EXPECT_EQ(devmode_.optionItemValue, 55);
  // The driver's item already has selection 3, yet it must not be copied until the reason is
  // APPLYNOW.
  EXPECT_EQ(devmode_.pagesPerSheet, 0);

  callback.Reason = CPSUICB_REASON_APPLYNOW;
  EXPECT_EQ(param_.OEMCUIPCallback(&callback, &param_), CPSUICB_ACTION_NONE);
  EXPECT_EQ(devmode_.pagesPerSheet, 3);
  EXPECT_EQ(devmode_.orientation, 1);

  callback.Reason = CPSUICB_REASON_SETACTIVE;
  EXPECT_EQ(param_.OEMCUIPCallback(&callback, &param_), CPSUICB_ACTION_OPTIF_CHANGED);
  EXPECT_NE(PageActivityFlags() & kDriverPageVisited, 0u);
}

// For the printer sheet the INIT call adds no pages; it just ties the sheet's parameters to the
// context made by the two CommonUIProp calls, which must therefore come first.
TEST_F(SheetTest, DevicePropertySheetsRecordsThePrinterSheet) {
  HANDLE printer = store_.AddPrinter("P", "Model A", {{"A.INI", kConfig}, {"A.CAP", Capability("")}});
  DriverItems items({});
  OEMCUIPPARAM param = items.Parameters(printer, heap_);
  ASSERT_EQ(CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
  OPTITEM pluginItem{};
  param.pOEMOptItems = &pluginItem;
  ASSERT_EQ(CommonUIProp(OEMCUIP_PRNPROP, &param), S_OK);
  ASSERT_NE(CurrentPrinterContext(), nullptr);

  RecordedSheet sheet;
  OEMUIPSPARAM sheetParam{};
  PROPSHEETUI_INFO info{};
  info.Version = PROPSHEETUI_INFO_VERSION;
  info.Reason = PROPSHEETUI_REASON_INIT;
  info.hComPropSheet = &sheet;
  info.pfnComPropSheet = &RecordedSheet::Function;
  info.lParamInit = reinterpret_cast<LPARAM>(&sheetParam);
  EXPECT_EQ(DevicePropertySheets(&info, 5), S_OK);
  // The second argument, 5, is handed through to Result, while the return value stays S_OK.
  EXPECT_EQ(info.Result, 5u);
  EXPECT_EQ(CurrentPrinterContext()->sheetParameters, &sheetParam);
  // The context keeps the caller's own structures by address, so both must outlive its use.
  EXPECT_EQ(CurrentPrinterContext()->commonParameters, &param);
  EXPECT_TRUE(sheet.templates.empty());
}

}  // namespace
}  // namespace zl
