#include "colour/crd_file.h"

#include <memory>
#include <new>
#include <string_view>

#include "core/driver_files.h"
#include "core/ui_helpers.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl {
namespace {

// The fixed fragments around the array and the dictionary. The array's definition runs
// under stopped as a whole; the dictionary's only as the resource is defined. Each saves
// the dictionary-stack depth and the allocation mode and restores both.
constexpr std::string_view kCsaPrefix = "countdictstack currentglobal [ null\r\n{\r\n/ZL@TmpCSA";
constexpr std::string_view kCsaSuffix =
    "\r\ndef \r\n/ZL@CSA ZL@TmpCSA /ColorSpace defineresource pop\r\n}stopped pop\r\n"
    "cleartomark setglobal countdictstack exch sub {end}repeat\r\n\r\n";
constexpr std::string_view kCrdPrefix = "countdictstack currentglobal [ null\r\n/ZL@TmpCRD";
constexpr std::string_view kCrdSuffix =
    "\r\ndef\r\n{\r\n/user@example.com.M12BestHalftone ZL@TmpCRD /ColorRendering defineresource pop\r\n"
    "}stopped pop\r\ncleartomark setglobal countdictstack exch sub {end}repeat\r\n\r\n";

constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
constexpr DWORD ERROR_DISK_FULL = 112;

// A profile handle that closes itself; closing keeps the thread's last error, which may
// still have to be shown.
class OpenedProfile {
 public:
  explicit OpenedProfile(const WCHAR* nameOrPath)
      : handle_(nameOrPath != nullptr && *nameOrPath != 0 ? Colour().OpenProfile(nameOrPath) : nullptr) {}
  ~OpenedProfile() {
    if (handle_ == nullptr) return;
    const DWORD error = System().LastError();
    Colour().CloseProfile(handle_);
    System().SetLastError(error);
  }
  OpenedProfile(const OpenedProfile&) = delete;
  OpenedProfile& operator=(const OpenedProfile&) = delete;

  HPROFILE handle() const { return handle_; }

 private:
  HPROFILE handle_;
};

// The two calls of a PostScript query: its size, then the text in a zero-filled buffer
// from heap. Answers kCrdWritten and appends the text, or the code of the call that failed.
template <typename Query>
int FetchPostScript(HANDLE heap, Query query, int sizeFailed, int fetchFailed, std::string& out) {
  // A failure the colour system reports without a reason still has to explain itself.
  auto failedWith = [](int code) {
    if (System().LastError() == ERROR_SUCCESS) System().SetLastError(ERROR_NOT_SUPPORTED);
    return code;
  };
  DWORD size = 0;
  BOOL binary = FALSE;
  System().SetLastError(ERROR_SUCCESS);
  if (!query(nullptr, &size, &binary)) return failedWith(sizeFailed);
  // The text is copied out at once: its buffer goes back to the heap then, rather than when
  // the sheet closes, so that many generations in one sheet do not pile up.
  auto freeBuffer = [heap](BYTE* buffer) { Heap().Free(heap, buffer); };
  std::unique_ptr<BYTE, decltype(freeBuffer)> buffer(static_cast<BYTE*>(Heap().Allocate(heap, size == 0 ? 1 : size)),
                                                     freeBuffer);
  if (buffer == nullptr) return kCrdNoMemory;
  binary = FALSE;
  System().SetLastError(ERROR_SUCCESS);
  if (!query(buffer.get(), &size, &binary)) return failedWith(fetchFailed);
  out.append(reinterpret_cast<const char*>(buffer.get()), size);
  return kCrdWritten;
}

int AppendBlocks(HANDLE heap, HPROFILE input, HPROFILE output, DWORD intent, std::string& out) {
  if (input != nullptr) {
    out += kCsaPrefix;
    const int result = FetchPostScript(
        heap,
        [&](BYTE* buffer, DWORD* size, BOOL* binary) {
          return Colour().ColorSpaceArray(input, intent, kCsaAbc, buffer, size, binary);
        },
        kCrdNoCsaSize, kCrdNoCsa, out);
    if (result != kCrdWritten) return result;
    out += kCsaSuffix;
  }
  if (output != nullptr) {
    out += kCrdPrefix;
    const int result = FetchPostScript(
        heap,
        [&](BYTE* buffer, DWORD* size, BOOL* binary) {
          return Colour().ColorRenderingDictionary(output, intent, buffer, size, binary);
        },
        kCrdNoCrdSize, kCrdNoCrd, out);
    if (result != kCrdWritten) return result;
    out += kCrdSuffix;
  }
  return kCrdWritten;
}

}  // namespace

