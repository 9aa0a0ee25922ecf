// zlhost check: what in a driver folder the plug-in will not find as it needs it. Each
// finding names the file, the line where there is one, and what to change.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ppd/ppd_model.h"

namespace zl::host {

struct Finding {
  std::filesystem::path file;
  int line = 0;  // 0: the file as a whole
  std::string message;
};

class Findings {
 public:
  void Add(const std::filesystem::path& file, int line, std::string message) {
    list_.push_back({file, line, std::move(message)});
  }
  const std::vector<Finding>& List() const { return list_; }

 private:
  std::vector<Finding> list_;
};

// The folder as the checks see it: its files and its PPD, read.
struct DriverFolder {
  std::filesystem::path path;
  std::vector<std::filesystem::path> files;  // the regular files, sorted by name
  std::filesystem::path ppd;                 // empty when there is none
  std::string ppdText;                       // decompressed
  std::optional<PpdModel> model;             // when the PPD could be read
  std::string modelName;                     // the PPD's *ModelName; empty without one

  // The folder's file of that name, compared without regard to case as the system does.
  std::optional<std::filesystem::path> FileNamed(const std::string& name) const;
  // The files whose extension is this one (".ini"), without regard to case.
  std::vector<std::filesystem::path> FilesWithExtension(const std::string& extension) const;
};

std::vector<Finding> CheckDriverFolder(const std::filesystem::path& folder);

// The findings that say why the folder's document properties lack the page, each as
// "; FILE: message": those that name the page as missing, or for page 0 (no page at all)
// those about the folder as a whole. Empty when the check finds no reason.
std::string PageMissingReasons(const std::filesystem::path& folder, unsigned long pageId);

// The parts of the check, each over a folder read already.
void CheckPpdFeatures(const DriverFolder& folder, Findings& findings);
void CheckCapabilityFile(const DriverFolder& folder, Findings& findings);
void CheckConfigIni(const DriverFolder& folder, Findings& findings);
void CheckColourSettings(const std::filesystem::path& file, Findings& findings);

// A name the plug-in takes as a file of the driver's folder: no folder part, no "..".
bool IsPlainFileName(const std::string& name);

}  // namespace zl::host
