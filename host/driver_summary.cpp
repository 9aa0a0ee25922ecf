/*
 * Describes in lines of text what a driver's dependent files configure for one model. The INI line
 * stands alone; the rest follows a chain from the last .cap file through its [Capability] section
 * to the model's entry, whose value names the model section. Where that chain breaks, a line says
 * so and the summary ends there. Otherwise the files the model section names are checked against
 * the spooler's list.
 */
#include "driver_summary.h"

#include <filesystem>
#include <optional>

#include "common/utf8.h"
#include "ini_lines.h"
#include "platform/platform.h"
#include "plugin_session.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

struct DriverFiles {
  std::vector<fs::path> files;

  // The last file of the extension, as the plug-in takes it; with a marker section and key,
  // the last one that gives the key a value.
  std::optional<fs::path> Last(const std::string& extension, const char* section = nullptr,
                               const char* key = nullptr) const {
    std::optional<fs::path> found;
    for (const fs::path& file : files) {
      if (!SameName(file.extension().string(), extension)) continue;
      // The key is looked up without a null check of its own, so a caller that gives a section
      // must give a key too.
      if (section != nullptr) {
        const auto lines = ReadIniLines(file);
        const IniSection* marker = lines ? lines->Find(section) : nullptr;
        const IniEntry* entry = marker ? marker->Find(key) : nullptr;
        // Skipping leaves an earlier match in place: if a.ini gives the key a value and a later
        // b.ini does not, a.ini is the answer.
        if (entry == nullptr || entry->value.empty()) continue;
      }
      found = file;
    }
    return found;
  }

  // Compares the file name with its extension but without its folder, and takes the first match,
  // where Last takes the last.
  std::optional<fs::path> Named(const std::string& name) const {
    for (const fs::path& file : files)
      if (SameName(file.filename().string(), name)) return file;
    return std::nullopt;
  }
};

std::string ColourSettings(const DriverFiles& driver, const IniSection& model) {
  const IniEntry* name = model.Find("CCMInfoFile");
  if (name == nullptr || name->value.empty()) return "none (the model section names no CCMInfoFile)";
  const auto file = driver.Named(name->value);
  if (!file) return name->value + ", which is not among the driver's files: no user colour settings";
  const auto lines = ReadIniLines(*file);
  std::string counts;
  for (const char* section : {"Color", "Gamma"}) {
    const IniSection* found = lines ? lines->Find(section) : nullptr;
    const IniEntry* count = found ? found->Find("SettingNum") : nullptr;
    // The count is copied as text, not parsed. SettingNum=3 under [Color] and no [Gamma] section
    // give "3 Color, 0 Gamma"; a file that cannot be read gives 0 for both.
    counts += (counts.empty() ? "" : ", ") + (count ? count->value : std::string("0")) + " " + section;
  }
  return file->filename().string() + " (settings: " + counts + ")";
}

std::string Library(const DriverFiles& driver, const IniSection& model, const char* key, const char* use) {
  const IniEntry* name = model.Find(key);
  if (name == nullptr || name->value.empty()) return std::string(use) + " none";
  // This build's own library of that name, as the library port loads it, counts too.
  const bool installed =
      driver.Named(name->value) || driver.Named(LibraryFileName(fs::path(name->value).stem().string()));
  // Prints the name as the model section has it, even when the match was this build's own library
  // name.
  return std::string(use) + " " + name->value + (installed ? "" : " (not among the driver's files)");
}

}  // namespace

// A spooler that answers no list counts as an empty one, which yields two lines: no configuration
// INI and no model section.
std::vector<std::string> SummariseDriverFiles(HANDLE printer, const std::string& modelName) {
  DriverFiles driver;
  for (const WString& file : Spooler().DependentFiles(printer).value_or(std::vector<WString>{}))
    driver.files.emplace_back(ToUtf8(file));

  std::vector<std::string> lines;
  const auto ini = driver.Last(".ini", "OEMFiles", "OEMConfigFile1");
  lines.push_back("configuration INI: " +
                  (ini ? ini->filename().string() : "none ([OEMFiles] OEMConfigFile1 in no INI)"));
  // No marker is asked for here, so the last .cap file is taken whatever it contains.
  const auto cap = driver.Last(".cap");
  if (!cap) {
    lines.push_back("model section: none (the driver has no capability file)");
    return lines;
  }
  const auto capLines = ReadIniLines(*cap);
  const IniSection* capability = capLines ? capLines->Find("Capability") : nullptr;
  const IniEntry* entry = capability ? capability->Find(modelName) : nullptr;
  // The entry's value is itself a section name: an entry M1=SEC1 leads to [SEC1]. A non-null entry
  // implies that capLines holds a value.
  const IniSection* model = entry ? capLines->Find(entry->value) : nullptr;
  if (model == nullptr) {
    // Without an entry the message is the same whether the file could not be read, has no
    // [Capability] section or lacks the model there.
    lines.push_back("model section: none (" + cap->filename().string() +
                    (entry ? " has no section [" + entry->value + "])" : " does not list the model)"));
    return lines;
  }
  lines.push_back("model section: [" + model->name + "] of " + cap->filename().string());
  lines.push_back("colour settings: " + ColourSettings(driver, *model));
  lines.push_back("libraries: " + Library(driver, *model, "NetExtDLL", "options detection") + ", " +
                  Library(driver, *model, "AskZelRES", "support page"));
  return lines;
}

}  // namespace zl::host
