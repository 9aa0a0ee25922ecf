/*
 * Builds a DriverInstall from an INF in a fixed order: check the class, choose a model, read its
 * install section, flatten its CopyFiles entries into file names, check those against the source
 * disk sections, then find them on disk. Sections are read through one InfReader, which holds the
 * path and a name for errors and calls ReadInfSection anew for each request. A step that finds a
 * fault throws a HostError, so a caller gets either a complete description or none. Section
 * contents are compared by name without regard to case.
 */
#include "inf_driver.h"

#include <algorithm>
#include <optional>
#include <set>

#include "common/utf8.h"
#include "host_error.h"
#include "install/setup_files.h"

namespace zl::host {
namespace {

namespace fs = std::filesystem;

#if defined(__x86_64__)
// The decoration sought in the [Manufacturer] lines. The source disk sections spell the same
// architecture differently, hence the second constant.
constexpr const char* kArchitecture = "NTamd64";
constexpr const char* kSourceArchitecture = "amd64";
#else
constexpr const char* kArchitecture = "NTx86";
constexpr const char* kSourceArchitecture = "x86";
#endif

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the non-ASCII bytes of UTF-8 text are where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool SameName(const WString& a, const std::string& b) { return Lower(ToUtf8(a)) == Lower(b); }

// Separates a missing section, which Section answers with nothing so that the caller can decide,
// from an unreadable file, which throws. Required turns the missing section into an error too.
class InfReader {
 public:
  explicit InfReader(const fs::path& inf) : path_(FromUtf8(inf.string())), name_(inf.filename().string()) {}

  // The section's lines; nothing when the file has no such section.
  std::optional<std::vector<InfLine>> Section(const std::string& section) const {
    std::vector<InfLine> lines;
    // Stays 0 unless the reading reports a line, and the message below then leaves the line out.
    UINT errorLine = 0;
    switch (ReadInfSection(path_.c_str(), FromUtf8(section).c_str(), &lines, &errorLine)) {
      case InfReading::kRead: return lines;
      case InfReading::kNoSection: return std::nullopt;
      case InfReading::kUnreadable: break;
    }
    throw HostError(name_ + " is no readable INF file" +
                    (errorLine != 0 ? " (the setup functions stop at line " + std::to_string(errorLine) + ")" : ""));
  }

  std::vector<InfLine> Required(const std::string& section) const {
    auto lines = Section(section);
    if (!lines) throw HostError(name_ + " has no section [" + section + "]");
    return *lines;
  }

  // The first field of the key's line in lines; nothing when no line has the key.
  static std::optional<WString> Value(const std::vector<InfLine>& lines, const std::string& key) {
    // The first matching line wins. A key that is present without fields gives an empty string,
    // which differs from nothing, the answer for an absent key.
    for (const InfLine& line : lines)
      if (SameName(line.key, key)) return line.fields.empty() ? WString() : line.fields.front();
    return std::nullopt;
  }

  const std::string& Name() const { return name_; }

