// The colour port on Little CMS: the colour directory of the printer store, enumeration by
// class with the two-call size protocol, opening by bare name and by path, reading a tag,
// and malformed profiles refused cleanly, never leaving a broken data file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "colour/crd_file.h"
#include "install/installation.h"
#include "interface/com.h"
#include "platform/platform.h"
#include "test_printer.h"

namespace zl {
namespace {

namespace fs = std::filesystem;
using testing::TestStore;
using testing::U8;
using testing::W;

const fs::path kSrgb = "/usr/share/color/icc/sRGB.icc";
const fs::path kCmyk = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
const fs::path kGray = "/usr/share/color/icc/ghostscript/sgray.icc";
// HoldsTheSystemsSrgbProfileFromTheStart can tell a restored profile from a kept one only while
// this file's bytes differ from those of kSrgb.
const fs::path kSystemSrgb = "/usr/share/color/icc/ghostscript/srgb.icc";

// A file that cannot be opened reads as an empty string, so two missing files would compare equal.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are on file before the
// next call opens it. Earlier contents are replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Each test gets its own fixture object, and store_ is built before SetUp runs, so the directory
// asked for there belongs to that store. The copies have no overwrite option and would throw if a
// file of the same name were already present.
class ColourDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    WCHAR buffer[260];
    DWORD size = sizeof buffer;
    ASSERT_TRUE(Colour().ColorDirectory(buffer, &size));
    directory_ = U8(buffer);
    fs::create_directories(directory_);
    fs::copy_file(kSrgb, directory_ / "sRGB.icc");
    fs::copy_file(kCmyk, directory_ / "printer.icc");
    fs::copy_file(kGray, directory_ / "gray.icm");
    WriteBytes(directory_ / "notes.txt", "not a profile");
  }

  // Asks for the size with no buffer, which must fail with ERROR_INSUFFICIENT_BUFFER even when
  // nothing matches, then fetches the names into a buffer of exactly that many bytes.
  std::vector<std::string> Enumerate(DWORD profileClass) {
    DWORD size = 0, count = 0;
    EXPECT_FALSE(Colour().EnumProfiles(profileClass, nullptr, &size, &count));
    EXPECT_EQ(System().LastError(), ERROR_INSUFFICIENT_BUFFER);
    std::vector<BYTE> buffer(size);
    EXPECT_TRUE(Colour().EnumProfiles(profileClass, buffer.data(), &size, &count));
    std::vector<std::string> names;
    // The names lie end to end, each with its terminator, and an empty name ends the list: after
    // "ab" the pointer moves on 3 units. An empty list still needs that last terminator, or this
    // would read past the buffer.
    for (const auto* name = reinterpret_cast<const WCHAR*>(buffer.data()); *name != 0;
         name += std::char_traits<WCHAR>::length(name) + 1)
      names.push_back(U8(name));
    EXPECT_EQ(count, names.size());
    return names;
  }

  TestStore store_;
  fs::path directory_;
};

TEST_F(ColourDirectory, LiesInThePrinterStoreAndAnswersTheSizeItNeeds) {
  EXPECT_EQ(directory_, store_.Root() / "store" / "drivers" / "color");
  DWORD size = 4;
  WCHAR tooSmall[2];
  EXPECT_FALSE(Colour().ColorDirectory(tooSmall, &size));
  EXPECT_EQ(System().LastError(), ERROR_INSUFFICIENT_BUFFER);
  // The size is in bytes and includes the terminator: a path of 30 characters needs 62. Counting
  // the characters of the UTF-8 string this way holds for an ASCII path.
  EXPECT_EQ(size, (directory_.string().size() + 1) * sizeof(WCHAR));
}

TEST_F(ColourDirectory, EnumeratesProfilesByTheClassInTheirHeaders) {
  // Class 0 filters nothing, yet notes.txt stays out. The order is by character code, which puts
  // the space of "sRGB Color" before the dot of "sRGB.icc".
  EXPECT_EQ(Enumerate(0),
            (std::vector<std::string>{"gray.icm", "printer.icc", "sRGB Color Space Profile.icm", "sRGB.icc"}));
  EXPECT_EQ(Enumerate(kClassPrinter), (std::vector<std::string>{"printer.icc"}));
  EXPECT_EQ(Enumerate(kClassMonitor),
            (std::vector<std::string>{"gray.icm", "sRGB Color Space Profile.icm", "sRGB.icc"}));
  EXPECT_EQ(Enumerate(kClassScanner), std::vector<std::string>{});
}

