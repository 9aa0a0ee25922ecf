#include "posix/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_set>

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

// Whether name is one of the temporary files CreateTemporaryFileBeside makes for base
// ("base.~PID-N") and the process that made it has ended, so it can never be renamed.
bool IsAbandonedTemporary(std::string_view name, std::string_view base) {
  const std::string prefix = std::string(base) + ".~";
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  const std::string rest(name.substr(prefix.size()));
  char* end = nullptr;
  const long pid = std::strtol(rest.c_str(), &end, 10);
  if (pid <= 0 || end == rest.c_str() || *end != '-') return false;
  const std::string_view counter(end + 1);
  if (counter.empty() || counter.find_first_not_of("0123456789") != std::string_view::npos) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A process killed between making its temporary file and renaming it leaves the file
// behind; the first replacement of the same path by each process removes it (the folder is
// read once, not at every write).
void RemoveAbandonedTemporaries(const std::string& path) {
  static std::mutex mutex;
  static std::unordered_set<std::string> swept;
  {
    const std::lock_guard lock(mutex);
    if (!swept.insert(path).second) return;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = FolderOf(path);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
  if (!listing) return;
  while (const dirent* entry = readdir(listing.get()))
    if (IsAbandonedTemporary(entry->d_name, base)) unlinkat(dirfd(listing.get()), entry->d_name, 0);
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
  if ((now.st_mode & 07777) == (old.st_mode & 07777)) return 0;
  return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Swaps the files two paths name, in one step. Where the file system cannot, or the old
// file has gone meanwhile, the caller renames instead. A swap, unlike a rename over the old
// file, does not make ext4 write the new file's data out at once, which made each
// replacement cost a millisecond or more.
bool ExchangeNames(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
}

// Writes bytes to a temporary file beside path and puts it in path's place.
// Answers the errno value of the failure, and whether it came before anything was written,
// when the caller may still write the file in place.
struct ReplaceResult {
  int error;
  bool mayWriteInPlace;
};

ReplaceResult ReplaceThroughTemporaryFile(const std::string& path, const struct stat* old, std::string_view bytes,
                                          const std::function<void(const std::string&)>& beforeSwap) {
  std::string temporary;
  const int fd = CreateTemporaryFileBeside(path, temporary);
  if (fd < 0) return {errno, errno == EACCES || errno == EPERM || errno == EROFS};

  int error = old != nullptr ? CopyOwnership(fd, *old) : 0;
  const bool ownershipRefused = error == EPERM;
  if (error == 0) error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && beforeSwap) beforeSwap(temporary);
  if (error == 0 && old != nullptr && ExchangeNames(temporary, path)) {
    unlink(temporary.c_str());  // now the old file
    return {0, false};
  }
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

// Writes bytes to what path names without taking its place; a pipe without a reader is
// refused rather than waited for.
int WriteWithoutReplacing(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  const int flags = fcntl(fd, F_GETFL);
  int error = flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? errno : 0;
  if (error == 0) error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int ReadWholeFile(const std::string& path, std::string& bytes, struct stat* readStatus) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  bytes.clear();
  char buffer[1 << 16];
  struct stat status {};
  int error = 0;
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) error = errno;
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    // A regular file read up to the size it has once read is whole, without the read that
    // would answer 0; pipes and devices are read to their end.
    if (static_cast<std::size_t>(count) == sizeof buffer) continue;
    if (fstat(fd, &status) != 0) {
      error = errno;
      break;
    }
    if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) == bytes.size()) break;
  }
  if (error == 0 && readStatus != nullptr) {
    if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) == bytes.size())
      *readStatus = status;
    else if (fstat(fd, readStatus) != 0)
      error = errno;
  }
  close(fd);
  return error;
}

int MayReplaceFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno;
  return WritePermission(path, status);
}

int ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                          const std::function<void(const std::string&)>& beforeSwap) {
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists) {
    if (const int error = WritePermission(path, old); error != 0) return error;
  }
  // A device or a pipe is written as it is; taking its place would replace it by a file.
  if (exists && !S_ISREG(old.st_mode)) return WriteWithoutReplacing(path, bytes);
  RemoveAbandonedTemporaries(path);
  const ReplaceResult replaced = ReplaceThroughTemporaryFile(path, exists ? &old : nullptr, bytes, beforeSwap);
  if (replaced.error != 0 && replaced.mayWriteInPlace && exists) return RewriteInPlace(path, bytes);
  return replaced.error;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace zl::posix
