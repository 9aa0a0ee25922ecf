// The PPD model's text form: what the Linux build writes is what the Windows build reads
// back, byte for byte in every keyword and name, and a damaged file is refused by line.
#include <gtest/gtest.h>

#include <filesystem>

#include "host_error.h"
#include "ppd/ppd_model_text.h"
#include "ppd/ppd_reader.h"

namespace zl::host {
namespace {

const std::filesystem::path kFixtures = ZL_PPD_FIXTURES;

// ASSERT needs a function that returns void and leaves only this helper, so the caller carries on
// with its other checks. The sizes are asserted first because the loops index both lists with the
// expected list's length.
void ExpectSameFeatures(const std::vector<PpdFeature>& actual, const std::vector<PpdFeature>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].keyword);
    EXPECT_EQ(actual[i].keyword, expected[i].keyword);
    EXPECT_EQ(actual[i].displayName, expected[i].displayName);
    EXPECT_EQ(actual[i].uiType, expected[i].uiType);
    EXPECT_EQ(actual[i].defaultIndex, expected[i].defaultIndex);
    ASSERT_EQ(actual[i].choices.size(), expected[i].choices.size());
    for (std::size_t c = 0; c < expected[i].choices.size(); ++c) {
      EXPECT_EQ(actual[i].choices[c].keyword, expected[i].choices[c].keyword);
      EXPECT_EQ(actual[i].choices[c].displayName, expected[i].choices[c].displayName);
    }
  }
}

// The fields are compared one by one. A field added to PpdModel has to be added here too, or the
// text form could lose it unnoticed.
void ExpectSameModel(const PpdModel& actual, const PpdModel& expected) {
  EXPECT_EQ(actual.colourDevice, expected.colourDevice);
  EXPECT_EQ(actual.defaultResolution, expected.defaultResolution);
  ExpectSameFeatures(actual.features, expected.features);
  ExpectSameFeatures(actual.installable, expected.installable);
}

TEST(PpdModelText, PpdsReadBackAsTheReaderGaveThem) {
  for (const std::filesystem::path& file :
       {std::filesystem::path(ZL_SAMPLE_DIR) / "ZLSAMPLE.PPD", kFixtures / "latin1_mono.ppd",
        kFixtures / "mislabelled_utf8.ppd", kFixtures / "mono_colour_controlled.ppd",
        kFixtures / "no_zl_keywords.ppd"}) {
    SCOPED_TRACE(file.string());
    // The reader's model is the expected side, so these checks cover the trip through text and not
    // whether the PPD was read correctly.
    const PpdModel model = ReadPpd(file);
    ExpectSameModel(ParsePpdModelText(PpdModelText(model), "model"), model);
  }
}

TEST(PpdModelText, OddKeywordsAndNamesSurviveTheTrip) {
  PpdModel model;
  model.colourDevice = true;
  model.defaultResolution = "600 dpi\\x";
  PpdFeature feature;
  // A blank or tab inside a keyword would end its field unless it is escaped. The backslash
  // followed by x41 must be escaped as well, or it would read back as the letter A.
  feature.keyword = "Key word\twith\\x41";
  // The display name ends its record, so its double and trailing blanks have to survive while its
  // line break must not start a new record. The printer sign takes two UTF-16 units and four UTF-8
  // bytes.
  feature.displayName = u"Line\nbreak, back\\slash, \u00e9t\u00e9 \U0001F5A8 and  two spaces ";
  feature.uiType = PpdUiType::PickMany;
  // The first choice has an empty name, which must not be taken for a missing field; the second
  // has a keyword made of control bytes.
  feature.choices = {{"A B", u""}, {"\x7f\x01", u"\\x41"}};
  feature.defaultIndex = 1;
  model.features.push_back(feature);
  // A feature without choices keeps default index 0, although no choice has that index. The check
  // on defaults has to let this one through.
  model.installable.push_back({"Empty", u"No choices", PpdUiType::Boolean, {}, 0});

  ExpectSameModel(ParsePpdModelText(PpdModelText(model), "model"), model);
}

TEST(PpdModelText, DamagedModelsAreRefusedNamingTheLine) {
  const std::string header = "zl-ppd-model 1\ncolour-device no\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each error is matched as part of the message. A default index can only be judged once the
  // feature's choices are complete, at the next feature or at the end of the text, so those errors
  // name the feature instead of a line. 99999999999 is made of digits only but is too large for
  // the index.
  const Case cases[] = {
      {"", "m is empty"},
      {"*PPD-Adobe: \"4.3\"\n", "m line 1: not a PPD model"},
      {"zl-ppd-model 2\n", "m line 1: not a PPD model"},
      {"zl-ppd-model 1\n", "m: no colour-device line"},
      {header + "feature Duplex pick-one 0 Duplex", "m: the last line has no line end"},
      {header + "choice None Off\n", "m line 3: a choice before any feature"},
      {header + "feature Duplex pick-two 0 Duplex\n", "m line 3: unknown interface type \"pick-two\""},
      {header + "feature Duplex pick-one -1 Duplex\n", "m line 3: default index \"-1\" is no number"},
      {header + "feature Duplex pick-one 99999999999 Duplex\n", "is no number"},
      {header + "feature Duplex\n", "m line 3: missing interface type"},
      {header + "feature Duplex pick-one 2 Duplex\nchoice None Off\nchoice On On\n",
       "m: feature Duplex has no choice 2 for its default"},
      {header + "feature Duplex pick-one 1 Duplex\nchoice None Off\nfeature Next pick-one 0 N\n",
       "m: feature Duplex has no choice 1 for its default"},
      {header + "feature Du\\xZZ pick-one 0 D\n", "m line 3: a backslash must start \\xHH"},
      {header + "feature Du\\x4 pick-one 0 D\n", "m line 3: a backslash must start \\xHH"},
      {header + "feature Duplex pick-one 0 \xff\n", "m line 3: the name is not UTF-8"},
      {header + "colour-device maybe\n", "m line 3: colour-device must be yes or no"},
      {header + "colour-device yes extra\n", "m line 3: unexpected \"extra\" at the end"},
      {header + "paper A4\n", "m line 3: unknown record \"paper\""},
      {header + "\n", "m line 3: missing record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParsePpdModelText(c.text, "m");
      // This is reached only when the parser accepted the text. An exception other than HostError
      // is not caught here and fails the test through the framework.
      ADD_FAILURE() << "accepted";
    } catch (const HostError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

TEST(PpdModelText, TheFileNameFollowsTheBytesAlone) {
  // The literal pins the naming scheme itself. The comparisons below would still hold if the
  // scheme changed, but models already stored under the old names would no longer be found.
  EXPECT_EQ(PpdModelFileName(""), "cbf29ce484222325.zlppd");
  EXPECT_EQ(PpdModelFileName("*PPD-Adobe"), PpdModelFileName(std::string("*PPD-Adobe")));
  // A carriage return counts like other bytes, so the same PPD with converted line ends gets
  // another file name.
  EXPECT_NE(PpdModelFileName("*PPD-Adobe: \"4.3\"\n"), PpdModelFileName("*PPD-Adobe: \"4.3\"\r\n"));
  // The length is passed explicitly because a plain literal would stop at the NUL. The two texts
  // differ only after it, so the name has to cover bytes beyond a NUL.
  EXPECT_NE(PpdModelFileName(std::string("a\0b", 3)), PpdModelFileName(std::string("a\0c", 3)));
}

}  // namespace
}  // namespace zl::host
