#include "posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace zl::posix {
namespace {

// Creates a new file beside path, named after it, the process and a counter; writes its
// name to temporary. Answers the descriptor, or -1 with errno set.
int CreateTemporaryFileBeside(const std::string& path, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = path + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A file that exists may be written when it has a write permission bit and the caller may
// write it; access(2) alone says yes to root whatever the bits.
int WritePermission(const std::string& path, const struct stat& status) {
  if ((status.st_mode & 0222) == 0) return EACCES;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

// Gives the temporary file the old file's mode, owner and group.
int CopyOwnership(int fd, const struct stat& old) {
  struct stat now {};
  if (fstat(fd, &now) != 0) return errno;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0) return errno;
  return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes bytes to a temporary file beside path and renames it over path.
// Answers the errno value of the failure, and whether it came before anything was written,
// when the caller may still write the file in place.
struct ReplaceResult {
  int error;
  bool mayWriteInPlace;
};

ReplaceResult ReplaceThroughTemporaryFile(const std::string& path, const struct stat* old, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateTemporaryFileBeside(path, temporary);
  if (fd < 0) return {errno, errno == EACCES || errno == EPERM || errno == EROFS};

  int error = old != nullptr ? CopyOwnership(fd, *old) : 0;
  const bool ownershipRefused = error == EPERM;
  if (error == 0) error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return {error, ownershipRefused};
}

// Rewrites the file at path in place, for when it cannot be replaced.
int RewriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (error == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  bytes.clear();
  struct stat status {};
  if (fstat(fd, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  int error = 0;
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error = errno;
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return error;
}

int ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists) {
    if (const int error = WritePermission(path, old); error != 0) return error;
  }
  const ReplaceResult replaced = ReplaceThroughTemporaryFile(path, exists ? &old : nullptr, bytes);
  if (replaced.error != 0 && replaced.mayWriteInPlace && exists) return RewriteInPlace(path, bytes);
  return replaced.error;
}

}  // namespace zl::posix
