// DEVMODE convert and merge as the driver calls them, on records of any content: the input
// chooses the call, the size of the driver's output buffer, the incoming record's stated
// size and the bytes of both records. The result is then printed as the host prints a
// record read from a file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/private_devmode.h"
#include "devmode_report.h"
#include "fuzz_check.h"

namespace zl::fuzz {
namespace {

// The largest private part a DEVMODE can carry (its dmDriverExtra is a WORD).
constexpr DWORD kLargestRecord = 0xFFFF;

// A record as the driver hands one over: a buffer of the size its header states (never
// shorter than the header), filled from the input.
std::vector<unsigned char> IncomingRecord(FuzzedDataProvider& input) {
  const auto stated = input.ConsumeIntegralInRange<DWORD>(0, kLargestRecord);
  std::vector<unsigned char> record(std::max<std::size_t>(stated, sizeof(OEM_DMEXTRAHEADER)));
  const std::vector<unsigned char> bytes = input.ConsumeBytes<unsigned char>(record.size());
  std::copy(bytes.begin(), bytes.end(), record.begin());
  std::memcpy(record.data(), &stated, sizeof stated);
  return record;
}

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  FuzzedDataProvider input(data, size);
  const DWORD mode = input.ConsumeBool() ? OEMDM_CONVERT : OEMDM_MERGE;
  const bool withInput = input.ConsumeIntegralInRange<int>(0, 7) != 0;
  // Mostly the record's own size, sometimes a driver buffer that is too small.
  const DWORD bufferSize = input.ConsumeBool() ? kPrivateDevmodeSize : input.ConsumeIntegralInRange<DWORD>(0, 4096);
  // Never empty, so that even a buffer stated as 0 bytes is a buffer.
  std::vector<unsigned char> out(std::max<DWORD>(bufferSize, 1));
  const std::vector<unsigned char> current = input.ConsumeBytes<unsigned char>(out.size());
  std::copy(current.begin(), current.end(), out.begin());
  std::vector<unsigned char> in = withInput ? IncomingRecord(input) : std::vector<unsigned char>{};
  const std::vector<unsigned char> before = out;

  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.pOEMDMIn = in.empty() ? nullptr : in.data();
  param.pOEMDMOut = out.data();
  param.cbBufSize = bufferSize;
  const HRESULT result = HandleDevMode(mode, &param);

  if (bufferSize < kPrivateDevmodeSize) {
    Require(result == E_FAIL, "a buffer smaller than the record is refused");
    Require(out == before, "a refused call leaves the buffer as it was");
    return 0;
  }
  Require(result == S_OK, "convert and merge into a whole record succeed");
  const auto& record = *reinterpret_cast<const PrivateDevmode*>(out.data());
  if (mode == OEMDM_MERGE && !in.empty()) {
    Require(record.header.dwSize == kPrivateDevmodeSize && record.header.dwSignature == kPluginSignature &&
                record.header.dwVersion == kPluginVersion,
            "a merged record has the plug-in's header");
    // Only values above 100 are reset; a negative one is kept as the record had it.
    Require(record.optionItemValue <= 100, "a merged option value is at most 100");
  }
  host::DescribeDevmode(record);
  host::DevmodeAsJson(record);
  return 0;
}
