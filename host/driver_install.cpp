/*
 * Gives the host an installed printer to open the plug-in on. The InstalledPrinter constructor
 * selects the printer store, then either opens the printer a named store already holds or takes a
 * driver folder, the caller's or the extracted sample, and installs driver, colour profiles and
 * printer from it in that order. DescribeDriver turns the folder into the list of files to
 * install. Temporary folders are held in members, so the files in them last as long as the printer
 * object. The driver description is kept too, because ReinstallWithout installs it again with
 * fewer files.
 */
#include "driver_install.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "common/utf8.h"
#include "embedded_files.h"
#include "host_error.h"
#include "install/installation.h"
#include "interface/com.h"
#include "platform/platform.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace fs = std::filesystem;
namespace {

// storeNote names the printer store, so that a store that cannot be written is named.
void Install(const DriverInstall& driver, const std::string& storeNote) {
  if (!InstallPrinterDriver(driver))
    throw HostError("cannot install driver \"" + ToUtf8(driver.name) + "\"" + storeNote + " (error " +
                    std::to_string(System().LastError()) + ")");
}

// The extension is given with its dot and in lower case; the file's own may have any case. The
// unsigned char parameter matters because std::tolower is undefined for negative values.
bool HasExtension(const fs::path& file, const char* extension) {
  std::string actual = file.extension().string();
  std::transform(actual.begin(), actual.end(), actual.begin(), [](unsigned char c) { return std::tolower(c); });
  return actual == extension;
}

// The colour profiles that come with a driver are installed with it, as its INF has them.
void InstallProfilesOf(const fs::path& folder) {
  // With the error code, a folder that cannot be opened counts as one without profiles; a profile
  // that fails to install still throws.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (HasExtension(entry.path(), ".icc") || HasExtension(entry.path(), ".icm")) InstallProfile(entry.path());
}

// Puts ppd in place of the folder's own PPD, under that PPD's name (decompressed, when it
// came compressed): the plug-in finds the PPD beside the configuration INI of the same base
// name.
void ReplaceDataFile(const fs::path& folder, const fs::path& ppd) {
  // Read in full before the loop opens its target, because opening with trunc empties that file.
  const std::string text = ReadPpdText(ppd);
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Only a plain .ppd is replaced, and only the first one found. The constructor refuses a
    // driver folder together with a PPD, so the folder here is the extracted sample.
    if (!HasExtension(entry.path(), ".ppd")) continue;
    std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw HostError("cannot copy " + ppd.string() + " into the driver at " + entry.path().string());
    return;
  }
  throw HostError("driver folder " + folder.string() + " holds no PPD file to replace");
}

// Takes what lies between the first and the last quote, so quotes inside stay and a carriage
// return behind the closing one is dropped. Without a pair of quotes the value comes back
// unchanged, leading blanks included.
std::string Unquote(std::string value) {
  const auto first = value.find('"');
  const auto last = value.rfind('"');
  if (first != std::string::npos && last > first) return value.substr(first + 1, last - first - 1);
  return value;
}

