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
constexpr std::uint32_t kFolderChanges =
    kChanges | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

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
  lastChange_.clear();
  generation_ = generation;
  instance_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return instance_ >= 0;
}

FileChanges::Watched FileChanges::Watch(const std::string& path) { return Add(path, kChanges); }

FileChanges::Watched FileChanges::WatchFolder(const std::string& path) { return Add(path, kFolderChanges); }

FileChanges::Watched FileChanges::Add(const std::string& path, std::uint32_t changes) {
  if (!Ready()) return {};
  Collect();
  const int watch = inotify_add_watch(instance_, path.c_str(), changes);
  if (watch < 0) return {};
  // A watch the file already had keeps its last change: another reader's model may be
  // older than this moment.
  const auto [known, added] = lastChange_.try_emplace(watch, 0);
  known->second = ++clock_;
  return {watch, known->second};
}

bool FileChanges::Unchanged(const Watched& watched) {
  if (watched.watch < 0 || !Ready()) return false;
  Collect();
  return UnchangedWhenLastLooked(watched);
}

bool FileChanges::UnchangedWhenLastLooked(const Watched& watched) const {
  if (watched.watch < 0 || instance_ < 0 || generation_ != ForkGeneration()) return false;
  const auto known = lastChange_.find(watched.watch);
  return known != lastChange_.end() && known->second == watched.since;
}

void FileChanges::Unwatch(const Watched& watched) {
  if (watched.watch < 0 || !Ready()) return;
  if (lastChange_.erase(watched.watch) != 0) inotify_rm_watch(instance_, watched.watch);
}

void FileChanges::Collect() {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t count = read(instance_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    for (ssize_t at = 0; at < count;) {
      const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
      if (notice->mask & IN_Q_OVERFLOW) {
        // Notices were lost: every file counts as changed.
        for (auto& [watch, last] : lastChange_) last = ++clock_;
      } else if (notice->mask & IN_IGNORED) {
        lastChange_.erase(notice->wd);  // the watch ended with its file
      } else if (const auto known = lastChange_.find(notice->wd); known != lastChange_.end()) {
        known->second = ++clock_;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
    }
  }
}

}  // namespace zl::posix
