/*
 * Builds the complete installable-option state for a PPD in two passes. The first gives each
 * option that has choices an entry, from the stored state or the PPD's default. The second runs
 * the comma-separated assignments through Apply, which checks keyword and choice against the model
 * before it overwrites an entry. The result starts empty, so stored keywords that the PPD does not
 * list are dropped.
 */
#include "installed_choices.h"

#include <algorithm>

#include "host_error.h"

namespace zl::host {
namespace {

template <typename List, typename Name>
std::string Listed(const List& list, Name name) {
  std::string text;
  for (const auto& entry : list) text += (text.empty() ? "" : ", ") + name(entry);
  return text.empty() ? "none" : text;
}

void Apply(const PpdModel& model, std::string_view assignment, InstalledOptions& options) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    throw HostError("--installed expects KEYWORD=CHOICE, not \"" + std::string(assignment) + "\"");
  const std::string keyword(assignment.substr(0, equals));
  const std::string choice(assignment.substr(equals + 1));
  const PpdFeature* feature = model.FindInstallable(keyword);
  if (feature == nullptr)
    throw HostError("--installed: " + keyword + " is not an installable option of this PPD (it has " +
                    Listed(model.installable, [](const PpdFeature& f) { return f.keyword; }) + ")");
  // IndexOf answers the number of choices when none matches, so that value means "not found" here
  // and in ResolveInstalledOptions.
  if (feature->IndexOf(choice) == feature->choices.size())
    throw HostError("--installed: " + keyword + " has no choice " + choice + " (it has " +
                    Listed(feature->choices, [](const PpdChoice& c) { return c.keyword; }) + ")");
  options.Set(keyword, choice);
}

}  // namespace

InstalledOptions ResolveInstalledOptions(const PpdModel& model, const InstalledOptions& stored,
                                         std::string_view assignments) {
  InstalledOptions options;
  for (const PpdFeature& feature : model.installable) {
    // Without choices there is no default to index below, so such an option gets no entry.
    if (feature.choices.empty()) continue;
    const std::string storedChoice = stored.ChoiceOf(feature.keyword).value_or("");
    const bool valid = feature.IndexOf(storedChoice) < feature.choices.size();
    options.Set(feature.keyword, valid ? storedChoice : feature.choices[feature.defaultIndex].keyword);
  }
  while (!assignments.empty()) {
    // Without a further comma, npos is cut to the length and the rest is one assignment. For
    // "A=1,B=2" comma is 3: "A=1" is applied, four characters go, and "B=2" is left. A later
    // assignment to the same keyword wins; an empty part between two commas reaches Apply and
    // throws.
    const std::size_t comma = std::min(assignments.find(','), assignments.size());
    Apply(model, assignments.substr(0, comma), options);
    assignments.remove_prefix(std::min(comma + 1, assignments.size()));
  }
  return options;
}

}  // namespace zl::host
