// The INI stand-in's files as parsed models, kept per process: a file is read, decoded and
// parsed once, and again only when it changed on disk.
//
// A file counts as unchanged while its device, inode, size and modification and change
// times (to the nanosecond) stay as they were. A replacement by rename always has another
// inode, since the new file exists before the old one goes. What a stamp cannot show is an
// edit in place, of the same size, within the timestamp tick of an earlier change; so a
// model whose file changed less than a tick before it was read is checked at each use until
// that change has settled: by the kernel's change notices for the file (file_changes.h),
// which it watches from before it reads it, or where there are none by the file's bytes.
//
// Not thread-safe: its owner serializes the calls.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "posix/file_changes.h"
#include "posix/file_security.h"
#include "posix/ini_text.h"

namespace zl::posix {

// A file as the private-profile calls see it: its parse, or the error of reading it.
struct IniFile {
  int readError = 0;  // 0, or the errno value of reading it (ENOENT: there is no such file)
  IniText text{WStringView(), IniEncoding::kAnsi};
};

class IniFileCache {
 public:
  // The file at path as the disk holds it now; valid until the next call.
  IniFile& Open(const std::string& path);
  // Starts watching the file at path for changes (FileChanges::Watch): for a file about to
  // take the place of one kept, so that its writer's model needs no second reading.
  FileChanges::Watched Watch(const std::string& path) { return changes_.Watch(path); }
  // The file Open last gave for path, edited, now holds bytes on disk; watched is Watch's
  // answer for the file written before it took path's place, or no watch.
  void Written(const std::string& path, std::string bytes, FileChanges::Watched watched);
  // Drops the model of path, such as one edited whose write failed.
  void Forget(const std::string& path);
  // The security record of the file Open last gave for path (ReadFileSecurity), read again
  // whenever Open reads the file or anything in its folder changed since (the record is an
  // entry of that folder); valid until the next call.
  const FileSecurity& Security(const std::string& path);
  // Whether the file Open last gave for path may be replaced (MayReplaceFile), decided again
  // whenever Open reads the file: a change of its mode or owner changes its change time, and
  // so its stamp, or falls within a tick of the stamp's changes, when Open reads it anyway.
  int MayReplace(const std::string& path);

 private:
  // What tells one state of a file from another.
  struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Kept {
    std::string path;
    Stamp stamp;
    std::int64_t confirmedAt = 0;  // when the stamp was last seen on disk
    std::string bytes;             // the file's bytes as read or written
    IniFile file;
    std::optional<int> replaceError;       // MayReplaceFile's answer for this stamp, once asked
    FileChanges::Watched watched;          // the change notices of the file as read
    std::optional<FileSecurity> security;  // its security record, once asked
    FileChanges::Watched folder;           // the notices of its folder since the record was read
    std::uint64_t lastUse = 0;
  };

  static Stamp StampOf(const struct stat& status);
  // Whether the change the stamp records lies a tick or more before confirmedAt.
  static bool Settled(const Kept& kept);
  // Whether the notices that came show no change since watched.
  bool NoticedNoChange(const FileChanges::Watched& watched);
  Kept* Find(const std::string& path);
  // A new entry for path, in the place of the least recently used when all are taken.
  Kept& Keep(const std::string& path);

  FileChanges changes_;
  std::vector<Kept> kept_;
  IniFile loose_;  // the last file read without keeping it
  FileSecurity looseSecurity_;
  bool lookedForNotices_ = false;  // whether the last Open took the notices that had come
  std::uint64_t uses_ = 0;
};

}  // namespace zl::posix
