// Reading PPD files: the model libcups' reader gives, texts in any declared encoding, and
// one clear line for a file that is no PPD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host_error.h"
#include "ppd/ppd_reader.h"
#include "ppd/ppd_text.h"

namespace zl::host {
namespace {

const std::filesystem::path kFixtures = ZL_PPD_FIXTURES;
const std::filesystem::path kSample = std::filesystem::path(ZL_SAMPLE_DIR) / "ZLSAMPLE.PPD";

// Returns the message of the HostError, or a text that matches no expected message, so a file read
// without complaint shows up as a plain mismatch.
std::string ErrorOf(const std::filesystem::path& file) {
  try {
    ReadPpd(file);
  } catch (const HostError& error) {
    return error.what();
  }
  return "(read without error)";
}

TEST(PpdReader, SampleGivesFeaturesDefaultsAndTheInstallableOptionsApart) {
  const PpdModel model = ReadPpd(kSample);
  EXPECT_TRUE(model.colourDevice);
  EXPECT_EQ(model.defaultResolution, "600dpi");

  const PpdFeature* bin = model.FindFeature("OutputBin");
  ASSERT_NE(bin, nullptr);
  EXPECT_EQ(bin->displayName, u"Output Bin");
  ASSERT_EQ(bin->choices.size(), 4u);
  EXPECT_EQ(bin->choices[1].keyword, "FaceUp");
  EXPECT_EQ(bin->choices[1].displayName, u"Face-Up Tray");

  const PpdFeature* memory = model.FindInstallable("InstalledMemory");
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->defaultIndex, 1u);  // 128Meg
  // Installable options are kept in a list of their own, and the same keyword must not turn up
  // among the ordinary features as well.
  EXPECT_EQ(model.FindFeature("InstalledMemory"), nullptr);
  ASSERT_NE(model.FindInstallable("ZLHDD"), nullptr);
  EXPECT_EQ(model.FindInstallable("ZLHDD")->uiType, PpdUiType::Boolean);

  ASSERT_NE(model.PaperSizes(), nullptr);
  // The choices keep the order of the PPD, so position 4 stands for one particular paper;
  // reordering the sample's papers would break this check.
  EXPECT_EQ(model.PaperSizes()->choices[4].displayName, u"B5 (JIS)");
}

TEST(PpdReader, TextsOfEveryEncodingArriveAsUtf16) {
  const PpdModel latin1 = ReadPpd(kFixtures / "latin1_mono.ppd");
  ASSERT_NE(latin1.FindFeature("OutputBin"), nullptr);
  // In ISO-8859-1 the accented letter is a single byte, and it has to arrive as the one UTF-16
  // unit U+00E9.
  EXPECT_EQ(latin1.FindFeature("OutputBin")->displayName, u"R\u00e9ceptacle");
  EXPECT_EQ(latin1.FindFeature("OutputBin")->choices[0].displayName, u"Bac inf\u00e9rieur");
  EXPECT_FALSE(latin1.colourDevice);

  // Declared UTF-8, written in ISO-8859-1: the name is still readable.
  const PpdModel mislabelled = ReadPpd(kFixtures / "mislabelled_utf8.ppd");
  // The bytes are not valid UTF-8 in spite of the declaration, so the text falls back to
  // ISO-8859-1, as the PpdText cases below show in small.
  ASSERT_NE(mislabelled.FindFeature("ZLStaple"), nullptr);
  EXPECT_EQ(mislabelled.FindFeature("ZLStaple")->choices[1].displayName, u"Agrafe \u00e0 gauche");
}

TEST(PpdReader, DefaultThatNamesNoChoiceFallsToTheFirst) {
  const PpdModel model = ReadPpd(kFixtures / "no_zl_keywords.ppd");
  ASSERT_NE(model.FindFeature("InputSlot"), nullptr);
  EXPECT_EQ(model.FindFeature("InputSlot")->defaultIndex, 0u);  // *DefaultInputSlot: Unknown
  // A default that does name a choice is still honoured. Index 1 here shows that the 0 above comes
  // from the fallback and is not given to every feature.
  EXPECT_EQ(model.FindFeature("Duplex")->defaultIndex, 1u);
  EXPECT_EQ(model.FindFeature("PageSize")->choices[2].displayName, u"Executive");  // no translation
}

TEST(PpdReader, FileThatIsNoPpdIsOneLineNamingFileFaultAndLine) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "zl-empty-test.ppd";
  // Opening the stream creates the file and closing it at once leaves it with no bytes, so the
  // reader can open it but finds no header.
  std::ofstream(empty).close();
  // A file that can be read but is wrong gets the fault and a line, which is 0 when not even the
  // header was found. A missing file and a directory cannot be read at all, so their message has
  // no line.
  const struct {
    std::filesystem::path file;
    std::string expected;
  } cases[] = {
      {kFixtures / "malformed.ppd", (kFixtures / "malformed.ppd").string() +
                                        " is not a valid PPD file: OpenGroup without a CloseGroup first on line 5"},
      {empty, empty.string() + " is not a valid PPD file: Missing PPD-Adobe-4.x header on line 0"},
      {kFixtures / "missing.ppd", "cannot read PPD file " + (kFixtures / "missing.ppd").string()},
      {kFixtures, "cannot read PPD file " + kFixtures.string()},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf(c.file);
    // The whole message is compared, including the fault's wording, which comes from libcups; a
    // change of that wording would show up here.
    EXPECT_EQ(message, c.expected);
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  std::filesystem::remove(empty);
}

TEST(PpdText, DecodesUtf8AndFallsBackToLatin1) {
  // Text that fills its capacity may have been cut, so an incomplete last character is dropped: 79
  // letters and one lead byte make 80 bytes at capacity 80, and 79 letters remain. "Qualit" with
  // the same lead byte is only 7 bytes, so nothing was cut and the byte is read as ISO-8859-1. In
  // the five-byte case the first three bytes give one character and the last two are dropped.
  const std::string full(79, 'a');
  const struct {
    std::string text;
    std::size_t capacity;
    std::u16string expected;
  } cases[] = {
      {"Qualit\xc3\xa9", 80, u"Qualit\u00e9"},
      {"Qualit\xe9", 80, u"Qualit\u00e9"},            // ISO-8859-1 bytes
      {full + "\xc3", 80, std::u16string(79, u'a')},  // é cut in two by the limit
      {"Qualit\xc3", 80, u"Qualit\u00c3"},            // short of the limit: not cut
      {"\xe6\x97\xa5\xe6\x9c", 5, u"\u65e5"},         // a three-byte character cut
      {"", 80, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(PpdText(c.text, c.capacity), c.expected) << c.text;
}

}  // namespace
}  // namespace zl::host
