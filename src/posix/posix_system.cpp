/*
 * Supplies time, version, last error and text conversion on POSIX; both conversion directions run
 * through Convert and differ in encodings and replacement.
 */
#include "posix/posix_system.h"

#include <iconv.h>
#include <time.h>

#include <cerrno>

#include "posix/last_error.h"

namespace zl::posix {
namespace {

constexpr const char* kAnsiCodePage = "GBK";

// Converts with iconv; a character that cannot be converted becomes the replacement and
// the conversion goes on after it.
template <typename In, typename Out>
std::basic_string<Out> Convert(const char* to, const char* from, const In* text, std::size_t count,
                               std::basic_string_view<Out> replacement) {
  std::basic_string<Out> out;
  iconv_t converter = iconv_open(to, from);
  // When iconv does not know an encoding, the result is empty.
  if (converter == reinterpret_cast<iconv_t>(-1)) return out;
  char* in = const_cast<char*>(reinterpret_cast<const char*>(text));
  std::size_t inLeft = count * sizeof(In);
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Whatever was converted before an error is kept, so this comes before the error check. E2BIG
    // only means the buffer is full, and the loop goes on with the remaining input.
    out.append(reinterpret_cast<const Out*>(buffer), (sizeof buffer - outLeft) / sizeof(Out));
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out.append(replacement);
      // iconv stops at the offending input, so one unit is stepped over: two bytes of UTF-16, one
      // of GBK. A character cut off at the end is handled likewise.
      const std::size_t skip = std::min(inLeft, sizeof(In));
      in += skip;
      inLeft -= skip;
    }
  }
  iconv_close(converter);
  return out;
}

}  // namespace

DWORD PosixSystem::TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Milliseconds: 5 s and 250000000 ns give 5250. The 32-bit result wraps to 0 after about 49.7
  // days.
  return static_cast<DWORD>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

std::optional<OsVersion> PosixSystem::Version() { return version_; }

DWORD PosixSystem::LastError() { return posix::LastError(); }

void PosixSystem::SetLastError(DWORD error) { posix::SetLastError(error); }

std::string PosixSystem::ToAnsi(WStringView text) {
  return Convert<char16_t, char>(kAnsiCodePage, "UTF-16LE", text.data(), text.size(), "?");
}

WString PosixSystem::FromAnsi(std::string_view text) {
  return Convert<char, char16_t>("UTF-16LE", kAnsiCodePage, text.data(), text.size(), u"\uFFFD");
}

}  // namespace zl::posix
