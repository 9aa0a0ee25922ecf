// The ICC settings list of the driver's "<driver>.ini": the input is the file's bytes. The
// target loads the list, checks its count and that every text ends within its field, saves
// it with one intent changed and checks that the next load sees the same list length and
// intents.
#include <cstdint>
#include <string>

#include "colour/icc_settings.h"
#include "core/wide_text.h"
#include "fuzz_check.h"
#include "fuzz_printer.h"
#include "platform/platform.h"

namespace zl::fuzz {
namespace {

// A heap of the process's own for one input's records.
struct ScratchHeap {
  ScratchHeap() : handle(Heap().Create()) {}
  ~ScratchHeap() { Heap().Destroy(handle); }
  HANDLE handle;
};

void RequireWithinFields(IccSetting* const* list, WORD count) {
  Require(count <= kMaxIccSettings, "at most 16 settings");
  for (WORD i = 0; i < count; ++i) {
    const IccSetting& setting = *list[i];
    Require(BoundedLength(setting.name, kIccNameUnits) < kIccNameUnits &&
                BoundedLength(setting.inputProfile, kIccProfileUnits) < kIccProfileUnits &&
                BoundedLength(setting.outputProfile, kIccProfileUnits) < kIccProfileUnits &&
                BoundedLength(setting.comment, kIccCommentUnits) < kIccCommentUnits,
            "every text ends within its field");
  }
}

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  const FuzzPrinter& printer = Printer();
  WriteBytes(printer.windowsFolder / "M.ini", std::string(reinterpret_cast<const char*>(data), size));

  ScratchHeap heap;
  IccSetting* list[kMaxIccSettings] = {};
  WORD count = 0;
  Require(LoadIccSettings(printer.handle, heap.handle, list, &count), "a load succeeds");
  RequireWithinFields(list, count);
  if (count == 0) return 0;

  list[0]->intent = (list[0]->intent + 1) % 4;
  Require(SaveIccSettings(printer.handle, list, count), "a save of a writable file succeeds");
  IccSetting* again[kMaxIccSettings] = {};
  WORD againCount = 0;
  Require(LoadIccSettings(printer.handle, heap.handle, again, &againCount), "the saved file loads");
  RequireWithinFields(again, againCount);
  Require(againCount == count, "the next load sees the settings saved");
  for (WORD i = 0; i < count; ++i) Require(again[i]->intent == list[i]->intent, "each intent is kept");
  return 0;
}