DWORD CrdIntent(int intentIndex) {
  switch (intentIndex) {
    case 1: return kIntentSaturation;
    case 2: return kIntentRelativeColorimetric;
    case 3: return kIntentAbsoluteColorimetric;
    default: return kIntentPerceptual;
  }
}

bool IsPlainName(WStringView name) {
  return !name.empty() && name.find_first_of(u"/\\:") == WStringView::npos && name.find(u"..") == WStringView::npos;
}

std::optional<WString> CrdFileName(WStringView driverName, int position) {
  if (!IsPlainName(driverName) || position < 0 || position >= kCrdPositions) return std::nullopt;
  WString name(driverName);
  name += u"_crd";
  name += static_cast<WCHAR>(u'0' + position / 10);
  name += static_cast<WCHAR>(u'0' + position % 10);
  name += u".dat";
  return name;
}

std::optional<WString> CrdFilePath(HANDLE printer, int position) {
  const auto driverName = Spooler().DriverName(printer);
  if (!driverName) return std::nullopt;
  const auto fileName = CrdFileName(*driverName, position);
  if (!fileName) return std::nullopt;
  WCHAR path[kPathUnits] = {};
  DWORD size = sizeof path;
  if (!BuildFolderPath(path, &size, fileName->c_str())) return std::nullopt;
  return WString(path);
}

CrdFileBytes BuildCrdFile(HANDLE heap, const WCHAR* inputProfile, const WCHAR* outputProfile, int intentIndex) {
  const DWORD intent = CrdIntent(intentIndex);
  const OpenedProfile input(inputProfile);
  const OpenedProfile output(outputProfile);
  CrdFileBytes file;
  if (input.handle() == nullptr && output.handle() == nullptr) {
    file.result = kCrdNoProfile;
    return file;
  }
  try {
    file.result = AppendBlocks(heap, input.handle(), output.handle(), intent, file.bytes);
  } catch (const std::bad_alloc&) {
    file.result = kCrdNoMemory;
  }
  if (file.result != kCrdWritten) file.bytes.clear();
  return file;
}

int WriteCrdFile(const WCHAR* path, HANDLE heap, const WCHAR* inputProfile, const WCHAR* outputProfile,
                 int intentIndex) {
  const CrdFileBytes file = BuildCrdFile(heap, inputProfile, outputProfile, intentIndex);
  if (file.result != kCrdWritten) return file.result;
  if (!Files().ReplaceFile(path, file.bytes.data(), static_cast<DWORD>(file.bytes.size()))) {
    const DWORD error = System().LastError();
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? kCrdWriteFailed : kCrdCannotCreate;
  }
  return kCrdWritten;
}

int GenerateCrdFile(HANDLE printer, HANDLE heap, int position, const WCHAR* inputProfile, const WCHAR* outputProfile,
                    int intentIndex) {
  const auto path = CrdFilePath(printer, position);
  if (!path) return kCrdNoPath;
  const int result = WriteCrdFile(path->c_str(), heap, inputProfile, outputProfile, intentIndex);
  if (result == kCrdNoCsaSize || result == kCrdNoCrdSize) ShowLastErrorBox();
  return result;
}

int WriteColourDataFile(const WCHAR* path, const WCHAR* inputProfile, const WCHAR* outputProfile, int intentIndex) {
  struct OwnHeap {
    HANDLE handle = Heap().Create();
    ~OwnHeap() {
      if (handle != nullptr) Heap().Destroy(handle);
    }
  } heap;
  if (heap.handle == nullptr) return kCrdNoMemory;
  return WriteCrdFile(path, heap.handle, inputProfile, outputProfile, intentIndex);
}

}  // namespace zl
