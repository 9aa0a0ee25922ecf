/*
 * Reads and writes whole files as plain bytes and reports failures as HostError with the path and,
 * where known, the system's reason. An ordinary output file is written under a second name and
 * then renamed into place, so a failed write leaves the old content.
 */
#include "host_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "host_error.h"
#include "replaced_file.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

// Streams need not set errno, so 0 means no known reason and adds nothing to the message.
std::string Reason(int error) { return error != 0 ? std::string(": ") + std::strerror(error) : std::string(); }

// Writes bytes to file as it is; the errno value of the failure, or 0.
int WriteDirectly(const fs::path& file, std::string_view bytes) {
  // Cleared so that an older failure's value is not reported; EIO serves when a stream fails
  // without setting errno.
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return errno != 0 ? errno : EIO;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late failure such as a full disk shows in the stream's state
  // before it is tested.
  out.close();
  return out ? 0 : (errno != 0 ? errno : EIO);
}

}  // namespace

std::string ReadInputFile(const fs::path& file) {
  std::error_code error;
  // Asked first because opening a folder for reading can succeed on Linux and fail only later,
  // with a less clear reason.
  if (fs::is_directory(file, error)) throw HostError("cannot read " + PathText(file) + ": it is a folder, not a file");
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError("cannot read " + PathText(file) + Reason(errno));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw HostError("cannot read " + PathText(file) + Reason(errno));
  return bytes;
}

void WriteOutputFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) throw HostError("cannot write " + PathText(file) + ": it is a folder");
  // A device or pipe is written in place, since a rename would replace the node itself. A file
  // that does not exist yet takes the path below.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    if (const int failure = WriteDirectly(file, bytes); failure != 0)
      throw HostError("cannot write " + PathText(file) + Reason(failure));
    return;
  }
  // "out.txt" is first written as "out.txt.partial" in the same folder, which keeps the rename
  // within one file system.
  fs::path partial = file;
  partial += ".partial";
  if (const int failure = WriteDirectly(partial, bytes); failure != 0) {
    fs::remove(partial, error);
    throw HostError("cannot write " + PathText(file) + Reason(failure) + "; it is left as it was");
  }
  fs::rename(partial, file, error);
  if (error) {
    // Taken before the clean-up, because remove overwrites error.
    const std::string why = error.message();
    fs::remove(partial, error);
    throw HostError("cannot write " + PathText(file) + ": " + why + "; it is left as it was");
  }
}

}  // namespace zl::host
