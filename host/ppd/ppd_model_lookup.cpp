// The Windows build has no PPD reader: it reads the model the Linux build wrote for the
// PPD's bytes (zlhost ppd-model) from the folder ZL_PPD_MODELS names.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "host_error.h"
#include "ppd/ppd_model_text.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace {

// Binary mode keeps Windows from turning CR LF into LF, which would change the bytes that
// PpdModelFileName hashes and so the model's name.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

PpdModel ReadPpd(const std::filesystem::path& file) {
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so an unreachable path ends
  // in the same HostError as a folder or a missing file.
  if (!std::filesystem::is_regular_file(file, error)) throw HostError("cannot read PPD file " + file.string());
  const std::string bytes = ReadWhole(file);
  // An unset variable and an empty one are refused alike; an empty folder would otherwise make the
  // model's path relative to the current directory.
  const wchar_t* folder = _wgetenv(L"ZL_PPD_MODELS");
  if (folder == nullptr || *folder == 0)
    throw HostError(file.string() +
                    ": this build reads a PPD through the model the Linux build writes for it "
                    "(zlhost ppd-model FILE --into DIR); set ZL_PPD_MODELS to that folder");
  // The name comes from the file's raw bytes, so one changed byte, even a line end, leads to
  // another model file.
  const std::filesystem::path model = std::filesystem::path(folder) / PpdModelFileName(bytes);
  if (!std::filesystem::is_regular_file(model, error))
    throw HostError(file.string() + ": no model of this PPD in " + std::filesystem::path(folder).string() +
                    " (write it with the Linux build: zlhost ppd-model FILE --into DIR)");
  return ParsePpdModelText(ReadWhole(model), model.string());
}

std::string ReadPpdText(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw HostError("cannot read PPD file " + file.string());
  std::string text = ReadWhole(file);
  // These two bytes open a gzip file. The size is tested first so that a text of one byte or none
  // is not indexed past its end.
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1F && static_cast<unsigned char>(text[1]) == 0x8B)
    throw HostError(file.string() + " is gzip-compressed; this build reads plain PPD files (decompress it first)");
  return text;
}

}  // namespace zl::host
