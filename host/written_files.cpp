#include "written_files.h"

#include <fstream>
#include <iterator>

namespace zl::host {
namespace fs = std::filesystem;

namespace {

// Files up to this size are compared by their bytes too: INI and data files are far smaller,
// libraries far larger.
constexpr std::uintmax_t kComparedBytes = 256 * 1024;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The POSIX stand-ins keep their own records in hidden files beside the files they describe
// (a file's security); Windows keeps those apart from the folder, so they are no file written.
bool IsStandInRecord(const fs::path& name) { return name.filename().string().rfind('.', 0) == 0; }

}  // namespace

void WrittenFiles::Watch(std::string label, fs::path folder, bool recursive) {
  WatchedFolder watched{std::move(label), std::move(folder), recursive, {}};
  watched.seen = Look(watched);
  folders_.push_back(std::move(watched));
}

WrittenFiles::FolderState WrittenFiles::Look(const WatchedFolder& folder) {
  FolderState state;
  std::error_code error;
  auto note = [&](const fs::directory_entry& entry) {
    std::error_code fileError;
    if (!entry.is_regular_file(fileError) || IsStandInRecord(entry.path())) return;
    FileState file;
    file.size = entry.file_size(fileError);
    file.written = entry.last_write_time(fileError);
    if (fileError) return;  // gone while looking: the next look tells
    if (file.size <= kComparedBytes) file.bytes = ReadBytes(entry.path());
    state[entry.path().lexically_relative(folder.path).generic_string()] = std::move(file);
  };
  if (folder.recursive) {
    for (fs::recursive_directory_iterator it(folder.path, error), end; !error && it != end; it.increment(error))
      note(*it);
  } else {
    for (fs::directory_iterator it(folder.path, error), end; !error && it != end; it.increment(error)) note(*it);
  }
  return state;
}

std::vector<std::string> WrittenFiles::Changes() {
  std::vector<std::string> lines;
  for (WatchedFolder& folder : folders_) {
    FolderState now = Look(folder);
    const std::string where = " in the " + folder.label;
    for (const auto& [name, file] : now) {
      const auto before = folder.seen.find(name);
      if (before == folder.seen.end())
        lines.push_back("file created: " + name + where);
      else if (!(before->second == file))
        lines.push_back("file changed: " + name + where);
    }
    for (const auto& [name, file] : folder.seen)
      if (now.count(name) == 0) lines.push_back("file removed: " + name + where);
    folder.seen = std::move(now);
  }
  return lines;
}

}  // namespace zl::host
