// The private-profile cases of profile_cases.h against the platform's own functions: the
// POSIX stand-in in the native tests, the system's functions in the Windows tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "profile_cases.h"
#include "test_text.h"

namespace zl::testing {
namespace {

namespace fs = std::filesystem;

class ProfileDifferential : public ::testing::TestWithParam<ProfileCase> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zl-profile-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

TEST_P(ProfileDifferential, AnswersAsTheSystemDoes) {
  const ProfileCase& profileCase = GetParam();
  const fs::path path = folder_ / "case.ini";
  if (!profileCase.file.empty()) std::ofstream(path, std::ios::binary) << profileCase.file;
  const WString file = path.u16string();
  for (const ProfileStep& step : profileCase.steps) EXPECT_EQ(step.answer(file.c_str()), step.expected) << step.call;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileDifferential, ::testing::ValuesIn(ProfileCases()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zl::testing
