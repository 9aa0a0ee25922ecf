// What the Job PIN dialog's and the Job Options page's edits keep of typed or pasted text,
// and when a stored job name and PIN are good enough for a held job.
#include <gtest/gtest.h>

#include <cstring>

#include "filter_cases.h"
#include "jobopt/job_values.h"

namespace zl {
namespace {

using testing::ExpectFiltered;
using testing::U8;

TEST(JobValues, JobNamesKeepPrintableAsciiWithoutTheDoubleQuote) {
  ExpectFiltered(FilterJobName, {
                                    {"Q4 report", "Q4 report", 0},
                                    {"say \"hi\"", "say hi", 2},
                                    {"tab\there\r\n", "tabhere", 3},
                                    {"\xe8\xa1\xa8"
                                     "A",
                                     "A", 1},  // a Chinese character
                                    {"~!@#$%^&*()-_=+[]{};:',.<>/?\\|`", "~!@#$%^&*()-_=+[]{};:',.<>/?\\|`", 0},
                                    {"\x7F", "", 1},
                                    {"", "", 0},
                                });
}

TEST(JobValues, DigitsKeepOnlyDigits) {
  ExpectFiltered(FilterDigits,
                 {{"1a2", "12", 1}, {"0042", "0042", 0}, {"-5", "5", 1}, {"\xef\xbc\x91", "", 1}, {"", "", 0}});
}

TEST(JobValues, PinsAreExactlyFourDigitsAndNamesOneToSixteenKeptCharacters) {
  EXPECT_TRUE(IsValidPin(u"0000"));
  for (const char16_t* pin : {u"", u"123", u"12345", u"12a4", u"12 4"}) EXPECT_FALSE(IsValidPin(pin)) << U8(pin);
  EXPECT_TRUE(IsValidJobName(u"a"));
  EXPECT_TRUE(IsValidJobName(u"sixteen chars ok"));
  for (const char16_t* name : {u"", u"seventeen chars!!", u"a\"b", u"a\x01"})
    EXPECT_FALSE(IsValidJobName(name)) << U8(name);
}

// A stored record may come from anywhere: its fields are read within their size, and a
// held job needs a valid PIN and either a valid job name or the request for one per job.
TEST(JobValues, AHeldJobNeedsAValidPinAndANameOrTheRequest) {
  struct Case {
    const char16_t* name;
    const char16_t* pin;
    DWORD request;
    bool ready;
  };
  const Case cases[] = {
      {u"report", u"1234", 0, true}, {u"", u"1234", 1, true},      {u"", u"1234", 0, false},
      {u"report", u"", 0, false},    {u"report", u"12", 1, false}, {u"report", u"12ab", 0, false},
      {u"a\"b", u"1234", 0, false},
  };
  for (const Case& c : cases) {
    PrivateDevmode record{};
    std::memcpy(record.jobName, c.name, std::char_traits<char16_t>::length(c.name) * 2);
    std::memcpy(record.jobPin, c.pin, std::char_traits<char16_t>::length(c.pin) * 2);
    record.requestJobName = c.request;
    EXPECT_EQ(HeldJobReady(record), c.ready) << U8(c.name) << " " << U8(c.pin) << " " << c.request;
  }
  PrivateDevmode unterminated{};
  std::fill(std::begin(unterminated.jobName), std::end(unterminated.jobName), u'n');
  std::fill(std::begin(unterminated.jobPin), std::end(unterminated.jobPin), u'7');
  EXPECT_EQ(StoredText(unterminated.jobName).size(), 16u);
  EXPECT_EQ(StoredText(unterminated.jobPin), u"7777");
  EXPECT_TRUE(HeldJobReady(unterminated));
}

}  // namespace
}  // namespace zl