// The driver's PPD as the system keeps it, plain: a compressed one is decompressed into
// scratch under its name without ".gz".
fs::path PlainDataFile(const fs::path& ppd, const std::string& text, TemporaryFolder& scratch) {
  if (HasExtension(ppd, ".ppd")) return ppd;
  // The returned path lies in scratch, so the caller has to keep scratch for as long as the path
  // is used. The stem of "X.ppd.gz" is "X.ppd", the name the plain copy gets.
  scratch = TemporaryFolder(NewTemporaryFolder("zlhost-ppd-"));
  const fs::path plain = scratch.Path() / ppd.stem();
  std::ofstream out(plain, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw HostError("cannot decompress " + ppd.string() + " into " + plain.string());
  return plain;
}

DriverInstall DescribeDriver(const fs::path& folder, TemporaryFolder& scratch) {
  std::error_code error;
  // A file is told apart from a missing folder to give the more helpful message. The error-code
  // overloads keep these tests from throwing filesystem errors of their own.
  if (fs::exists(folder, error) && !fs::is_directory(folder, error))
    throw HostError(folder.string() +
                    " is a file; --driver names the folder that holds the driver's PPD and its files");
  if (!fs::is_directory(folder, error)) throw HostError("driver folder " + folder.string() + " does not exist");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the choice of PPD the same in every run. Of
  // a.ppd and b.ppd, a.ppd becomes the data file and b.ppd is installed as a dependent file.
  std::sort(files.begin(), files.end());

  DriverInstall driver;  // for the machine's own environment (left empty), which its printers use
  fs::path ppd;
  for (const fs::path& file : files) {
    if (IsPpdFileName(file) && ppd.empty())
      ppd = file;
    else
      driver.dependentFiles.push_back(FromUtf8(file.string()));
  }
  if (ppd.empty()) throw HostError("driver folder " + folder.string() + " holds no PPD file");
  const std::string text = ReadPpdText(ppd);
  const auto model = PpdModelName(text);
  if (!model) throw HostError(ppd.string() + " names no *ModelName or *NickName");
  // The data file is the plain PPD, while the driver's name comes from the text inside it and not
  // from the file name.
  driver.dataFile = FromUtf8(PlainDataFile(ppd, text, scratch).string());
  driver.name = FromUtf8(*model);
  return driver;
}

// Whether a capability file of the folder gives the key a value ("AskZelRES=NAME"), key in
// lower case.
bool CapabilityNames(const fs::path& folder, const std::string& wantedKey) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!HasExtension(entry.path(), ".cap")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      const auto equals = line.find('=');
      if (equals == std::string::npos) continue;
      std::string key = line.substr(0, equals);
      // "AskZelRES =NAME" leaves a blank behind the key, which is cut here. For a key of blanks
      // only, npos + 1 is 0 and the whole text goes.
      key.erase(key.find_last_not_of(" \t") + 1);
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      // The file is read in binary, so a line may end in a carriage return; it counts as blank,
      // and "KEY=" followed by nothing else is no value.
      if (key == wantedKey && line.find_first_not_of(" \t\r", equals + 1) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace

// create_directory answers false for a folder that already exists, so a number already taken leads
// to another draw and the result is a folder this call made. Removing it is up to the caller,
// usually through TemporaryFolder.
fs::path NewTemporaryFolder(const std::string& prefix) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(random() % 1000000000));
    std::error_code error;
    if (fs::create_directory(folder, error)) return folder;
  }
  throw HostError("cannot create a temporary folder in " + fs::temp_directory_path().string());
}

// The folder must exist already. It is returned so that the call can stand where a folder path is
// expected.
fs::path ExtractSampleDriver(const fs::path& folder) {
  for (const EmbeddedFile& file : SampleDriverFiles()) {
    std::ofstream out(folder / file.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) throw HostError("cannot write the sample driver into " + folder.string());
  }
  return folder;
}

// The path is made absolute, so it does not depend on the working directory of whoever opens it.
void InstallProfile(const fs::path& profile) {
  if (!InstallColourProfile(FromUtf8(fs::absolute(profile).string()).c_str()))
    throw HostError("cannot install colour profile " + profile.string() + " (error " +
                    std::to_string(System().LastError()) + ")");
}

// Keeps a name joined to a folder inside that folder: "a/b", "a\b" and ".." are refused.
bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// InstallProfile passes on a path, so the wanted name is given to a temporary copy. That copy is
// removed on return, by which time the installation must be done with it.
void InstallProfileAs(const fs::path& profile, const std::string& name) {
  if (!IsBareFileName(name)) throw HostError("a colour profile is installed under a bare file name, not " + name);
  const TemporaryFolder folder(NewTemporaryFolder("zlhost-profile-"));
  std::error_code error;
  fs::copy_file(profile, folder.Path() / name, error);
  if (error) throw HostError("cannot copy colour profile " + profile.string() + ": " + error.message());
  InstallProfile(folder.Path() / name);
}

// A *ModelName line wins wherever it stands, even behind a *NickName; the first *NickName is only
// kept for the case that none comes. The offsets 11 and 10 are the lengths of the two keywords
// with their colons.
std::optional<std::string> PpdModelName(const std::string& ppdText) {
  std::istringstream in(ppdText);
  std::optional<std::string> nickName;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("*ModelName:", 0) == 0) return Unquote(line.substr(11));
    if (line.rfind("*NickName:", 0) == 0 && !nickName) nickName = Unquote(line.substr(10));
  }
  return nickName;
}

bool IsPpdFileName(const fs::path& file) {
  return HasExtension(file, ".ppd") || (HasExtension(file, ".gz") && HasExtension(file.stem(), ".ppd"));
}

// An empty path, as after a move, owns nothing. Errors are ignored because a destructor must not
// throw.
TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

// The folder held before goes to other and is removed when other is destroyed, for a temporary at
// the end of the statement.
TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder&& other) noexcept {
  std::swap(path_, other.path_);
  return *this;
}

