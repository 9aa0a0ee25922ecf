#include "posix/file_changes.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace zl::posix {
namespace {

// What changes a file's bytes, times or rights. A file moved or removed from its path is
// seen by the path's own status; a watch taken on a file before it is renamed into place
// stays clean through the rename.
constexpr std::uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;

// Counts the forks this process came from, so that a child's first call sees it is one.
std::atomic<unsigned> forkGeneration{1};

void CountFork() { forkGeneration.fetch_add(1, std::memory_order_relaxed); }

unsigned ForkGeneration() {
  static const bool registered = pthread_atfork(nullptr, nullptr, CountFork) == 0;
  return registered ? forkGeneration.load(std::memory_order_relaxed) : 0;
}

}  // namespace

FileChanges::~FileChanges() {
  if (instance_ >= 0 && generation_ == ForkGeneration()) close(instance_);
}

bool FileChanges::Ready() {
  const unsigned generation = ForkGeneration();
  if (generation == 0) return false;  // a fork could not be told: notices could be shared
  if (instance_ >= 0 && generation_ == generation) return true;
  // The parent's instance stays the parent's: the child leaves it open and watches anew.
  clean_.clear();
  generation_ = generation;
  instance_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return instance_ >= 0;
}

int FileChanges::Watch(const std::string& path) {
  if (!Ready()) return -1;
  Collect();
  const int watch = inotify_add_watch(instance_, path.c_str(), kChanges);
  if (watch >= 0) clean_.insert(watch);
  return watch;
}

bool FileChanges::Unchanged(int watch) {
  if (watch < 0 || !Ready()) return false;
  Collect();
  return clean_.count(watch) != 0;
}

void FileChanges::Unwatch(int watch) {
  if (watch < 0 || !Ready()) return;
  clean_.erase(watch);
  inotify_rm_watch(instance_, watch);
}

void FileChanges::Collect() {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t count = read(instance_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    for (ssize_t at = 0; at < count;) {
      const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
      // A queue that overflowed lost notices: no file counts as unchanged.
      if (notice->mask & IN_Q_OVERFLOW)
        clean_.clear();
      else
        clean_.erase(notice->wd);
      at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
    }
  }
}

}  // namespace zl::posix
