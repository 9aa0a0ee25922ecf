/*
 * Serves colour profile calls from files in the store's colour directory and from Little CMS.
 * OpenProfile reads and checks a file, then hands out a pointer to an OpenedProfile as the handle;
 * later calls on that handle pass through Opened first, and CloseProfile ends its life.
 * Variable-length answers mostly leave through CopyOut, so a caller can ask for the size and then
 * fetch. Failures answer false or null, with the reason left in SetLastError.
 */
#include "posix/colour/posix_colour.h"
// Before Little CMS, which defines TRUE and FALSE as macros.
#include "posix/last_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "posix/atomic_file.h"
#include "posix/colour/postscript_crd.h"
#include "posix/colour/profile_file.h"
#include "posix/colour/self_contained_csa.h"
#include "posix/colour/system_profiles.h"
#include "posix/native_path.h"

namespace zl::posix::colour {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kHandleMagic = 0x5A4C4350;  // "ZLCP"
// An ICC profile starts with a header of this fixed length, ahead of its tag table.
constexpr std::size_t kHeaderBytes = 128;

// Answers the two-call protocol: a null or short buffer learns the size needed.
bool CopyOut(std::string_view bytes, BYTE* buffer, DWORD* size, bool nullAsksSize) {
  // Sizes count bytes, not characters: the directory "/p/drivers/color" is 16 units and a zero, so
  // 34 bytes.
  const auto needed = static_cast<DWORD>(bytes.size());
  // With nullAsksSize a null buffer is a successful query; without it the size is still given, but
  // the call fails with ERROR_INSUFFICIENT_BUFFER.
  if (buffer == nullptr && nullAsksSize) {
    *size = needed;
    return true;
  }
  if (buffer == nullptr || *size < needed) {
    *size = needed;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  std::memcpy(buffer, bytes.data(), bytes.size());
  *size = needed;
  return true;
}

std::string Utf16Bytes(const WString& text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(WCHAR)};
}

// Both separators count, since callers may pass Windows or POSIX paths.
bool IsBareName(WStringView name) { return name.find_first_of(u"/\\") == WStringView::npos; }

// The file's first count bytes, fewer when it is shorter; none when it cannot be read. Only
// these are read: enumeration looks at every file of the colour directory.
std::string FirstBytes(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // Drops the zero filler beyond what was read; a file that did not open leaves an empty string,
  // which ReadProfileHeader refuses.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

}  // namespace

// What a handle points to. It owns the Little CMS profile, which stays null until OpenProfile has
// checked the bytes, hence the test in the destructor.
struct PosixColour::OpenedProfile {
  std::uint32_t magic = kHandleMagic;
  std::string bytes;
  cmsHPROFILE profile = nullptr;
  // The texts already made, by intent, so that the size query and the fetch make one.
  std::map<DWORD, std::string> arrays;
  // Kept apart from arrays because the same intent keys a different text in each.
  std::map<DWORD, std::string> dictionaries;

