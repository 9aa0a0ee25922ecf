// The capability file's side of the contract: the model listed, its section, its keys and
// the files they name.
#include <cstdlib>

#include "driver_contract.h"
#include "folder_check.h"
#include "ini_lines.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// The libraries the workbench installs itself from its build beside the driver's files,
// as the sample's INF copies them: they need not be in the folder.
bool IsWorkbenchLibrary(const std::string& name) {
  return SameName(name, "zlnetext.dll") || SameName(name, "zlsupport.dll");
}

// The separator goes before each name except the first, so the list has no trailing comma when it
// is put into the unknown-key finding.
std::string KeyList() {
  std::string list;
  for (const CapabilityKey& key : CapabilityKeys()) list += (list.empty() ? "" : ", ") + key.name;
  return list;
}

// Null means that no key matches, which Check reports as a finding instead of testing the value.
const CapabilityKey* KnownKey(const std::string& name) {
  for (const CapabilityKey& key : CapabilityKeys())
    if (SameName(key.name, name)) return &key;
  return nullptr;
}

// A whole number in decimal or 0x hexadecimal, as a value the driver engineer meant.
std::optional<unsigned long> WholeNumber(const std::string& text) {
  // strtoul would accept a sign and turn -1 into a huge unsigned value, and would give 0 for an
  // empty text, so both are refused before it runs.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  // Parsing must reach the end of the text: 0x1F gives 31, while 600dpi stops at the d and gives
  // no value.
  if (*end != 0) return std::nullopt;
  return value;
}

// The checks of one model section, sharing the file, the folder and the list they report to. It
// holds references only, so all four must outlive it. A finding doesn't stop the checks of the
// entries after it.
struct ModelSection {
  const fs::path& file;
  const IniSection& section;
  const DriverFolder& folder;
  Findings& findings;

  void Integer(const IniEntry& entry) const {
    const auto value = WholeNumber(entry.value);
    if (!value) {
      findings.Add(file, entry.line,
                   entry.key + "=" + entry.value +
                       " is not a whole number (decimal or 0x "
                       "hexadecimal): the plug-in reads its leading digits only");
      // The checks below need the parsed number, so an unreadable value gets this one finding
      // only.
      return;
    }
    // The shift and mask pick out one hexadecimal digit: 0x300 gives 3 and passes, 0xA00 gives 10
    // and is reported.
    if (SameName(entry.key, "Compression") && ((*value >> 8) & 0xF) > 9)
      findings.Add(file, entry.line,
                   "Compression=" + entry.value +
                       ": bits 8-11 give the default compression class "
                       "by a digit from 0 to 9; a digit above 9 gives class 0");
    // This needs the PPD's model, and a PPD without a Resolution feature leaves nothing to compare
    // with. IndexOf gives the number of choices when none matches. The number is written in
    // decimal first, so both 600 and 0x258 look for the choice 600dpi.
    if (SameName(entry.key, "DefaultResolution") && folder.model) {
      const PpdFeature* resolution = folder.model->FindFeature("Resolution");
      if (resolution != nullptr && resolution->IndexOf(std::to_string(*value) + "dpi") == resolution->choices.size())
        findings.Add(file, entry.line,
                     "DefaultResolution=" + entry.value +
                         " is none of the PPD's *Resolution "
                         "choices; give the model's default resolution in dpi");
    }
  }

  void FileName(const IniEntry& entry, const CapabilityKey& key) const {
    if (!IsPlainFileName(entry.value)) {
      findings.Add(file, entry.line,
                   entry.key + "=" + entry.value +
                       " is not a plain file name: the plug-in takes "
                       "only a file of the driver's folder, so " +
                       key.meaning + " is missing");
      // A value that isn't a plain name is not looked up in the folder, so it gets one finding and
      // not a second for a missing file.
      return;
    }
    const auto named = folder.FileNamed(entry.value);
    // A library that the workbench installs itself may be absent from the folder without a
    // finding.
    if (!named && !IsWorkbenchLibrary(entry.value))
      findings.Add(file, entry.line,
                   entry.key + " names " + entry.value + ", which is not in the driver folder: " + key.meaning +
                       " is missing; add the file or remove the key");
    // Only a file that was found can have its contents checked; a missing one has been reported
    // just above.
    if (named && SameName(entry.key, "CCMInfoFile")) CheckColourSettings(*named, findings);
  }

