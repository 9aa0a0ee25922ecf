/*
 * Checks a data file by letting Ghostscript run it inside a small PostScript program. The program
 * goes into a temporary file, the data file's path reaches it as the definition zl@file, and
 * whatever Ghostscript prints, errors included, becomes the answer once trailing spaces and line
 * ends are cut off.
 */
#include "ghostscript_check.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// The check run after the data file: the state it must leave, and each resource it defines
// found and used.
constexpr const char* kDataFileCheck = R"PS(
/zl@depth countdictstack def
$error /newerror false put
zl@file run
$error /newerror get { (error ) print $error /errorname get =print ( ) print } if
count 0 ne { (operands-left ) print clear } if
countdictstack zl@depth ne { (dictionaries-left ) print } if
/ZL@CSA /ColorSpace resourcestatus {
  pop pop
  { /ZL@CSA /ColorSpace findresource setcolorspace
    currentcolorspace 0 get dup /CIEBasedA eq { pop 1 } { /CIEBasedDEFG eq { 4 } { 3 } ifelse } ifelse
    { 0.5 } repeat setcolor 0 0 10 10 rectfill (csa ) print } stopped { (csa-unusable ) print } if
} if
/user@example.com.M12BestHalftone /ColorRendering resourcestatus {
  pop pop
  { /user@example.com.M12BestHalftone /ColorRendering findresource setcolorrendering (crd ) print } stopped
  { (crd-unusable ) print } if
} if
() =
)PS";

}  // namespace

std::string RunDataFileCheck(const fs::path& file) {
  // The process id in the name keeps hosts that run at the same time from overwriting each other's
  // program.
  const fs::path program = fs::temp_directory_path() / ("zlhost-check-" + std::to_string(::getpid()) + ".ps");
  // The unnamed stream is closed at the end of this statement, so the program is completely on
  // disk before Ghostscript starts.
  std::ofstream(program) << kDataFileCheck;
  // -dSAFER blocks file reading, so the data file's folder is permitted explicitly.
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage --permit-file-read='" +
                              file.parent_path().string() + "/' -c '/zl@file (" + file.string() + ") def' -f '" +
                              program.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string printed;
  if (pipe) {
    char buffer[1024];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get())) printed.append(buffer, count);
  }
  std::error_code ignored;
  // Removed only after the output was read to its end; a failed removal does not spoil the answer.
  fs::remove(program, ignored);
  while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' ')) printed.pop_back();
  return printed;
}

}  // namespace zl::host
