// Reading a whole file, and replacing one so that no reader ever sees it half-written.
#pragma once

#include <string>
#include <string_view>

namespace zl::posix {

// Reads the whole file at path into bytes. Answers 0, or the errno value of the failure.
int ReadWholeFile(const std::string& path, std::string& bytes);

// Replaces the file at path with bytes so that path always names either the old file or
// the complete new one, even after a crash: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over path. A new file gets mode 0666
// less the umask; a replaced one keeps its mode (a symbolic link at path is replaced by the
// file, not followed). Answers 0, or the errno value of the failure, after which path is
// untouched and the temporary file is gone.
int ReplaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zl::posix
