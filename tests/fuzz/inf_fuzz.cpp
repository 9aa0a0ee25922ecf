// The host's reading of a driver's setup information (INF) file: the input is the file.
// The Windows build reads its sections through the system's setup functions; here the
// target answers those reads itself from the input's text (sections, keys, comma-separated
// fields, %strings% of [Strings]), so that every answer those functions could give reaches
// the host's checks. A driver the host takes must consist of files inside the folders it
// searched.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/utf8.h"
#include "fuzz_check.h"
#include "fuzz_printer.h"
#include "host_error.h"
#include "inf_driver.h"
#include "install/setup_files.h"
#include "scratch_folder.h"

namespace zl {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A key or field without the quotes around it, as the setup functions give it.
std::string Unquoted(std::string text) {
  text = Trimmed(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

using Sections = std::map<std::string, std::vector<std::pair<std::string, std::vector<std::string>>>>;

Sections Parse(const std::string& text) {
  Sections sections;
  std::string current;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = Trimmed(text.substr(at, end - at));
    at = end + 1;
    if (const std::size_t comment = line.find(';'); comment != std::string::npos)
      line = Trimmed(line.substr(0, comment));
    if (line.empty()) continue;
    if (line.front() == '[') {
      current = Lower(Trimmed(line.substr(1, line.find(']') - 1)));
      sections[current];
      continue;
    }
    std::string key;
    if (const std::size_t equals = line.find('='); equals != std::string::npos) {
      key = Unquoted(line.substr(0, equals));
      line = line.substr(equals + 1);
    }
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      fields.push_back(Unquoted(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    sections[current].push_back({key, fields});
  }
  return sections;
}

std::string Substituted(const std::string& field, const Sections& sections) {
  if (field.size() < 3 || field.front() != '%' || field.back() != '%') return field;
  const auto strings = sections.find("strings");
  if (strings == sections.end()) return field;
  const std::string name = Lower(field.substr(1, field.size() - 2));
  for (const auto& [key, values] : strings->second)
    if (Lower(key) == name && !values.empty()) return values.front();
  return field;
}

}  // namespace

InfReading ReadInfSection(const WCHAR* path, const WCHAR* section, std::vector<InfLine>* lines, UINT* errorLine) {
  std::ifstream in(fs::path(ToUtf8(path)), std::ios::binary);
  const Sections sections = Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  *errorLine = 0;
  const auto found = sections.find(Lower(ToUtf8(section)));
  if (found == sections.end()) return InfReading::kNoSection;
  for (const auto& [key, fields] : found->second) {
    InfLine line{FromUtf8(key), {}};
    for (const std::string& field : fields) line.fields.push_back(FromUtf8(Substituted(field, sections)));
    lines->push_back(std::move(line));
  }
  return InfReading::kRead;
}

}  // namespace zl

namespace {

namespace fs = std::filesystem;

// The INF's folder and a folder of built files, each with a few of the sample's files.
struct Folders {
  Folders() : inf(zl::fuzz::ScratchFolder() / "inf"), built(zl::fuzz::ScratchFolder() / "built") {
    fs::create_directories(inf);
    fs::create_directories(built);
    for (const char* name : {"ZLSAMPLE.PPD", "ZLSAMPLE.INI", "ZLSAMPLE.CAP", "ZLCCM.INI"})
      zl::fuzz::WriteBytes(inf / name, "x");
    for (const char* name : {"zlui.dll", "zlsupport.dll", "zlnetext.dll"}) zl::fuzz::WriteBytes(built / name, "x");
  }
  fs::path inf, built;
};

bool Inside(const fs::path& file, const fs::path& folder) {
  const fs::path relative = fs::weakly_canonical(file).lexically_relative(fs::weakly_canonical(folder));
  return !relative.empty() && *relative.begin() != ".." && relative.is_relative() && relative.parent_path().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  static const Folders folders;
  const fs::path inf = folders.inf / "fuzz.inf";
  fuzz::WriteBytes(inf, std::string(reinterpret_cast<const char*>(data), size));
  DriverInstall driver;
  try {
    driver = host::DriverFromInf(inf, "", {folders.built});
  } catch (const host::HostError&) {
    return 0;
  }
  std::vector<WString> files = driver.dependentFiles;
  files.push_back(driver.dataFile);
  for (const WString& file : files)
    fuzz::Require(Inside(ToUtf8(file), folders.inf) || Inside(ToUtf8(file), folders.built),
                  "every file of the driver lies in a folder the host searched");
  return 0;
}
