#include "core/private_devmode.h"

#include <algorithm>
#include <cstring>

#include "core/driver_files.h"
#include "core/wide_text.h"
#include "platform/platform.h"

namespace zl {
namespace {

// Compression classes by the second-lowest hexadecimal digit of "Compression". Digits A to
// F name no class and fall back to 0, no compression, like a model without the key.
constexpr WORD kCompressionClasses[16] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 0, 0, 0};

void WriteHeader(PrivateDevmode& block) {
  block.header.dwSize = kPrivateDevmodeSize;
  block.header.dwSignature = kPluginSignature;
  block.header.dwVersion = kPluginVersion;
}

// The values every fresh or converted record starts from. Tables keep their bytes; only
// their counts are cleared.
void ApplyResetGroup(PrivateDevmode& block) {
  block.header.dwVersion = kPluginVersion;
  block.reserved604 = 1;
  block.optionItemValue = 0;
  block.currentOverlays[0] = kNoOverlay;
  block.iccSettingIndex = 0;
  block.jobName[0] = 0;
  block.jobPin[0] = 0;
  block.ccmntTable[0] = 0;
  block.ccmnvTable[0] = 0;
  block.requestJobName = 0;
  block.watermarkIndex = 0;
  block.userColorSetting = 0;
  block.reserved2564 = 0;
  block.pagesPerSheet = 0;
  block.reserved2568 = 0;
  block.orientation = 0;
}

// The driver's folder, ConfigIni and CapabilityFile of the printer; the ConfigIni field
// keeps what it held when the driver has none.
void StoreDriverPaths(HANDLE printer, PrivateDevmode& block) {
  FindDriverFiles(printer, block.configIniPath);
  // A directory the spooler cannot give is stored as empty rather than left stale.
  const auto directory = Spooler().DriverDirectory(kDriverEnvironment, kPathUnits);
  if (!directory || !CopyIfFits(block.driverDirectory, kPathUnits, *directory)) block.driverDirectory[0] = 0;
  CopyTruncated(block.capabilityFilePath, kPathUnits, CapabilityFilePath());
}

void FillDefaults(HANDLE printer, PrivateDevmode& block) {
  WriteHeader(block);
  ApplyResetGroup(block);
  StoreDriverPaths(printer, block);
  block.compressionClass = CompressionClass(ReadModelInt(printer, u"Compression"));
}

template <typename Unit, std::size_t N>
void Terminate(Unit (&text)[N]) {
  text[N - 1] = 0;
}

// A record from a document or another machine may hold anything: every text ends within
// its field, and the paths are those of this printer's driver (empty without a printer),
// never ones the record brought along.
void MakeSafe(HANDLE printer, PrivateDevmode& block) {
  Terminate(block.jobName);
  Terminate(block.jobPin);
  Terminate(block.watermark.text);
  Terminate(block.watermark.fontName);
  Terminate(block.watermark.colourText);
  block.driverDirectory[0] = 0;
  block.configIniPath[0] = 0;
  block.capabilityFilePath[0] = 0;
  if (printer != nullptr) StoreDriverPaths(printer, block);
  Terminate(block.driverDirectory);
  Terminate(block.configIniPath);
  Terminate(block.capabilityFilePath);
}

HRESULT Fail(DWORD error) {
  System().SetLastError(error);
  return E_FAIL;
}

}  // namespace

WORD CompressionClass(UINT compression) { return kCompressionClasses[(compression >> 8) & 0xF]; }

void ConvertPrivateDevmode(const PrivateDevmode* in, PrivateDevmode* out) {
  if (in == nullptr || out == nullptr) return;
  if (in->header.dwSignature == out->header.dwSignature) {
    const DWORD outSize = out->header.dwSize;
    ApplyResetGroup(*out);
    const DWORD count = std::min({outSize, in->header.dwSize, kPrivateDevmodeSize});
    std::memmove(out, in, count);
    out->header.dwSize = kPrivateDevmodeSize;
    out->header.dwVersion = kPluginVersion;
    return;
  }
  WriteHeader(*out);
  ApplyResetGroup(*out);
  out->reserved84 = 0;
}

void ValidatePrivateDevmode(PrivateDevmode* block) {
  if (block == nullptr) return;
  WriteHeader(*block);
  if (block->optionItemValue > 100) block->optionItemValue = 0;
}

HRESULT HandleDevMode(DWORD mode, OEMDMPARAM* param) {
  if (param == nullptr || mode < OEMDM_SIZE || mode > OEMDM_MERGE) return Fail(ERROR_INVALID_PARAMETER);
  if (mode == OEMDM_SIZE) {
    param->cbBufSize = kPrivateDevmodeSize;
    return S_OK;
  }

  auto* out = static_cast<PrivateDevmode*>(param->pOEMDMOut);
  const auto* in = static_cast<const PrivateDevmode*>(param->pOEMDMIn);
  // The host states the size of the output buffer; a smaller one would be overrun.
  if (out != nullptr && param->cbBufSize < kPrivateDevmodeSize) return Fail(ERROR_INSUFFICIENT_BUFFER);

  switch (mode) {
    case OEMDM_DEFAULT:
      if (out == nullptr) return Fail(ERROR_INVALID_PARAMETER);
      FillDefaults(param->hPrinter, *out);
      break;
    case OEMDM_CONVERT:
      if (in == nullptr || out == nullptr) break;
      ConvertPrivateDevmode(in, out);
      MakeSafe(param->hPrinter, *out);
      break;
    case OEMDM_MERGE:
      if (in == nullptr || out == nullptr) break;
      ConvertPrivateDevmode(in, out);
      ValidatePrivateDevmode(out);
      MakeSafe(param->hPrinter, *out);
      break;
  }
  return S_OK;
}

}  // namespace zl