  void Address(const IniEntry& entry) const {
    // Searching backwards from position 0 can match only at the start, so an address further along
    // in the value doesn't count.
    if (entry.value.rfind("https://", 0) != 0 && entry.value.rfind("http://", 0) != 0)
      findings.Add(file, entry.line,
                   entry.key + "=" + entry.value +
                       " is not a web address (https://...): the "
                       "support page's button hands it to the system to open");
  }

  // Tests each entry by the kind of value its key takes, then the one rule that spans two keys. An
  // unknown key has no kind, so it is reported and passed over.
  void Check() const {
    for (const IniEntry& entry : section.entries) {
      const CapabilityKey* key = KnownKey(entry.key);
      if (key == nullptr) {
        findings.Add(file, entry.line,
                     "unknown key " + entry.key + " in [" + section.name + "]: the plug-in reads only " + KeyList() +
                         "; check its spelling");
        continue;
      }
      if (key->value == CapabilityValue::Integer) Integer(entry);
      if (key->value == CapabilityValue::FileName) FileName(entry, *key);
      if (key->value == CapabilityValue::Address) Address(entry);
    }
    const bool library = section.Find("AskZelRES") != nullptr;
    const bool address = section.Find("AskZelURL") != nullptr;
    // Unequal means exactly one of the two keys is there; a section with both or with neither
    // passes.
    if (library != address)
      findings.Add(file, section.line,
                   "[" + section.name + "] has " + (library ? "AskZelRES" : "AskZelURL") + " without " +
                       (library ? "AskZelURL" : "AskZelRES") +
                       ": the support page needs both, so there is no support page");
  }
};

}  // namespace

void CheckCapabilityFile(const DriverFolder& folder, Findings& findings) {
  const std::vector<fs::path> files = folder.FilesWithExtension(".cap");
  if (files.empty()) {
    findings.Add(folder.path, 0,
                 "no capability file (*.CAP): every model key reads empty, so there is no "
                 "compression setting, options detection, support page or user colour settings; "
                 "add NAME.CAP with [Capability] MODEL=SECTION");
    return;
  }
  // The list isn't empty here, so back() is valid. With three files, the first two get a finding
  // each and the third is checked.
  const fs::path& file = files.back();
  for (std::size_t i = 0; i + 1 < files.size(); ++i)
    findings.Add(files[i], 0,
                 "another capability file: the plug-in uses only the last of the driver's files, " +
                     file.filename().string() + "; keep one");
  const auto lines = ReadIniLines(file);
  if (!lines) {
    findings.Add(file, 0, "cannot be read");
    return;
  }
  if (folder.modelName.empty()) return;  // the PPD's finding says why
  const IniSection* capability = lines->Find("Capability");
  if (capability == nullptr) {
    findings.Add(file, 0,
                 "no [Capability] section: it maps the driver's model name to its model section; add "
                 "[Capability] with " +
                     folder.modelName + "=SECTION");
    return;
  }
  const IniEntry* model = capability->Find(folder.modelName);
  if (model == nullptr) {
    findings.Add(file, capability->line,
                 "[Capability] does not list the model \"" + folder.modelName + "\" (the PPD's *ModelName): add " +
                     folder.modelName + "=SECTION");
    return;
  }
  // This finding doesn't end the check: a name of 64 characters is reported and then still looked
  // up in full.
  if (model->value.size() > 63)
    findings.Add(file, model->line,
                 "the model section's name is longer than 63 characters; the plug-in reads "
                 "only the first 63");
  const IniSection* section = lines->Find(model->value);
  if (section == nullptr) {
    findings.Add(file, model->line,
                 "the model section [" + model->value +
                     "] does not exist: every model key "
                     "reads empty; add it with the keys of docs/driver-folder.md");
    return;
  }
  // section points into lines, which lives until this function returns, so the temporary's
  // references hold for the whole call.
  ModelSection{file, *section, folder, findings}.Check();
}

}  // namespace zl::host
