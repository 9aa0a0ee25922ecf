/*
 * Turns the PPD files named on the command line into model files, one at a time in the order
 * given. Each PPD is read twice: as raw bytes, which yield the output name, and through the PPD
 * reader, whose result becomes the text. An exception ends the run at the first failure and leaves
 * the models already written.
 */
#include "ppd_model_command.h"

#include <filesystem>

#include "host_error.h"
#include "host_files.h"
#include "ppd/ppd_model_text.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

// The --into folder, made when the first model is written; a folder this command made
// goes again when nothing could be written into it.
class ModelFolder {
 public:
  explicit ModelFolder(fs::path folder) : folder_(std::move(folder)) {}
  ~ModelFolder() {
    std::error_code ignored;
    // Removal takes only an empty folder, so a partly written file keeps it. The error is dropped
    // because a destructor must not throw.
    if (made_ && !written_) fs::remove(folder_, ignored);
  }
  ModelFolder(const ModelFolder&) = delete;
  ModelFolder& operator=(const ModelFolder&) = delete;

  void Write(const fs::path& name, const std::string& text) {
    std::error_code error;
    if (!fs::exists(folder_, error)) {
      made_ = fs::create_directories(folder_, error);
      if (error) throw HostError("cannot make the folder " + folder_.string() + ": " + error.message());
    }
    WriteOutputFile(folder_ / name, text);
    written_ = true;
  }

 private:
  fs::path folder_;
  bool made_ = false;
  bool written_ = false;
};

}  // namespace

int PpdModelCommand(const Options& options, std::ostream& out) {
  const std::optional<std::string> into = options.Value("--into");
  if (!into) throw HostError("ppd-model needs --into DIR, the folder the models are written to");
  options.Word(1, "PPD file");
  ModelFolder folder(*into);
  // The PPDs start at word 1.
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    const fs::path ppd = options.Words()[i];
    const std::string bytes = ReadInputFile(ppd);
    const std::string text = PpdModelText(ReadPpd(ppd));
    const fs::path name = PpdModelFileName(bytes);
    folder.Write(name, text);
    out << ppd.string() << " -> " << (fs::path(*into) / name).string() << "\n";
  }
  return 0;
}

}  // namespace zl::host
