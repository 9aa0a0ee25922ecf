// The plug-in library as the driver meets it: its exports, class factory and object.
#include <gtest/gtest.h>

#include <cstring>

#include "interface/oemui.h"
#include "last_error_sentinel.h"
#include "platform/platform.h"
#include "test_text.h"

namespace zl {
namespace {

using testing::W;

// Loads the built plug-in once for the test suite, as the driver would.
class PluginLibrary : public ::testing::Test {
 protected:
  // The handle and both exports are static and shared by every test of the suite. The library's
  // state carries over with them, so a test that kept a plug-in object or a lock would spoil the
  // unload checks of later tests. When loading fails, ASSERT_NE ends the set-up before the exports
  // are looked up.
  static void SetUpTestSuite() {
    library_ = Library().Load(W(ZL_PLUGIN_PATH).c_str());
    ASSERT_NE(library_, nullptr);
    getClassObject_ = reinterpret_cast<PFN_DllGetClassObject>(Library().FindExport(library_, "DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<PFN_DllCanUnloadNow>(Library().FindExport(library_, "DllCanUnloadNow"));
  }

  // The caller receives the factory's one reference and has to release it.
  static IClassFactory* Factory() {
    void* factory = nullptr;
    EXPECT_EQ(getClassObject_(CLSID_OEMUI, IID_IClassFactory, &factory), S_OK);
    return static_cast<IClassFactory*>(factory);
  }

  // The factory is given back before returning, and the object stays valid without it. The caller
  // owns a single reference, whose release destroys the object and lets the library unload.
  static IPrintOemUI* NewPlugin() {
    IClassFactory* factory = Factory();
    void* plugin = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPrintOemUI, &plugin), S_OK);
    factory->Release();
    return static_cast<IPrintOemUI*>(plugin);
  }

