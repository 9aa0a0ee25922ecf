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

#include <string>
#include <unordered_set>

namespace zl::posix {

class FileChanges {
 public:
  FileChanges() = default;
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;
  ~FileChanges();

  // Watches the file that path names now, from this moment on; answers the watch, or -1.
  // Call it before reading the file, so that a change made while it is read is noticed.
  int Watch(const std::string& path);
  // Whether the file of the watch has had no change since Watch answered it.
  bool Unchanged(int watch);
  // Ends the watch (of a file no longer kept).
  void Unwatch(int watch);

 private:
  // Opens the instance in a new process; false when none can be had.
  bool Ready();
  // Takes the notices that came, dropping the watches of the files they name.
  void Collect();

  int instance_ = -1;
  unsigned generation_ = 0;        // the fork generation the instance belongs to
  std::unordered_set<int> clean_;  // watches of files unchanged since they were watched
};

}  // namespace zl::posix
