#include "prnui/installable_items.h"

#include <cstring>

#include "core/driver_files.h"
#include "platform/platform.h"

namespace zl {
namespace {

// The string the driver names its installable-options header by.
constexpr ULONG_PTR kInstallableOptionsHeader = 64798;

struct InstallableItem {
  const char* keyword;
  BYTE tag;
  DWORD helpTopic;
};

// In the order the keywords are compared; an item takes the first that matches.
constexpr InstallableItem kInstallableItems[] = {
    {"ZLHDD", 3, 2205},        {"ZLOptionDuplex", 5, 2204},
    {"ZLOptionTray", 6, 2203}, {"InstalledMemory", kMemoryItemTag, 2207},
    {"ZLFinisher", 8, 2206},   {"ZLOptionMPF", 9, 2209},
};

// Null when the item has no user data or its data has no keyword; the scan then leaves the item
// untagged.
const char* KeywordOf(const OPTITEM& item) {
  const auto* data = reinterpret_cast<const USERDATA*>(item.UserData);
  return data == nullptr ? nullptr : data->pKeyWordName;
}

}  // namespace

void ScanInstallableItems(PrinterContext& context) {
  OEMCUIPPARAM& param = *context.commonParameters;
  context.helpExtension = static_cast<OIEXT*>(Heap().Allocate(param.hOEMHeap, sizeof(OIEXT)));
  if (context.helpExtension != nullptr) {
    context.helpExtension->cbSize = sizeof(OIEXT);
    context.helpExtension->pHelpFile = CopyHelpFilePath(param.hOEMHeap);
  }
  for (DWORD i = 0; param.pDrvOptItems != nullptr && i < param.cDrvOptItems; ++i) {
    OPTITEM& item = param.pDrvOptItems[i];
    if (item.pName == MakeIntResource(kInstallableOptionsHeader)) item.Flags |= OPTIF_COLLAPSE;
    const char* keyword = KeywordOf(item);
    if (keyword == nullptr) continue;
    for (const InstallableItem& known : kInstallableItems) {
      if (std::strcmp(keyword, known.keyword) != 0) continue;
      item.UserItemID = known.tag;
      if (context.helpExtension != nullptr) {
        item.HelpIndex = known.helpTopic;
        item.Flags |= OPTIF_HAS_POIEXT;
        item.pOIExt = context.helpExtension;
      }
      break;
    }
  }
}

}  // namespace zl