  ~OpenedProfile() {
    if (profile != nullptr) cmsCloseProfile(profile);
  }
};

// Reads the magic through the handle, so the handle must be null or point to readable memory.
PosixColour::OpenedProfile* PosixColour::Opened(HPROFILE handle) {
  auto* opened = static_cast<OpenedProfile*>(handle);
  if (opened == nullptr || opened->magic != kHandleMagic) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return opened;
}

std::optional<std::string> PosixColour::Directory() const {
  // A store without a root has no colour directory: enumeration then lists nothing, while opening
  // by bare name fails.
  if (store_.Root().empty()) return std::nullopt;
  return store_.Root() + "/drivers/color";
}

bool PosixColour::ColorDirectory(WCHAR* buffer, DWORD* size) {
  if (size == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const auto directory = Directory();
  if (!directory) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  WString text = FromUtf8(*directory);
  text.push_back(0);
  return CopyOut(Utf16Bytes(text), reinterpret_cast<BYTE*>(buffer), size, false);
}

bool PosixColour::Install(const WCHAR* path) {
  const auto directory = Directory();
  const std::string source = NativePath(path);
  if (!directory || source.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::string bytes;
  if (const int error = ReadWholeFile(source, bytes); error != 0) {
    SetLastError(error == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
    return false;
  }
  // Checked before the directory is touched, so a refused file neither creates the folder nor
  // replaces an installed profile.
  if (!IsWholeProfile(bytes)) {
    SetLastError(ERROR_INVALID_PROFILE);
    return false;
  }
  std::error_code error;
  fs::create_directories(*directory, error);
  // Only the last component of the source path is kept, so the copy lands directly in the colour
  // directory.
  const std::string target = (fs::path(*directory) / fs::path(source).filename()).string();
  if (error || ReplaceFileAtomically(target, bytes) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return true;
}

bool PosixColour::SeedDirectory() const {
  const auto directory = Directory();
  return directory && SeedColourDirectory(*directory);
}

bool PosixColour::EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) {
  if (size == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  std::vector<std::string> names;
  std::error_code error;
  if (const auto directory = Directory())
    for (const auto& entry : fs::directory_iterator(*directory, error)) {
      if (!entry.is_regular_file(error)) continue;
      // The header alone qualifies a file here; the tag table is not checked until OpenProfile.
      const auto header = ReadProfileHeader(FirstBytes(entry.path(), kHeaderBytes));
      if (header && (profileClass == 0 || header->profileClass == profileClass))
        names.push_back(entry.path().filename().string());
    }
  // Directory order is unspecified; sorting gives the size query and the fetch the same list.
  std::sort(names.begin(), names.end());
  WString list;
  for (const std::string& name : names) {
    list += FromUtf8(name);
    list.push_back(0);
  }
  // A further zero ends the list: "a.icc" and "b.icc" take 13 units, 26 bytes, and an empty list
  // takes 2 bytes.
  list.push_back(0);
  // Set before CopyOut so that a call that only learns the size gets the count too.
  if (count != nullptr) *count = static_cast<DWORD>(names.size());
  return CopyOut(Utf16Bytes(list), buffer, size, false);
}

HPROFILE PosixColour::OpenProfile(const WCHAR* nameOrPath) {
  if (nameOrPath == nullptr || *nameOrPath == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string path = NativePath(nameOrPath);
  if (IsBareName(nameOrPath)) {
    const auto directory = Directory();
    if (!directory) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return nullptr;
    }
    path = *directory + "/" + path;
  }
  auto opened = std::make_unique<OpenedProfile>();
  if (const int error = ReadWholeFile(path, opened->bytes); error != 0) {
    SetLastError(WindowsErrorFromErrno(error));
    return nullptr;
  }
  if (!IsWholeProfile(opened->bytes)) {
    SetLastError(ERROR_INVALID_PROFILE);
    return nullptr;
  }
  const auto header = ReadProfileHeader(opened->bytes);
  // Passes the size the header states, leaving out bytes that follow the profile in the file. The
  // header is present because IsWholeProfile requires one.
  opened->profile = cmsOpenProfileFromMem(opened->bytes.data(), header->size);
  if (opened->profile == nullptr) {
    SetLastError(ERROR_INVALID_PROFILE);
    return nullptr;
  }
  // Ownership passes to the caller until CloseProfile; the earlier returns free the object through
  // the unique_ptr.
  return opened.release();
}

bool PosixColour::CloseProfile(HPROFILE profile) {
  OpenedProfile* opened = Opened(profile);
  if (opened == nullptr) return false;
  opened->magic = 0;
  delete opened;
  return true;
}

bool PosixColour::ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) {
  OpenedProfile* opened = Opened(profile);
  if (opened == nullptr) return false;
  if (size == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const auto signature = static_cast<cmsTagSignature>(tag);
  const cmsUInt32Number length = cmsReadRawTag(opened->profile, signature, nullptr, 0);
  if (!cmsIsTag(opened->profile, signature) || length == 0) {
    SetLastError(ERROR_TAG_NOT_FOUND);
    return false;
  }
  // The size query answers the whole element's length, whatever the offset.
  if (buffer == nullptr) {
    *size = length;
    return true;
  }
  std::string element(length, '\0');
  cmsReadRawTag(opened->profile, signature, element.data(), length);
  // Cuts the request to what remains: for a 20-byte element, offset 16 and size 10 copy 4 bytes
  // and set size to 4. An offset at or past the end succeeds with 0.
  const std::string_view rest =
      offset < element.size() ? std::string_view(element).substr(offset, *size) : std::string_view();
  std::memcpy(buffer, rest.data(), rest.size());
  *size = static_cast<DWORD>(rest.size());
  return true;
}

// The two-call protocol over a text made once per intent and kept with the profile.
template <typename Make>
bool PosixColour::AnswerPostScript(HPROFILE profile, DWORD intent, std::map<DWORD, std::string> OpenedProfile::*texts,
                                   Make make, BYTE* buffer, DWORD* size, BOOL* binary) {
  OpenedProfile* opened = Opened(profile);
  if (opened == nullptr) return false;
  if (size == nullptr || intent > kIntentAbsoluteColorimetric) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The member pointer selects the cache, so arrays and dictionaries share this code.
  auto& made = opened->*texts;
  auto known = made.find(intent);
  // Only successes are stored; a failed intent is tried again at the next call.
  if (known == made.end()) {
    DWORD error = 0;
    auto text = make(opened->profile, intent, error);
    if (!text) {
      SetLastError(error);
      return false;
    }
    known = made.emplace(intent, std::move(*text)).first;
  }
  if (binary != nullptr) *binary = FALSE;
  // The size is the text's length without a terminating zero, and a null buffer is a successful
  // query here.
  return CopyOut(known->second, buffer, size, true);
}

bool PosixColour::ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD, BYTE* buffer, DWORD* size, BOOL* binary) {
  return AnswerPostScript(profile, intent, &OpenedProfile::arrays, SelfContainedCsa, buffer, size, binary);
}

// Accepts fewer profiles than ColorSpaceArray: a gray one can have an array, but its single
// channel makes RenderingDictionary answer ERROR_INVALID_COLORSPACE.
bool PosixColour::ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) {
  return AnswerPostScript(profile, intent, &OpenedProfile::dictionaries, RenderingDictionary, buffer, size, binary);
}

}  // namespace zl::posix::colour
