#include "prnui/result_file.h"

#include <cstring>

#include "platform/platform.h"
#include "prnui/installable_items.h"

namespace zl {
namespace {

constexpr DWORD kPresenceUnits = 2;
// An option's name is compared through its first 63 characters.
constexpr std::size_t kOptionNameUnits = 63;
constexpr std::size_t kUnitSuffixUnits = 3;  // " MB"

// The integer at the start of a text: blanks, an optional sign, decimal digits; 0 without
// digits. Values beyond the range of INT saturate.
INT LeadingInteger(WStringView text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    if (value <= 0x80000000LL) value = value * 10 + (text[i] - u'0');
  if (negative) value = -value;
  if (value > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (value < -0x80000000LL) return static_cast<INT>(-0x7FFFFFFF - 1);
  return static_cast<INT>(value);
}

// The number an option's name starts with once its unit is cut off; nothing for a name that
// is a string identifier or too short to carry a unit.
std::optional<INT> OptionMegabytes(const OPTPARAM& option) {
  if (option.pData == nullptr || IsIntResource(option.pData)) return std::nullopt;
  WStringView name(option.pData);
  name = name.substr(0, kOptionNameUnits);
  if (name.size() < kUnitSuffixUnits) return std::nullopt;
  return LeadingInteger(name.substr(0, name.size() - kUnitSuffixUnits));
}

// The memory item's option for the reported size; option 0, the smallest the driver
// offers, when none matches or the driver has no memory item.
DWORD MemorySelection(UINT megabytes, const OEMCUIPPARAM& param) {
  for (DWORD i = 0; param.pDrvOptItems != nullptr && i < param.cDrvOptItems; ++i) {
    const OPTITEM& item = param.pDrvOptItems[i];
    if (item.UserItemID != kMemoryItemTag) continue;
    const OPTTYPE* type = item.pOptType;
    for (WORD option = 0; type != nullptr && type->pOptParam != nullptr && option < type->Count; ++option)
      if (OptionMegabytes(type->pOptParam[option]) == static_cast<INT>(megabytes)) return option;
    return 0;
  }
  return 0;
}

DWORD HighestTray(UINT installed) {
  for (DWORD tray = 4; tray > 0; --tray)
    if (installed & (1u << (tray - 1))) return tray;
  return 0;
}

}  // namespace

std::optional<WString> ResultFilePath(const char* buffer, std::size_t size) {
  if (buffer == nullptr) return std::nullopt;
  const void* end = std::memchr(buffer, 0, size);
  if (end == nullptr || end == buffer) return std::nullopt;
  return System().FromAnsi(std::string_view(buffer, static_cast<const char*>(end) - buffer));
}

std::optional<PrinterReport> ReadPrinterReport(const WCHAR* path, const WCHAR* printerName) {
  WCHAR presence[kPresenceUnits] = {};
  Profile().ReadString(printerName, u"Installed", u"", presence, kPresenceUnits, path);
  if (presence[0] == 0) return std::nullopt;
  PrinterReport report;
  report.installed = Profile().ReadInt(printerName, u"Installed", 0, path);
  report.memoryMegabytes = Profile().ReadInt(printerName, u"Random Access Memory", 0, path);
  report.hardDisk = Profile().ReadInt(printerName, u"Hard Disk", 0, path);
  report.punchType = Profile().ReadInt(printerName, u"PunchType", 0, path);
  return report;
}

InstalledOptionValues SelectionsFromReport(const PrinterReport& report, const OEMCUIPPARAM& param) {
  return {
      report.hardDisk == 0 ? 1u : 0u,  (report.installed & 0x20) == 0 ? 1u : 0u,
      HighestTray(report.installed),   MemorySelection(report.memoryMegabytes, param),
      (report.installed >> 6) & 1u,    (report.installed >> 4) & 1u,
      report.punchType != 0 ? 1u : 0u,
  };
}

}  // namespace zl