  static inline HMODULE library_ = nullptr;
  static inline PFN_DllGetClassObject getClassObject_ = nullptr;
  static inline PFN_DllCanUnloadNow canUnloadNow_ = nullptr;
};

// An IUnknown that counts how often it is asked and may or may not offer the driver's
// helper interface.
class CountingDriver final : public IPrintOemDriverUI {
 public:
  explicit CountingDriver(bool offersHelper) : offersHelper_(offersHelper) {}
  // Counts the query before deciding, so refusals count as well. Only the helper interface is
  // answered; IID_IUnknown is refused even when the helper is offered.
  HRESULT ZL_STDCALL QueryInterface(const IID& riid, void** ppv) override {
    ++queries;
    if (offersHelper_ && riid == IID_IPrintOemDriverUI) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  // Only counts and never deletes, because the tests keep this object on the stack. The count
  // starts at 1 for the test's own reference, so 2 means that the plug-in holds one.
  ULONG ZL_STDCALL AddRef() override { return static_cast<ULONG>(++references); }
  ULONG ZL_STDCALL Release() override { return static_cast<ULONG>(--references); }
  HRESULT ZL_STDCALL DrvGetDriverSetting(void*, const char*, void*, DWORD, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT ZL_STDCALL DrvUpgradeRegistrySetting(HANDLE, const char*, const char*) override { return E_NOTIMPL; }
  HRESULT ZL_STDCALL DrvUpdateUISetting(void*, void*, DWORD, DWORD) override { return E_NOTIMPL; }

  int queries = 0;
  LONG references = 1;

 private:
  bool offersHelper_;
};

TEST_F(PluginLibrary, ServesOnlyItsClassAndTheFactoryInterfaces) {
  constexpr CLSID kOtherClass = {0x12345678, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
  struct Case {
    const CLSID* clsid;
    const IID* iid;
    HRESULT result;
  } cases[] = {
      {&kOtherClass, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
      {&CLSID_OEMUI, &IID_IClassFactory, S_OK},
      {&CLSID_OEMUI, &IID_IUnknown, S_OK},
      {&CLSID_OEMUI, &IID_IPrintOemUI, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    // A non-null marker tells the two kinds of refusal apart: a wrong interface sets the pointer
    // to null, while a wrong class leaves 0x1 in place.
    void* out = reinterpret_cast<void*>(0x1);
    const HRESULT result = getClassObject_(*c.clsid, *c.iid, &out);
    EXPECT_EQ(result, c.result);
    if (result == S_OK) {
      ASSERT_NE(out, nullptr);
      // A result of 0 shows that the factory was handed out with exactly one reference.
      EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 0u);
    } else if (result == E_NOINTERFACE) {
      EXPECT_EQ(out, nullptr);
    } else {
      EXPECT_EQ(out, reinterpret_cast<void*>(0x1));  // untouched
    }
  }
  EXPECT_EQ(canUnloadNow_(), S_OK);
}

TEST_F(PluginLibrary, FactoryRefusesAggregationAndForeignInterfaces) {
  IClassFactory* factory = Factory();
  CountingDriver outer(false);
  void* out = nullptr;
  EXPECT_EQ(factory->CreateInstance(&outer, IID_IPrintOemUI, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(canUnloadNow_(), S_OK);  // the refused object was destroyed at once
  EXPECT_EQ(factory->Release(), 0u);
}

TEST_F(PluginLibrary, CanUnloadOnlyWithoutObjectsAndLocks) {
  IClassFactory* factory = Factory();
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  // The factory is still held here, so a factory alone does not keep the library loaded; the
  // S_FALSE above came from the lock.
  EXPECT_EQ(canUnloadNow_(), S_OK);
  factory->Release();

  IPrintOemUI* plugin = NewPlugin();
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  EXPECT_EQ(plugin->AddRef(), 2u);
  EXPECT_EQ(plugin->Release(), 1u);
  // The library counts objects, not references: at 1 the plug-in object still exists and still
  // blocks unloading.
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  EXPECT_EQ(plugin->Release(), 0u);
  EXPECT_EQ(canUnloadNow_(), S_OK);
}

TEST_F(PluginLibrary, AnswersSignatureAndVersion) {
  IPrintOemUI* plugin = NewPlugin();
  // A needed value of 0xEEEE means the call left the caller's variable alone, and 0 that it wrote
  // a zero. A buffer of 3 bytes, or none at all, fails but still reports the 4 bytes required,
  // whereas a missing needed pointer is an invalid parameter even with room for the answer.
  struct Case {
    DWORD mode;
    DWORD size;
    bool withBuffer;
    bool withNeeded;
    HRESULT result;
    DWORD lastError;
    DWORD needed;
    const char* bytes;
  } cases[] = {
      {OEMGI_GETSIGNATURE, 4, true, true, S_OK, kLastErrorSentinel, 4, "0002"},  // last error untouched
      {OEMGI_GETVERSION, 4, true, true, S_OK, kLastErrorSentinel, 4, "\x01\0\0\0"},
      {OEMGI_GETINTERFACEVERSION, 4, true, true, E_FAIL, ERROR_INVALID_PARAMETER, 0xEEEE, nullptr},
      {OEMGI_GETPUBLISHERINFO, 4, true, true, E_FAIL, ERROR_NOT_SUPPORTED, 0, nullptr},
      {OEMGI_GETSIGNATURE, 3, true, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, nullptr},
      {OEMGI_GETSIGNATURE, 4, false, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, nullptr},
      {OEMGI_GETSIGNATURE, 4, true, false, E_FAIL, ERROR_INVALID_PARAMETER, 0xEEEE, nullptr},
      {9, 4, true, true, E_FAIL, ERROR_INVALID_PARAMETER, 0xEEEE, nullptr},
  };
  for (const Case& c : cases) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    DWORD needed = 0xEEEE;
    // Set again for each case, since the case before may have left its own error.
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(plugin->GetInfo(c.mode, c.withBuffer ? buffer : nullptr, c.size, c.withNeeded ? &needed : nullptr),
              c.result)
        << "mode " << c.mode << " size " << c.size;
    EXPECT_EQ(System().LastError(), c.lastError) << "mode " << c.mode;
    if (c.withNeeded) {
      EXPECT_EQ(needed, c.needed) << "mode " << c.mode;
    }
    if (c.bytes != nullptr) {
      // Compared as 4 raw bytes because the version, 1 in little-endian order, contains zeros that
      // would end a string comparison early.
      EXPECT_EQ(std::memcmp(buffer, c.bytes, 4), 0) << "mode " << c.mode;
    }
  }
  plugin->Release();
}

TEST_F(PluginLibrary, NamesItsDeviceProfile) {
  IPrintOemUI* plugin = NewPlugin();
  // The size is both input and output: 31 is one short and comes back as 32, and 64 without a
  // buffer also comes back as 32. The source profile mode fails and leaves 64 as it was.
  struct Case {
    ULONG mode;
    ULONG size;
    bool withBuffer;
    HRESULT result;
    DWORD lastError;
    ULONG sizeAfter;
  } cases[] = {
      {QCP_DEVICEPROFILE, 32, true, S_OK, kLastErrorSentinel, 32},
      {QCP_DEVICEPROFILE, 31, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 32},
      {QCP_DEVICEPROFILE, 64, false, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 32},
      {QCP_SOURCEPROFILE, 64, true, E_FAIL, kLastErrorSentinel, 64},  // last error untouched
  };
  for (const Case& c : cases) {
    // Zeroed and longer than the 14 characters of the name, so the string built from it ends at a
    // terminator.
    WCHAR buffer[32] = {};
    ULONG size = c.size;
    FLONG flags = 0;
    System().SetLastError(kLastErrorSentinel);
    EXPECT_EQ(plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, c.mode, c.withBuffer ? buffer : nullptr,
                                        &size, &flags),
              c.result);
    EXPECT_EQ(System().LastError(), c.lastError);
    EXPECT_EQ(size, c.sizeAfter);
    if (c.result == S_OK) {
      EXPECT_EQ(std::u16string(buffer), u"OEMPROFILE.icm");
      EXPECT_EQ(flags, QCP_PROFILEDISK);
    }
  }
  plugin->Release();
}

TEST_F(PluginLibrary, KeepsOneReferenceToTheDriverHelper) {
  IPrintOemUI* plugin = NewPlugin();
  CountingDriver refusing(false);
  EXPECT_EQ(plugin->PublishDriverInterface(&refusing), E_FAIL);
  EXPECT_EQ(plugin->PublishDriverInterface(&refusing), E_FAIL);
  EXPECT_EQ(refusing.queries, 2);  // a failed publication asks again next time

  CountingDriver driver(true);
  EXPECT_EQ(plugin->PublishDriverInterface(&driver), S_OK);
  EXPECT_EQ(plugin->PublishDriverInterface(&driver), S_OK);
  // The second publication succeeds without a query and without another reference: 1 for the test
  // plus 1 for the plug-in makes 2.
  EXPECT_EQ(driver.queries, 1);
  EXPECT_EQ(driver.references, 2);
  // The driver still has to be in scope here, because destroying the plug-in object calls the
  // driver's Release.
  plugin->Release();
  EXPECT_EQ(driver.references, 1);  // released with the object
}

TEST_F(PluginLibrary, LeavesUnimplementedMethodsAlone) {
  IPrintOemUI* plugin = NewPlugin();
  // A marker that shows whether DeviceCapabilities writes a result although it is not implemented.
  DWORD result = 0xAAAA;
  EXPECT_EQ(plugin->DevQueryPrintEx(nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->DeviceCapabilities(nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, &result), E_NOTIMPL);
  EXPECT_EQ(result, 0xAAAAu);
  EXPECT_EQ(plugin->UpgradePrinter(1, nullptr), E_NOTIMPL);
  EXPECT_EQ(plugin->DriverEvent(1, 1, nullptr, 0), E_NOTIMPL);
  EXPECT_EQ(plugin->FontInstallerDlgProc(nullptr, 0, 0, 0), E_NOTIMPL);
  EXPECT_EQ(plugin->UpdateExternalFonts(nullptr, nullptr, nullptr), E_NOTIMPL);
  plugin->Release();
}

TEST_F(PluginLibrary, AnswersDevModeThroughTheObject) {
  IPrintOemUI* plugin = NewPlugin();
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  EXPECT_EQ(plugin->DevMode(OEMDM_SIZE, &param), S_OK);
  // The size request needs only cbSize filled in and no buffers. The expected size is a literal,
  // so any change to what the plug-in reports fails here.
  EXPECT_EQ(param.cbBufSize, 2572u);
  plugin->Release();
}

}  // namespace
}  // namespace zl
