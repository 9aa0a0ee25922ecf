// The network library's answer as the plug-in reads it: the input gives the path buffer the
// library fills (terminated or not), the memory item's option names and selection, and the
// result file's bytes. The target reads the printer's report and what it selects, and
// checks that every value is one its item can take.
#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "fuzz_check.h"
#include "interface/net_ext.h"
#include "prnui/installable_items.h"
#include "prnui/result_file.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

struct MemoryItem {
  std::vector<WString> names;
  std::vector<OPTPARAM> options;
  OPTTYPE type{};
  OPTITEM item{};
};

void BuildMemoryItem(FuzzedDataProvider& input, MemoryItem& memory) {
  const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 6);
  for (std::size_t i = 0; i < count; ++i) memory.names.push_back(FromUtf8(input.ConsumeRandomLengthString(80)));
  memory.options.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    memory.options[i].cbSize = sizeof(OPTPARAM);
    memory.options[i].pData = memory.names[i].data();
  }
  memory.type.cbSize = sizeof(OPTTYPE);
  memory.type.Count = static_cast<WORD>(count);
  memory.type.pOptParam = memory.options.data();
  memory.item.cbSize = sizeof(OPTITEM);
  memory.item.pOptType = &memory.type;
  memory.item.UserItemID = kMemoryItemTag;
  memory.item.Sel = input.ConsumeIntegralInRange<LONG>(0, 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::string buffer = input.ConsumeBytesAsString(kNetExtPathBytes);
  buffer.resize(kNetExtPathBytes, 'x');
  const auto path = ResultFilePath(buffer.data(), buffer.size());
  Require(!path || buffer.find('\0') != std::string::npos, "a path without terminator is refused");

  MemoryItem memory;
  BuildMemoryItem(input, memory);
  const std::filesystem::path file = ScratchFolder() / "result.ini";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const WString filePath = FromUtf8(file.string());
  const auto report = ReadPrinterReport(filePath.c_str(), u"ZL Sample Printer");
  if (!report) return 0;

  OEMCUIPPARAM param{};
  param.cbSize = sizeof param;
  param.pDrvOptItems = &memory.item;
  param.cDrvOptItems = 1;
  const InstalledOptionValues values = SelectionsFromReport(*report, param);
  Require(values[0] <= 1 && values[1] <= 1 && values[4] <= 1 && values[5] <= 1 && values[6] <= 1,
          "two-state items get 0 or 1");
  Require(values[2] <= 4, "the trays value is at most 4");
  Require(values[3] < memory.names.size() || values[3] == 0,
          "the memory value is one of the item's options, or the first where none matches");
  return 0;
}

}  // namespace zl::fuzz
