// The files a step wrote: folders are watched from one look to the next, and each look names
// the files that were created, changed or removed since the one before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zl::host {

class WrittenFiles {
 public:
  // Watches the files directly in folder (and below it when recursive), named in what
  // Changes() answers as "NAME in the LABEL". A folder that does not exist yet is watched
  // for the files it will get.
  void Watch(std::string label, std::filesystem::path folder, bool recursive = false);

  // One line per file created, changed or removed since the previous call (or since Watch),
  // folder by folder and by name.
  std::vector<std::string> Changes();

 private:
  // What tells a file's versions apart: its size and time of writing, and the bytes of a
  // small file, as two writes can fall within one tick of the file system's clock.
  struct FileState {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::string bytes;
    bool operator==(const FileState& other) const {
      return size == other.size && written == other.written && bytes == other.bytes;
    }
  };
  using FolderState = std::map<std::string, FileState>;  // by name relative to the folder

  struct WatchedFolder {
    std::string label;
    std::filesystem::path path;
    bool recursive;
    FolderState seen;
  };

  static FolderState Look(const WatchedFolder& folder);

  std::vector<WatchedFolder> folders_;
};

}  // namespace zl::host