 private:
  WString path_;
  std::string name_;
};

// The setup functions open only a Windows NT style INF (its signature checked); the class
// says what it installs.
void CheckClass(const InfReader& inf) {
  const auto kind = InfReader::Value(inf.Required("Version"), "Class");
  if (!kind || !SameName(*kind, "Printer")) throw HostError(inf.Name() + " installs no printer (Class in [Version])");
}

struct Model {
  std::string name;
  std::string installSection;
};

// The models each manufacturer offers for this machine: its models section decorated with
// this architecture when it lists decorations.
std::vector<Model> ModelsOf(const InfReader& inf) {
  std::vector<Model> models;
  // The first field names the models section and the others are decorations. On x64 a line with
  // the fields "ZL", "NTx86", "NTamd64" leads to [ZL.NTamd64], one with "ZL" alone to [ZL]. A line
  // whose decorations lack this architecture adds no models.
  for (const InfLine& manufacturer : inf.Required("Manufacturer")) {
    if (manufacturer.fields.empty() || manufacturer.fields.front().empty()) continue;
    std::string section = ToUtf8(manufacturer.fields.front());
    if (manufacturer.fields.size() > 1) {
      const auto decoration = std::find_if(manufacturer.fields.begin() + 1, manufacturer.fields.end(),
                                           [](const WString& field) { return SameName(field, kArchitecture); });
      if (decoration == manufacturer.fields.end()) continue;
      section.append(1, '.').append(ToUtf8(*decoration));
    }
    for (const InfLine& line : inf.Required(section)) {
      // In a models section the key is the model's name and the first field its install section,
      // without which nothing could be installed for it.
      if (line.fields.empty() || line.fields.front().empty())
        throw HostError(inf.Name() + ": model \"" + ToUtf8(line.key) + "\" in [" + section +
                        "] names no install section");
      models.push_back({ToUtf8(line.key), ToUtf8(line.fields.front())});
    }
  }
  return models;
}

// An empty name takes the first model in file order. Otherwise the names passed over are gathered
// on the way, so that the error can list what the INF offers.
Model ChooseModel(const InfReader& inf, const std::string& wanted) {
  const std::vector<Model> models = ModelsOf(inf);
  if (models.empty()) throw HostError(inf.Name() + " offers no model for " + kArchitecture);
  if (wanted.empty()) return models.front();
  std::string offered;
  for (const Model& model : models) {
    if (Lower(model.name) == Lower(wanted)) return model;
    offered += (offered.empty() ? "" : ", ") + model.name;
  }
  throw HostError(inf.Name() + " has no model \"" + wanted + "\" (" + offered + ")");
}

// A copied file is named without a folder, so that it can only come from the folders searched.
bool IsPlainFileName(const std::string& file) {
  // Locate joins the name to a folder with the path operator /, where an absolute path would
  // replace the folder and ".." would climb out of it. The colon covers drive letters.
  return !file.empty() && file != "." && file != ".." && file.find_first_of("/\\:") == std::string::npos;
}

// The files the install section's CopyFiles copy, in order: each names a section of file
// lines, or one file as "@FILE".
std::vector<std::string> CopiedFiles(const InfReader& inf, const std::vector<InfLine>& install,
                                     const std::string& section) {
  std::vector<std::string> files;
  for (const InfLine& line : install) {
    if (!SameName(line.key, "CopyFiles")) continue;
    for (const WString& field : line.fields) {
      const std::string entry = ToUtf8(field);
      if (entry.empty()) continue;
      if (entry.front() == '@') {
        // "@zl.ppd" gives "zl.ppd". A lone "@" gives an empty name, which the plain name check
        // below refuses.
        files.push_back(entry.substr(1));
        continue;
      }
      for (const InfLine& file : inf.Required(entry)) {
        // A line with fields is represented by its first field, a line without any by its key.
        const WString& name = file.fields.empty() ? file.key : file.fields.front();
        if (name.empty()) throw HostError(inf.Name() + ": a line of [" + entry + "] names no file");
        files.push_back(ToUtf8(name));
      }
    }
  }
  // Checked once the list is complete, so that names from "@FILE" entries and from file sections
  // pass the same test.
  if (files.empty()) throw HostError(inf.Name() + ": [" + section + "] copies no file");
  for (const std::string& file : files)
    if (!IsPlainFileName(file))
      throw HostError(inf.Name() + ": the copied file \"" + file + "\" is not named as a plain file name");
  return files;
}

// Every copied file must come from a source disk, as the installation takes it from there.
void CheckSourceDisks(const InfReader& inf, const std::vector<std::string>& files) {
  // The union of the general and the architecture's section, in lower case. Either may be absent,
  // hence Section and not Required; with both absent the first copied file is reported.
  std::set<std::string> listed;
  for (const std::string& section :
       {std::string("SourceDisksFiles"), "SourceDisksFiles." + std::string(kSourceArchitecture)})
    for (const InfLine& line : inf.Section(section).value_or(std::vector<InfLine>{}))
      listed.insert(Lower(ToUtf8(line.key)));
  for (const std::string& file : files)
    if (listed.count(Lower(file)) == 0)
      throw HostError(inf.Name() + ": " + file + " is copied but not listed in [SourceDisksFiles]");
}

// The INF's own folder is searched first, so a file beside the INF wins over one of the same name
// in fileFolders. With the error_code overload a folder that cannot be examined counts as not
// having the file instead of throwing a filesystem error.
fs::path Locate(const std::string& file, const fs::path& infFolder, const std::vector<fs::path>& fileFolders) {
  std::vector<fs::path> folders = {infFolder};
  folders.insert(folders.end(), fileFolders.begin(), fileFolders.end());
  std::string searched;
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / file, error)) return folder / file;
    searched += (searched.empty() ? "" : ", ") + folder.string();
  }
  throw HostError("the driver's file " + file + " is in none of " + searched);
}

}  // namespace

DriverInstall DriverFromInf(const fs::path& infPath, const std::string& wantedModel,
                            const std::vector<fs::path>& fileFolders) {
  const InfReader inf(infPath);
  CheckClass(inf);
  const Model model = ChooseModel(inf, wantedModel);
  const std::vector<InfLine> install = inf.Required(model.installSection);
  const std::vector<std::string> files = CopiedFiles(inf, install, model.installSection);
  CheckSourceDisks(inf, files);

  // An absent key and an empty value both become "", so the checks below treat them alike.
  const auto named = [&](const char* key) { return ToUtf8(InfReader::Value(install, key).value_or(WString())); };
  const std::string dataFile = named("DataFile");
  if (dataFile.empty()) throw HostError(inf.Name() + ": [" + model.installSection + "] names no DataFile");
  const auto isCopied = [&](const std::string& name) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) { return Lower(file) == Lower(name); });
  };
  if (!isCopied(dataFile))
    throw HostError(inf.Name() + ": the data file " + dataFile + " is not among the copied files");
  // Without a DriverFile of its own the model needs the system's PostScript driver.
  const std::string needs = Lower(named("Needs") + "," + named("DataSection"));
  // Needs and DataSection are searched as one lower-case text, so a mention of "pscript" in either
  // is enough.
  if (named("DriverFile").empty() && needs.find("pscript") == std::string::npos)
    throw HostError(inf.Name() + ": [" + model.installSection +
                    "] names neither a DriverFile nor the system's PostScript driver");

  const fs::path folder = infPath.parent_path();
  DriverInstall driver;
  driver.name = FromUtf8(model.name);
  // The data file has a member of its own and is kept out of dependentFiles. The other copied
  // files go there, including those that the loop below also names as driver, configuration or
  // help file.
  for (const std::string& file : files) {
    const WString path = FromUtf8(Locate(file, folder, fileFolders).string());
    if (Lower(file) == Lower(dataFile))
      driver.dataFile = path;
    else
      driver.dependentFiles.push_back(path);
  }
  // Each pair ties an INF key to the member it fills. A copied file gets the full path where it
  // was found; a name that is not copied is passed on as written, since there is no source file to
  // look for. A missing key leaves its member as it was constructed.
  for (auto [key, target] : {std::pair{"DriverFile", &driver.driverFile}, std::pair{"ConfigFile", &driver.configFile},
                             std::pair{"HelpFile", &driver.helpFile}}) {
    const std::string name = named(key);
    if (!name.empty()) *target = FromUtf8(isCopied(name) ? Locate(name, folder, fileFolders).string() : name);
  }
  return driver;
}

}  // namespace zl::host
