// Whether files changed since they were last read, through the kernel's notices of file
// changes (inotify). Unlike a file's timestamps, which come from the kernel's coarse clock
// and may stay as they were across a change made soon after another, every write,
// truncation and change of times or rights to a watched file is noticed.
//
// A watch follows the file (the inode) a path named when it was watched. Where notices
// are not to be had (no inotify instance left for the user, or no watch), nothing counts
// as unchanged, and the caller reads the file instead. A child process made by fork starts
// over with an instance of its own, so that it never takes its parent's notices.
//
// Not thread-safe: its owner serializes the calls.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zl::posix {

class FileChanges {
 public:
  FileChanges() = default;
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;
  ~FileChanges();

  // A file's watch as one reader took it: two paths of one file share the kernel's watch,
  // and each reader knows only the changes since its own Watch.
  struct Watched {
    int watch = -1;
    std::uint64_t since = 0;
  };

  // Watches the file that path names now, from this moment on; a watch of -1 where there
  // are no notices. Call it before reading the file, so that a change made while it is
  // read is noticed.
  Watched Watch(const std::string& path);
  // Watches the folder at path for any entry in it made, removed, renamed or changed, and
  // for the folder's own move or removal.
  Watched WatchFolder(const std::string& path);
  // Whether the file has had no change since Watch answered watched.
  bool Unchanged(const Watched& watched);
  // The same as of the notices the last call took, without looking for new ones: for a
  // file read in the same step as one just checked, which then sees both as of one moment.
  bool UnchangedWhenLastLooked(const Watched& watched) const;
  // Ends the watch (of a file no longer kept); a reader of the same file through another
  // path then finds it changed, and reads it again.
  void Unwatch(const Watched& watched);

 private:
  Watched Add(const std::string& path, std::uint32_t changes);
  // Opens the instance in a new process; false when none can be had.
  bool Ready();
  // Takes the notices that came, dropping the watches of the files they name.
  void Collect();

  int instance_ = -1;
  unsigned generation_ = 0;  // the fork generation the instance belongs to
  std::uint64_t clock_ = 0;  // counts the watches taken and the changes noticed
  // Each live watch and the clock at its last change or at its taking, whichever came last.
  std::unordered_map<int, std::uint64_t> lastChange_;
};

}  // namespace zl::posix
