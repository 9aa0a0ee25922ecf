/*
 * Finds features and choices by exact, case-sensitive keyword, searching from the front, so the
 * first of several equal keywords wins.
 */
#include "ppd/ppd_model.h"

#include <algorithm>

namespace zl::host {
namespace {

const PpdFeature* Find(const std::vector<PpdFeature>& features, std::string_view keyword) {
  const auto found = std::find_if(features.begin(), features.end(),
                                  [&](const PpdFeature& feature) { return feature.keyword == keyword; });
  // The pointer refers to the element inside the model's vector, so it is invalid once that vector
  // grows or the model goes.
  return found == features.end() ? nullptr : &*found;
}

}  // namespace

std::size_t PpdFeature::IndexOf(std::string_view choiceKeyword) const {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const PpdChoice& choice) { return choice.keyword == choiceKeyword; });
  // A failed search ends at choices.end(), so three choices without a match give 3.
  return static_cast<std::size_t>(found - choices.begin());
}

const PpdFeature* PpdModel::FindFeature(std::string_view keyword) const { return Find(features, keyword); }

const PpdFeature* PpdModel::FindInstallable(std::string_view keyword) const { return Find(installable, keyword); }

}  // namespace zl::host
