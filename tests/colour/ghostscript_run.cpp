/*
 * Runs a PostScript program through the gs command and returns its text, and loads a P6 picture
 * for comparing pixels.
 */
#include "ghostscript_run.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace zl::testing {

std::string RunGhostscript(const std::filesystem::path& program, const std::filesystem::path& folder,
                           const std::vector<std::string>& deviceOptions) {
  std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE --permit-file-read='" + folder.string() + "/'";
  for (const std::string& option : deviceOptions) command += " '" + option + "'";
  command += " '" + program.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  // A gs that fails later does not throw; callers judge the run by the returned text.
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string printed;
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get())) printed.append(buffer, count);
  return printed;
}

RgbPicture ReadPpm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  RgbPicture picture;
  int maximum = 0;
  in >> magic;
  // Ghostscript writes a comment line after the magic number.
  while (in >> std::ws && in.peek() == '#') in.ignore(1 << 16, '\n');
  in >> picture.width >> picture.height >> maximum;
  // One whitespace byte ends the header. Skipping more could swallow pixels whose value is a
  // whitespace code, such as 32.
  in.get();
  if (magic != "P6" || maximum != 255 || !in) throw std::runtime_error("not a P6 picture: " + file.string());
  picture.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A 2 by 1 picture gets 6 bytes: missing ones become 0, surplus ones are dropped.
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height * 3));
  return picture;
}

}  // namespace zl::testing
