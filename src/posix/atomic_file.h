// Reading a whole file, and replacing one so that no reader ever sees it half-written.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

namespace zl::posix {

// Reads the whole file at path into bytes. Answers 0, or the errno value of the failure.
// With status, also gives the file's status as it was once read to its end.
int ReadWholeFile(const std::string& path, std::string& bytes, struct stat* status = nullptr);

// Replaces the file at path with bytes, as the Windows file functions allow it: the file's
// own rights decide. A file without any write permission bit is read-only and refused with
// EACCES, whoever the caller is (the bits stand for the read-only attribute).
//
// The bytes go to a temporary file in the same folder, which then takes path's place (the
// two names swapped in one step, and the old file removed; or a rename where the file
// system cannot swap): path names either the old file or the complete new one, whenever
// the process stops. Nothing is flushed to disk, as the Windows functions flush nothing:
// flushing the file and its folder made each write cost about 12 ms, 20 times the rest.
// Until the system writes the data back, a power loss may lose the write, and on ext4 may
// leave the file empty, as a power loss during the Windows functions' writes in place may. A
// new file gets mode 0666 less the umask; a replaced one keeps its mode, owner and group
// (a symbolic link at path is replaced by the file, not followed).
//
// Only a regular file (or a path that names nothing yet) is replaced: a folder is refused
// with EISDIR, and a device or a pipe (/dev/null, /dev/stdout) is written as it is.
//
// When the folder refuses the temporary file, or the caller cannot give it the old file's
// owner, a writable file is rewritten in place instead, which a crash can leave
// half-written. Answers 0, or the errno value of the failure, after which path is
// untouched and no temporary file is left. Temporary files of path left by processes that
// ended before their rename (killed) are removed first, at the process's first replacement
// of path.
// beforeSwap, when given, is called with the temporary file's path once the file holds the
// bytes, just before it takes path's place (so never for a file written in place).
int ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                          const std::function<void(const std::string& temporary)>& beforeSwap = nullptr);

// Whether ReplaceFileAtomically may write the file that exists at path, by the file's own
// rights: 0, or the errno value it would fail with.
int MayReplaceFile(const std::string& path);

// The folder of path: what comes before its last "/", "/" itself for a file at the root,
// "." for a name without a folder.
std::string FolderOf(const std::string& path);

}  // namespace zl::posix
