// The colour-settings file (the model's user colour settings): the input gives a setting
// to choose and then the file's bytes. The target lists the named settings, stores each
// one's byte tables into a private DEVMODE, and checks names, ids and table sizes.
#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <cstring>
#include <string>

#include "colour/user_colour.h"
#include "common/utf8.h"
#include "core/private_devmode.h"
#include "fuzz_check.h"
#include "fuzz_printer.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  FuzzedDataProvider input(data, size);
  const DWORD chosen = input.ConsumeIntegral<DWORD>();
  const std::filesystem::path path = ScratchFolder() / "ZLCCM.INI";
  WriteBytes(path, input.ConsumeRemainingBytesAsString());
  const WString file = FromUtf8(path.string());

  const std::vector<UserColourEntry> entries = ReadUserColourSettings(file);
  Require(entries.size() <= 512, "at most 256 ids in each of the two sections");
  for (const UserColourEntry& entry : entries) {
    Require(!entry.name.empty() && entry.name.size() < kUserSettingNameUnits, "a listed name is not empty and fits");
    Require((entry.data & ~(kUserSettingGamma | 0xFF)) == 0, "an entry's data is an id and the gamma bit");
    PrivateDevmode record{};
    StoreUserColourTables(file, kUserSettingOn | entry.data, record);
    for (const BYTE* table : {record.ccmntTable, record.ccmnvTable})
      Require(table[0] <= kUserTableBytes && table[1] == 0, "a table holds its byte count, a zero and its bytes");
  }
  PrivateDevmode record{};
  const PrivateDevmode untouched = record;
  StoreUserColourTables(file, chosen, record);
  if ((chosen & 0xFFFF0000) == 0)
    Require(std::memcmp(&record, &untouched, sizeof record) == 0, "a setting switched off leaves the record");
  return 0;
}
