/*
 * Reads a driver folder once into a DriverFolder and passes it through a series of checks that add
 * to one list of findings. ReadFolder and CheckModelName come first because they fill in the PPD's
 * text, model and name that the later checks receive. A missing or unreadable PPD becomes a
 * finding and the remaining checks still run, whereas a path that is no folder throws.
 * PageMissingReasons repeats the whole check and picks findings by the wording of their messages.
 */
#include "folder_check.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "driver_install.h"
#include "host_error.h"
#include "ini_lines.h"
#include "ppd/ppd_reader.h"
#include "resources/resource_ids.h"
#include "resources/support/support_ids.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// Lists the folder's files and picks its PPD: the first by name, as the host installs it.
DriverFolder ReadFolder(const fs::path& path, Findings& findings) {
  DriverFolder folder;
  folder.path = path;
  for (const auto& entry : fs::directory_iterator(path))
    if (entry.is_regular_file()) folder.files.push_back(entry.path());
  // A directory is listed in no particular order; sorting makes the choice of PPD and the order of
  // findings the same on each run.
  std::sort(folder.files.begin(), folder.files.end());
  for (const fs::path& file : folder.files) {
    if (!IsPpdFileName(file)) continue;
    if (folder.ppd.empty())
      folder.ppd = file;
    else
      findings.Add(file, 0,
                   "a second PPD: a driver has one data file and the host installs " + folder.ppd.filename().string() +
                       ", the first by name; remove this one or move it to a folder of its own");
  }
  if (folder.ppd.empty()) {
    findings.Add(path, 0,
                 "no PPD file (*.PPD): the driver's data file is missing; add it, named as the INI (NAME.PPD "
                 "beside NAME.INI)");
    return folder;
  }
  // The text is stored before the PPD is parsed, so a parse failure leaves ppdText filled but
  // model empty. Code that needs a parsed PPD has to test model, not the text.
  try {
    folder.ppdText = ReadPpdText(folder.ppd);
    folder.model = ReadPpd(folder.ppd);
  } catch (const HostError& error) {
    findings.Add(folder.ppd, 0, std::string("cannot be read: ") + error.what());
  }
  return folder;
}

void CheckModelName(DriverFolder& folder, Findings& findings) {
  if (!folder.model) return;
  const std::size_t at = folder.ppdText.find("*ModelName:");
  // The keyword has to begin a line, either at offset 0 or right after a newline, so a mention in
  // the middle of a line does not pass for the entry. On this path modelName stays empty.
  if (at == std::string::npos || (at != 0 && folder.ppdText[at - 1] != '\n')) {
    const auto nickName = PpdModelName(folder.ppdText);
    findings.Add(folder.ppd, 0,
                 "no *ModelName: the driver's name comes from it, and the capability file's [Capability] looks the "
                 "model up by that name; add *ModelName: \"...\"" +
                     (nickName ? " (the host would fall back to *NickName \"" + *nickName + "\")" : std::string()));
    return;
  }
  folder.modelName = PpdModelName(folder.ppdText).value_or("");
}

}  // namespace

std::optional<fs::path> DriverFolder::FileNamed(const std::string& name) const {
  for (const fs::path& file : files)
    if (SameName(file.filename().string(), name)) return file;
  return std::nullopt;
}

std::vector<fs::path> DriverFolder::FilesWithExtension(const std::string& extension) const {
  std::vector<fs::path> found;
  for (const fs::path& file : files)
    if (SameName(file.extension().string(), extension)) found.push_back(file);
  return found;
}

bool IsPlainFileName(const std::string& name) {
  // Two dots are refused anywhere, not just as a folder part, so "a..b.ini" is no plain name
  // either.
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

std::vector<Finding> CheckDriverFolder(const fs::path& path) {
  // With an error code these calls do not throw filesystem errors; a path that cannot be examined
  // ends in a HostError like a missing one.
  std::error_code error;
  if (fs::exists(path, error) && !fs::is_directory(path, error))
    throw HostError(path.string() + " is a file; --driver names the folder that holds the driver's PPD and its files");
  if (!fs::is_directory(path, error)) throw HostError("driver folder " + path.string() + " does not exist");

  Findings findings;
  DriverFolder folder = ReadFolder(path, findings);
  CheckModelName(folder, findings);
  CheckPpdFeatures(folder, findings);
  CheckCapabilityFile(folder, findings);
  CheckConfigIni(folder, findings);
  return findings.List();
}

std::string PageMissingReasons(const fs::path& folder, unsigned long id) {
  // These phrases are searched for in the findings' messages, so a check that reports a missing
  // page must keep its wording in step with this table. An id that is not listed, such as 0,
  // selects the findings whose file is the folder itself.
  const std::map<unsigned long, std::string> names = {{IDD_JOB_OPTIONS, "no Job Options page"},
                                                      {IDD_COLOR_PAGE, "no Colour page"},
                                                      {IDD_OVERLAY_PAGE, "no Overlay page"},
                                                      {IDD_SUPPORT_PAGE, "no support page"}};
  const auto name = names.find(id);
  std::string reasons;
  for (const Finding& finding : CheckDriverFolder(folder))
    if (name == names.end() ? finding.file == folder : finding.message.find(name->second) != std::string::npos)
      reasons += "; " + finding.file.filename().string() + ": " + finding.message;
  return reasons;
}

}  // namespace zl::host