// A store starts with the system's sRGB profile, as Windows' colour directory does, and
// gets it back when it is used again without it; a profile of that name is kept.
TEST_F(ColourDirectory, HoldsTheSystemsSrgbProfileFromTheStart) {
  const fs::path system = directory_ / "sRGB Color Space Profile.icm";
  EXPECT_EQ(ReadBytes(system), ReadBytes(kSystemSrgb));
  fs::remove(system);
  // Choosing the same store again is what triggers the refill; removing the file alone does not
  // bring it back.
  ASSERT_TRUE(UsePrinterStore((store_.Root() / "store").string()));
  EXPECT_EQ(ReadBytes(system), ReadBytes(kSystemSrgb));
  fs::copy_file(kSrgb, system, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(UsePrinterStore((store_.Root() / "store").string()));
  EXPECT_EQ(ReadBytes(system), ReadBytes(kSrgb));
}

TEST_F(ColourDirectory, InstallsWholeProfilesOnly) {
  const fs::path source = store_.Root() / "source";
  fs::create_directories(source);
  const std::string cmyk = ReadBytes(kCmyk);
  WriteBytes(source / "new.icc", cmyk);
  // Half of a real profile keeps a valid header, so a check of the signature alone would accept
  // it.
  WriteBytes(source / "cut.icc", cmyk.substr(0, cmyk.size() / 2));
  WriteBytes(source / "notes.icc", "not a profile");
  struct Case {
    std::string file;
    bool installed;
    DWORD error;
  };
  for (const Case& c : std::vector<Case>{{"new.icc", true, 0},
                                         {"cut.icc", false, ERROR_INVALID_PROFILE},
                                         {"notes.icc", false, ERROR_INVALID_PROFILE},
                                         {"missing.icc", false, ERROR_FILE_NOT_FOUND}}) {
    EXPECT_EQ(InstallColourProfile(W((source / c.file).string()).c_str()), c.installed) << c.file;
    // The last error is compared only after a failure; the 0 in the successful case is a filler.
    if (!c.installed) {
      EXPECT_EQ(System().LastError(), c.error) << c.file;
    }
    EXPECT_EQ(fs::exists(directory_ / c.file), c.installed) << c.file;
  }
  EXPECT_EQ(ReadBytes(directory_ / "new.icc"), cmyk);
  EXPECT_EQ(Enumerate(kClassPrinter), (std::vector<std::string>{"new.icc", "printer.icc"}));
}

TEST_F(ColourDirectory, OpensABareNameThereAndReadsItsDescription) {
  HPROFILE profile = Colour().OpenProfile(u"sRGB.icc");
  ASSERT_NE(profile, nullptr);
  DWORD size = 0;
  // Unlike EnumProfiles, a size query with a null buffer succeeds here. The second call takes the
  // size as input and must leave it equal to the bytes read.
  ASSERT_TRUE(Colour().ReadElement(profile, kTagProfileDescription, 0, &size, nullptr));
  std::string element(size, '\0');
  ASSERT_TRUE(Colour().ReadElement(profile, kTagProfileDescription, 0, &size, element.data()));
  EXPECT_EQ(size, element.size());
  // An element starts with its four-character type: version 2 profiles store the description as
  // "desc", version 4 ones as "mluc".
  EXPECT_TRUE(element.starts_with("desc") || element.starts_with("mluc")) << element.substr(0, 4);
  EXPECT_FALSE(Colour().ReadElement(profile, 0x41424344, 0, &size, nullptr));
  EXPECT_EQ(System().LastError(), ERROR_TAG_NOT_FOUND);
  EXPECT_TRUE(Colour().CloseProfile(profile));
  EXPECT_EQ(Colour().OpenProfile(u"absent.icc"), nullptr);
  EXPECT_FALSE(Colour().CloseProfile(nullptr));
}

// ---- Malformed profiles ------------------------------------------------------------------------

struct Malformation {
  const char* description;
  // Takes the profile by value, so each entry damages its own copy.
  std::string (*make)(std::string profile);
};

// ICC profiles store numbers with the high byte first: 64 is written as 00 00 00 40. The four
// bytes must already exist, as the string is not grown.
void PutBigEndian(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

const Malformation kMalformations[] = {
    {"empty file", [](std::string) { return std::string(); }},
    {"header only", [](std::string p) { return p.substr(0, 128); }},
    {"truncated in the tags", [](std::string p) { return p.substr(0, p.size() / 2); }},
    {"wrong signature",
     [](std::string p) {
       // Offset 36 of the header holds the signature that marks a file as an ICC profile.
       p.replace(36, 4, "xxxx");
       return p;
     }},
    {"tag outside the file",
     [](std::string p) {
       // The tag table follows the 128-byte header: a count at 128, then entries of 12 bytes from
       // 132 with the signature, offset and size. The first tag now starts 8 bytes before the end
       // and claims 64, so it runs 56 bytes past the file.
       PutBigEndian(p, 132 + 4, static_cast<std::uint32_t>(p.size()) - 8);
       PutBigEndian(p, 132 + 8, 64);
       return p;
     }},
    {"huge tag count",
     [](std::string p) {
       // At 12 bytes an entry this count asks for a table of 3221225472 bytes, far more than the
       // file holds.
       PutBigEndian(p, 128, 0x10000000);
       return p;
     }},
};

TEST(MalformedProfile, FailsCleanlyAndLeavesTheLastGoodFile) {
  TestStore store;
  const fs::path data = store.Scratch() / "data.dat";
  const HANDLE heap = Heap().Create();
  for (const Malformation& malformation : kMalformations) {
    SCOPED_TRACE(malformation.description);
    const fs::path bad = store.Scratch() / "bad.icc";
    WriteBytes(bad, malformation.make(ReadBytes(kSrgb)));
    // Written anew in each round, because the last WriteCrdFile of the round before replaced it
    // with a real data file.
    WriteBytes(data, "last good");

    EXPECT_EQ(Colour().OpenProfile(W(bad.string()).c_str()), nullptr);
    EXPECT_EQ(System().LastError(), ERROR_INVALID_PROFILE);
    // With the broken profile as the only one there is nothing to write, and the check after this
    // shows that the existing file was not even truncated.
    EXPECT_EQ(WriteCrdFile(W(data.string()).c_str(), heap, W(bad.string()).c_str(), nullptr, 0), kCrdNoProfile);
    EXPECT_EQ(ReadBytes(data), "last good");
    // A good output profile beside it still gives a file: its rendering dictionary alone.
    EXPECT_EQ(WriteCrdFile(W(data.string()).c_str(), heap, W(bad.string()).c_str(), W(kCmyk.string()).c_str(), 0),
              kCrdWritten);
    EXPECT_TRUE(ReadBytes(data).starts_with("countdictstack currentglobal [ null\r\n/ZL@TmpCRD"));
  }
  Heap().Destroy(heap);
}

}  // namespace
}  // namespace zl
