// The PPD model text that a build without a PPD reader reads: the input is the text. A
// text the reader takes must write back to a text that reads as the same model; anything
// else must be refused with the host's error, never a crash.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "host_error.h"
#include "ppd/ppd_model_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl::host;
  using zl::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PpdModel model;
  try {
    model = ParsePpdModelText(text, "fuzz.zlppd");
  } catch (const HostError&) {
    return 0;
  }
  const std::string written = PpdModelText(model);
  PpdModel again;
  try {
    again = ParsePpdModelText(written, "written.zlppd");
  } catch (const HostError& error) {
    Require(false, "a model read is written as a text that reads again");
  }
  Require(PpdModelText(again) == written, "the written text reads as the same model");
  for (const auto* features : {&again.features, &again.installable})
    for (const PpdFeature& feature : *features)
      Require(feature.choices.empty() || feature.defaultIndex < feature.choices.size(), "a default names a choice");
  return 0;
}