InstalledPrinter::InstalledPrinter(const PrinterSetupRequest& request) : printerName_(FromUtf8(request.printerName)) {
  if (request.driverFolder && request.dataFile) throw HostError("a driver folder and a PPD cannot be combined");
  if (HasPrinterStore()) {
    // Without a named store the printer gets an empty one of its own, which goes away with this
    // object.
    if (!request.store) temporaryStore_ = TemporaryFolder(NewTemporaryFolder("zlstore-"));
    store_ = request.store ? *request.store : temporaryStore_.Path();
    if (!UsePrinterStore(store_.string())) throw HostError("cannot use printer store " + store_.string());
    storeNote_ = " in the printer store " + store_.string();
  }

  // Only a store the caller named keeps its printer as it was. Without one the printer is
  // installed afresh: the system's spooler (Windows has no store of ours) keeps printers
  // between runs, and a printer of the same name may since use another driver.
  const bool keepPrinter = request.store && !request.driverFolder && !request.dataFile && !request.installDriver;
  // Tried even when the printer will be installed afresh. A named store that does not hold the
  // printer yet fails here and also takes the installing branch, with the sample driver.
  handle_ = Spooler().OpenPrinter(printerName_.c_str(), PRINTER_ALL_ACCESS);
  if (handle_ == nullptr || !keepPrinter) {
    if (handle_ != nullptr) Spooler().ClosePrinter(handle_);
    handle_ = nullptr;
    if (!request.driverFolder) temporaryDriver_ = TemporaryFolder(NewTemporaryFolder("zlhost-driver-"));
    const fs::path folder = request.driverFolder ? *request.driverFolder : ExtractSampleDriver(temporaryDriver_.Path());
    if (request.dataFile) ReplaceDataFile(folder, *request.dataFile);
    DriverInstall driver = DescribeDriver(folder, temporaryDataFile_);
    // The support and network libraries join the driver's files only when a capability file in the
    // folder gives their key a value.
    if (request.supportLibrary && CapabilityNames(folder, "askzelres"))
      driver.dependentFiles.push_back(FromUtf8(request.supportLibrary->string()));
    if (request.networkLibrary && CapabilityNames(folder, "netextdll"))
      driver.dependentFiles.push_back(FromUtf8(request.networkLibrary->string()));
    dataFile_ = fs::path(driver.dataFile);
    Install(driver, storeNote_);
    InstallProfilesOf(folder);
    // Set only in this branch, so an empty driver_ tells ReinstallWithout that an existing printer
    // was reused. The local driver is moved from here, which is why the next call takes the name
    // from driver_.
    driver_ = std::move(driver);
    if (!InstallPrinter(printerName_.c_str(), driver_->name.c_str()))
      throw HostError("cannot add printer \"" + request.printerName + "\"" + storeNote_ + " (error " +
                      std::to_string(System().LastError()) + ")");
    // Zero means that the attributes are left as the installation set them.
    if (request.attributes != 0 && !SetPrinterAttributes(printerName_.c_str(), request.attributes))
      throw HostError("cannot set the attributes of printer \"" + request.printerName + "\" (error " +
                      std::to_string(System().LastError()) + ")");
    handle_ = Spooler().OpenPrinter(printerName_.c_str(), PRINTER_ALL_ACCESS);
  }
  if (handle_ == nullptr)
    throw HostError("cannot open printer \"" + request.printerName + "\"" + storeNote_ + " (error " +
                    std::to_string(System().LastError()) + ")");
  driverName_ = Spooler().DriverName(handle_).value_or(WString());
}

// Works on a copy and stores it only after the installation succeeded, so an unknown name or a
// failed install leaves driver_ as it was. A second call removes further files from the already
// shortened list.
void InstalledPrinter::ReinstallWithout(const std::vector<std::string>& fileNames) {
  if (!driver_) throw HostError("the printer store's driver was not installed by this session");
  DriverInstall driver = *driver_;
  for (const std::string& name : fileNames) {
    // The listed files are full paths and the names bare, so only the last component is compared.
    const auto named = std::find_if(driver.dependentFiles.begin(), driver.dependentFiles.end(),
                                    [&](const WString& file) { return fs::path(file).filename() == fs::path(name); });
    if (named == driver.dependentFiles.end()) throw HostError("the driver has no dependent file " + name);
    driver.dependentFiles.erase(named);
  }
  Install(driver, storeNote_);
  driver_ = std::move(driver);
}

InstalledPrinter::~InstalledPrinter() {
  // Nothing is uninstalled here. Members are destroyed after this body, so the handle is closed
  // while a temporary store still exists.
  if (handle_ != nullptr) Spooler().ClosePrinter(handle_);
}

}  // namespace zl::host
