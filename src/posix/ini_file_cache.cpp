#include "posix/ini_file_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "posix/atomic_file.h"
#include "posix/ini_encoding.h"

namespace zl::posix {
namespace {

// A process seldom has more INI files in use at once: the configuration, the colour
// settings and a user's own.
constexpr std::size_t kMostKeptFiles = 16;

// File timestamps come from the kernel's coarse clock, which ticks every 1 to 10 ms: a change
// within this much of an earlier one may carry the same timestamp.
constexpr std::int64_t kTimestampTick = 20'000'000;  // nanoseconds

std::int64_t Nanoseconds(const timespec& time) { return time.tv_sec * std::int64_t{1'000'000'000} + time.tv_nsec; }

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

IniFile Parse(int readError, std::string_view bytes) {
  const DecodedIni decoded = DecodeIni(readError == 0 ? bytes : std::string_view());
  return {readError, IniText(decoded.text, decoded.encoding)};
}

}  // namespace

IniFile& IniFileCache::Open(const std::string& path) {
  const std::int64_t now = Now();
  lookedForNotices_ = false;
  struct stat status {};
  Kept* kept = Find(path);
  // Devices, pipes and what cannot be found are read as they are, each time.
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Forget(path);
    std::string bytes;
    const int error = ReadWholeFile(path, bytes);
    loose_ = Parse(error, bytes);
    return loose_;
  }
  const Stamp stamp = StampOf(status);
  if (kept != nullptr && kept->stamp == stamp && (Settled(*kept) || NoticedNoChange(kept->watched))) {
    kept->lastUse = ++uses_;
    return kept->file;
  }
  const FileChanges::Watched watched = changes_.Watch(path);
  lookedForNotices_ = true;
  std::string bytes;
  struct stat afterRead {};
  const int error = ReadWholeFile(path, bytes, &afterRead);
  // A file that cannot be read, or that changed while it was read, is not kept.
  if (error != 0 || StampOf(afterRead) != stamp) {
    Forget(path);
    changes_.Unwatch(watched);
    loose_ = Parse(error, bytes);
    return loose_;
  }
  if (kept == nullptr) kept = &Keep(path);
  if (kept->bytes != bytes) {
    kept->file = Parse(0, bytes);
    kept->bytes = std::move(bytes);
  }
  kept->replaceError.reset();  // a change of rights within a tick may leave the stamp as it was
  kept->security.reset();
  if (kept->watched.watch != watched.watch) changes_.Unwatch(kept->watched);
  kept->watched = watched;
  kept->stamp = stamp;
  kept->confirmedAt = now;
  kept->lastUse = ++uses_;
  return kept->file;
}

void IniFileCache::Written(const std::string& path, std::string bytes, FileChanges::Watched watched) {
  const std::int64_t now = Now();
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Forget(path);
    return;
  }
  Kept* kept = Find(path);
  if (kept == nullptr) {
    kept = &Keep(path);
    kept->file = std::move(loose_);
  }
  kept->file.readError = 0;
  kept->replaceError.reset();
  // The file written is another than the one watched before; without a watch of its own,
  // the next use reads it and watches it.
  changes_.Unwatch(kept->watched);
  kept->watched = watched;
  kept->bytes = std::move(bytes);
  kept->stamp = StampOf(status);
  kept->confirmedAt = now;
  kept->lastUse = ++uses_;
}

void IniFileCache::Forget(const std::string& path) {
  std::erase_if(kept_, [&](const Kept& kept) {
    if (kept.path != path) return false;
    changes_.Unwatch(kept.watched);
    return true;
  });
}

bool IniFileCache::NoticedNoChange(const FileChanges::Watched& watched) {
  lookedForNotices_ = true;
  return changes_.Unchanged(watched);
}

const FileSecurity& IniFileCache::Security(const std::string& path) {
  Kept* kept = Find(path);
  if (kept == nullptr) return looseSecurity_ = ReadFileSecurity(path);
  // Where Open has just looked for notices, the record is taken as of that moment, with the
  // file.
  const bool unchanged =
      lookedForNotices_ ? changes_.UnchangedWhenLastLooked(kept->folder) : changes_.Unchanged(kept->folder);
  if (!kept->security || !unchanged) {
    // Watched before it is read, so that a change while it is read is noticed.
    kept->folder = changes_.WatchFolder(FolderOf(path));
    kept->security = ReadFileSecurity(path);
  }
  return *kept->security;
}

int IniFileCache::MayReplace(const std::string& path) {
  Kept* kept = Find(path);
  if (kept == nullptr) return MayReplaceFile(path);
  if (!kept->replaceError) kept->replaceError = MayReplaceFile(path);
  return *kept->replaceError;
}

IniFileCache::Stamp IniFileCache::StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size), Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

bool IniFileCache::Settled(const Kept& kept) {
  return kept.confirmedAt >= std::max(kept.stamp.modified, kept.stamp.changed) + kTimestampTick;
}

IniFileCache::Kept* IniFileCache::Find(const std::string& path) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) { return kept.path == path; });
  return found != kept_.end() ? &*found : nullptr;
}

IniFileCache::Kept& IniFileCache::Keep(const std::string& path) {
  Kept& kept = kept_.size() < kMostKeptFiles
                   ? kept_.emplace_back()
                   : *std::min_element(kept_.begin(), kept_.end(),
                                       [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
  changes_.Unwatch(kept.watched);
  kept = Kept();
  kept.path = path;
  return kept;
}

}  // namespace zl::posix
