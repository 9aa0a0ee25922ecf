/*
 * Turns each PPD named on the command line into a model file, one at a time: the PPD is parsed to
 * a model, its text is formed, and the file appears in the target folder under a name computed
 * from the PPD's raw bytes. A HostError for one PPD ends the run, and models finished before it
 * stay in place.
 */
#include "ppd_model_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host_error.h"
#include "ppd/ppd_model_text.h"
#include "ppd/ppd_reader.h"

namespace zl::host {

int PpdModelCommand(const Options& options, std::ostream& out) {
  const std::optional<std::string> into = options.Value("--into");
  if (!into) throw HostError("ppd-model needs --into DIR, the folder the models are written to");
  options.Word(1, "PPD file");
  std::filesystem::create_directories(*into);
  for (std::size_t i = 1; i < options.Words().size(); ++i) {
    const std::filesystem::path ppd = options.Words()[i];
    const std::string text = PpdModelText(ReadPpd(ppd));
    std::ifstream in(ppd, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::filesystem::path model = std::filesystem::path(*into) / PpdModelFileName(bytes);
    // Written aside and renamed, so a reader never sees half a model.
    const std::filesystem::path partial = model.string() + ".partial";
    {
      std::ofstream file(partial, std::ios::binary | std::ios::trunc);
      file << text;
      // Flushing here brings a late write error out before the rename, so a model already in place
      // is not replaced by a short one.
      if (!file.flush()) throw HostError("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, model);
    out << ppd.string() << " -> " << model.string() << "\n";
  }
  return 0;
}

}  // namespace zl::host
