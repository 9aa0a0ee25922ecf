/*
 * Answers the system calls from a monotonic clock, a stored version and the namespace's own error
 * and code-page functions.
 */
#include "posix/posix_system.h"

#include <time.h>

#include "posix/ansi_code_page.h"
#include "posix/last_error.h"

namespace zl::posix {

DWORD PosixSystem::TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
  return static_cast<DWORD>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

std::optional<OsVersion> PosixSystem::Version() { return version_; }

DWORD PosixSystem::LastError() { return posix::LastError(); }

void PosixSystem::SetLastError(DWORD error) { posix::SetLastError(error); }

std::string PosixSystem::ToAnsi(WStringView text) { return posix::ToAnsi(text); }

WString PosixSystem::FromAnsi(std::string_view text) { return posix::FromAnsi(text); }

}  // namespace zl::posix
