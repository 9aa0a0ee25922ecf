// The configuration INI's side of the contract: found by its marker, named after the PPD,
// and naming only paper sizes the PPD offers.
#include <algorithm>

#include "common/utf8.h"
#include "folder_check.h"
#include "ini_lines.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// The messages below spell out 12 and 63 as text, so they have to change together with these two
// constants.
constexpr std::size_t kHiddenPaperNames = 12;
constexpr std::size_t kPaperNameUnits = 63;

// Null when either the section or the key is absent. The result points into lines and is valid
// only as long as they are.
const IniEntry* Marker(const IniLines& lines) {
  const IniSection* files = lines.Find("OEMFiles");
  return files == nullptr ? nullptr : files->Find("OEMConfigFile1");
}

// The names the plug-in splits the value into: at most twelve, each ended by a comma or the
// end of the text; what follows the twelfth comma-ended name is not read.
std::vector<std::string> SplitPaperNames(const std::string& value, std::string& unread) {
  // "A4,,B5" gives "A4", "" and "B5", and "A4," gives "A4" and "": the empty names are kept so
  // that the caller can report them.
  std::vector<std::string> names;
  std::size_t start = 0;
  while (names.size() < kHiddenPaperNames) {
    const std::size_t comma = value.find(',', start);
    names.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
  // Reached only when the twelfth name ended in a comma. Thirteen names leave the thirteenth here;
  // twelve with a final comma leave an empty text, which the caller does not report.
  unread = value.substr(start);
  return names;
}

void CheckHiddenPapers(const DriverFolder& folder, const fs::path& ini, const IniEntry& entry, Findings& findings) {
  // An empty value would split into one empty name and be reported for it, so it returns first.
  // Without a PPD model there is no list to compare with.
  if (!folder.model || entry.value.empty()) return;
  std::vector<std::string> offered;
  if (const PpdFeature* papers = folder.model->PaperSizes())
    for (const PpdChoice& choice : papers->choices) offered.push_back(ToUtf8(choice.displayName));
  std::string list;
  for (const std::string& name : offered) list += (list.empty() ? "" : ", ") + name;

  std::string unread;
  for (const std::string& name : SplitPaperNames(entry.value, unread)) {
    // The tests exclude one another, so a name gets at most one finding: one of 64 characters is
    // reported as too long and not also as missing from the PPD.
    if (name.empty()) {
      findings.Add(ini, entry.line, "HidePaperName has an empty name (two commas together or a comma at the end)");
    } else if (name.size() > kPaperNameUnits) {
      findings.Add(ini, entry.line,
                   "HidePaperName: \"" + name +
                       "\" is longer than 63 characters; it is cut and "
                       "hides nothing");
    } else if (std::find(offered.begin(), offered.end(), name) == offered.end()) {
      findings.Add(ini, entry.line,
                   "HidePaperName: \"" + name +
                       "\" is not a paper size the PPD offers, so it "
                       "hides nothing; the paper-size list shows: " +
                       list);
    }
  }
  if (!unread.empty())
    findings.Add(ini, entry.line, "HidePaperName names more than 12 papers; \"" + unread + "\" is not read");
}

}  // namespace

// First gathers the INI files whose [OEMFiles] gives OEMConfigFile1 a value, then checks the last
// of them in the order the folder lists them: its name against the PPD's, its HELP entry and its
// hidden papers.
void CheckConfigIni(const DriverFolder& folder, Findings& findings) {
  std::vector<std::pair<fs::path, IniLines>> marked;
  for (const fs::path& file : folder.FilesWithExtension(".ini")) {
    auto lines = ReadIniLines(file);
    if (!lines) continue;
    const IniEntry* marker = Marker(*lines);
    if (marker != nullptr && !marker->value.empty()) {
      // The marker points into *lines, so its value is tested before the lines are moved away.
      marked.emplace_back(file, std::move(*lines));
    } else if (lines->Find("OEMFiles") != nullptr) {
      // The finding points at the key's line when the key is there but empty, otherwise at the
      // section's own line.
      findings.Add(file, marker != nullptr ? marker->line : lines->Find("OEMFiles")->line,
                   "[OEMFiles] without a value for OEMConfigFile1: the plug-in does not take this file for the "
                   "configuration INI; give it the plug-in's file name (OEMConfigFile1=zlui.dll)");
    }
  }
  // This can follow a finding from the loop: a folder whose only INI has an empty marker gets
  // both.
  if (marked.empty()) {
    findings.Add(folder.path, 0,
                 "no configuration INI: no *.INI has [OEMFiles] OEMConfigFile1, so there is no "
                 "help file, no hidden paper sizes and no overlay store, and printer initialisation "
                 "cannot find the PPD; add NAME.INI beside NAME.PPD with [OEMFiles] "
                 "OEMConfigFile1=zlui.dll");
    return;
  }
  // With marked files a, b and c, only c is checked further, while a and b each get a finding that
  // names c.
  const auto& [ini, lines] = marked.back();
  for (std::size_t i = 0; i + 1 < marked.size(); ++i)
    findings.Add(marked[i].first, 0,
                 "another configuration INI: the plug-in uses only the last of the driver's "
                 "files, " +
                     ini.filename().string() + "; keep one [OEMFiles] section");

  // A compressed PPD is compared by the name inside its ".gz": X.PPD.gz counts as X.PPD, which is
  // what X.INI asks for.
  if (!folder.ppd.empty()) {
    const fs::path ppdName =
        SameName(folder.ppd.extension().string(), ".gz") ? folder.ppd.stem() : folder.ppd.filename();
    const std::string wanted = ini.stem().string() + ".PPD";
    if (!SameName(ppdName.string(), wanted))
      findings.Add(ini, 0,
                   "the PPD must be named " + wanted + " after this INI (it is " + ppdName.string() +
                       "): printer initialisation opens the PPD of that name to the users; rename one");
  }
  // HELP and HidePaperName are optional: an absent section or key gives no finding.
  if (const IniSection* dependent = lines.Find("DependentFiles"))
    if (const IniEntry* help = dependent->Find("HELP"); help != nullptr && !IsPlainFileName(help->value))
      findings.Add(ini, help->line,
                   "HELP=" + help->value +
                       " is not a plain file name: the help file is looked "
                       "for in the driver's folder");
  if (const IniSection* feature = lines.Find("Plg_Feature"))
    if (const IniEntry* papers = feature->Find("HidePaperName")) CheckHiddenPapers(folder, ini, *papers, findings);
}

}  // namespace zl::host
