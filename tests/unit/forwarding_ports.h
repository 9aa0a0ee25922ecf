// Bases for the unit tests' port doubles. Each one takes the place of its port in
// platform() while it lives and forwards every call to the adapter it replaced, so that a
// double overrides only the calls it changes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zl::testing {

// Puts itself in platform().*slot on construction and the adapter back on destruction.
template <typename Port, Port* Platform::*slot>
class StandIn : public Port {
 public:
  // A copy would hold the same real_ and put it back in the slot a second time when it was
  // destroyed, possibly while the first double was still meant to stand there.
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

 protected:
  // The initialiser runs before the body, so real_ is read from the slot before the slot is
  // overwritten. In the other order Real() would be the double itself, and a forwarded call would
  // recurse without end.
  StandIn() : real_(platform().*slot) { platform().*slot = this; }
  // Puts back what the slot held at construction. Two doubles of the same port must therefore die
  // in the reverse order of their construction, as local variables do; otherwise the slot ends up
  // pointing at a destroyed double.
  ~StandIn() { platform().*slot = real_; }

  // What the slot held when this double was built. That is another double when two are nested, and
  // a forwarded call then passes through both.
  Port& Real() const { return *real_; }

 private:
  // Not owned: the adapter must outlive the double, since the destructor only writes the pointer
  // back.
  Port* real_;
};

// An override that still wants the normal result calls Real() or the base class's method. Going
// through platform().spooler instead would lead back to the double.
class ForwardingSpooler : public StandIn<SpoolerPort, &Platform::spooler> {
 public:
  HANDLE OpenPrinter(const WCHAR* name, DWORD access) override { return Real().OpenPrinter(name, access); }
  bool ClosePrinter(HANDLE printer) override { return Real().ClosePrinter(printer); }
  std::optional<WString> DriverName(HANDLE printer) override { return Real().DriverName(printer); }
  std::optional<std::vector<WString>> DependentFiles(HANDLE printer) override { return Real().DependentFiles(printer); }
  std::optional<WString> DriverDirectory(const WCHAR* environment, DWORD capacityUnits) override {
    return Real().DriverDirectory(environment, capacityUnits);
  }
  // The reference is handed on as it is, so what the adapter writes into value reaches the caller.
  DWORD GetPrinterData(HANDLE printer, const WCHAR* name, PrinterDataValue& value) override {
    return Real().GetPrinterData(printer, name, value);
  }
  DWORD SetPrinterData(HANDLE printer, const WCHAR* name, const PrinterDataValue& value) override {
    return Real().SetPrinterData(printer, name, value);
  }
  std::optional<DWORD> PrinterAttributes(HANDLE printer) override { return Real().PrinterAttributes(printer); }
};

// Handles and blocks come from the adapter. A double whose Create or Allocate returns something of
// its own must also override the calls that take it back, or the adapter receives a handle it did
// not make.
class ForwardingHeap : public StandIn<HeapPort, &Platform::heap> {
 public:
  HANDLE Create() override { return Real().Create(); }
  void* Allocate(HANDLE heap, std::size_t bytes) override { return Real().Allocate(heap, bytes); }
  bool Free(HANDLE heap, void* block) override { return Real().Free(heap, block); }
  bool Destroy(HANDLE heap) override { return Real().Destroy(heap); }
};

// The same holds for modules: a made-up HMODULE from an overridden Load would be forwarded by
// FindExport, ModulePath and Release unless these are overridden too.
class ForwardingLibrary : public StandIn<LibraryPort, &Platform::library> {
 public:
  HMODULE Load(const WCHAR* nameOrPath) override { return Real().Load(nameOrPath); }
  HMODULE LoadFromFolder(const WCHAR* fullPath) override { return Real().LoadFromFolder(fullPath); }
  HMODULE LoadResources(const WCHAR* fullPath) override { return Real().LoadResources(fullPath); }
  void* FindExport(HMODULE library, const char* name) override { return Real().FindExport(library, name); }
  void Release(HMODULE library) override { Real().Release(library); }
  WString ModulePath(HMODULE library) override { return Real().ModulePath(library); }
};

// Buffers and their capacity pass through untouched, so an override of ReadString has to respect
// capacity itself.
class ForwardingProfile : public StandIn<ProfilePort, &Platform::profile> {
 public:
  DWORD ReadString(const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* out, DWORD capacity,
                   const WCHAR* file) override {
    return Real().ReadString(section, key, fallback, out, capacity, file);
  }
  UINT ReadInt(const WCHAR* section, const WCHAR* key, INT fallback, const WCHAR* file) override {
    return Real().ReadInt(section, key, fallback, file);
  }
  bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) override {
    return Real().WriteString(section, key, value, file);
  }
  bool WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) override {
    return Real().WriteSection(section, entries, file);
  }
};

class ForwardingSystem : public StandIn<SystemPort, &Platform::system> {
 public:
  DWORD TickCount() override { return Real().TickCount(); }
  std::optional<OsVersion> Version() override { return Real().Version(); }
  // Reads the adapter's error. A double that fakes a failing call elsewhere must set the error
  // through SetLastError or override this as well, if the tested code looks at it.
  DWORD LastError() override { return Real().LastError(); }
  void SetLastError(DWORD error) override { Real().SetLastError(error); }
  std::string ToAnsi(WStringView text) override { return Real().ToAnsi(text); }
  WString FromAnsi(std::string_view text) override { return Real().FromAnsi(text); }
};

class ForwardingColour : public StandIn<ColourPort, &Platform::colour> {
 public:
  bool ColorDirectory(WCHAR* buffer, DWORD* size) override { return Real().ColorDirectory(buffer, size); }
  // The size and count pointers go on unchanged, so the adapter's writes to them reach the caller
  // directly.
  bool EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) override {
    return Real().EnumProfiles(profileClass, buffer, size, count);
  }
  HPROFILE OpenProfile(const WCHAR* nameOrPath) override { return Real().OpenProfile(nameOrPath); }
  bool CloseProfile(HPROFILE profile) override { return Real().CloseProfile(profile); }
  bool ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) override {
    return Real().ReadElement(profile, tag, offset, size, buffer);
  }
  bool ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD csaType, BYTE* buffer, DWORD* size,
                       BOOL* binary) override {
    return Real().ColorSpaceArray(profile, intent, csaType, buffer, size, binary);
  }
  bool ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) override {
    return Real().ColorRenderingDictionary(profile, intent, buffer, size, binary);
  }
};

}  // namespace zl::testing
