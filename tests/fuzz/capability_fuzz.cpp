// The capability file's model keys as the plug-in reads them: the input is the file's
// bytes. The target reads the model's section name and every key the Parts read, at the
// capacities they read them with, and the colour-settings file the model names, and checks
// that each answer is terminated within its buffer.
#include <cstdint>
#include <string>

#include "colour/user_colour.h"
#include "core/driver_files.h"
#include "core/wide_text.h"
#include "fuzz_check.h"
#include "fuzz_printer.h"

namespace zl::fuzz {
namespace {

// The model keys read as strings, with the units their readers give them.
constexpr struct {
  const WCHAR* key;
  DWORD capacity;
} kStringKeys[] = {
    {u"NetExtDLL", 262}, {u"AskZelRES", 262}, {u"AskZelURL", 262}, {u"CCMInfoFile", 260}, {u"Unknown", 1},
};

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  const FuzzPrinter& printer = Printer();
  WriteBytes(printer.capabilityFile, std::string(reinterpret_cast<const char*>(data), size));

  Require(ModelSectionName(printer.handle).size() < kModelSectionUnits, "the model's section name fits its buffer");
  for (const auto& [key, capacity] : kStringKeys) {
    WCHAR value[262];
    value[capacity - 1] = u'x';
    ReadModelString(printer.handle, key, value, capacity);
    Require(BoundedLength(value, capacity) < capacity, "a model key's value ends within its buffer");
  }
  ReadModelInt(printer.handle, u"Compression");
  ReadModelInt(printer.handle, u"DefaultResolution");
  const WString colourFile = UserColourFile(printer.handle);
  Require(colourFile.empty() || colourFile.find(u'\0') == WString::npos, "the colour-settings path is one text");
  DriverFolder(printer.handle);
  return 0;
}
