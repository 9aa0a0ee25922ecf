/*
 * Reads a PPD through libcups, either into a PpdModel or as plain text. For the model, libcups
 * parses the file and marks the default choices, then each group is walked with its subgroups and
 * every option converted into a feature. The values are copied into the model, so it stays valid
 * after the libcups structure is closed.
 */
#include "ppd/ppd_reader.h"

#include <cups/file.h>
#include <cups/ppd.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "host_error.h"
#include "ppd/ppd_text.h"

namespace zl::host {
namespace {

struct PpdCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdFile = std::unique_ptr<ppd_file_t, PpdCloser>;

// As a string_view it makes the comparison with a group's name one of characters, not of pointers.
constexpr std::string_view kInstallableGroup = "InstallableOptions";

// A translation text from one of the reader's fixed buffers; the keyword stands in for a
// missing one, as the driver shows it.
template <std::size_t Capacity>
WString DisplayName(const char (&text)[Capacity], const char* keyword) {
  // strnlen stays within the buffer even when no terminator is there. Capacity - 1 is the longest
  // text that fits beside one, so in an 80-byte buffer a text of 79 bytes is treated as possibly
  // cut. The keyword gets its size plus one and is never taken for cut.
  const std::string_view value(text, strnlen(text, Capacity));
  return value.empty() ? PpdText(keyword, std::string_view(keyword).size() + 1) : PpdText(value, Capacity - 1);
}

PpdUiType UiTypeOf(ppd_ui_t ui) {
  switch (ui) {
    case PPD_UI_BOOLEAN: return PpdUiType::Boolean;
    case PPD_UI_PICKMANY: return PpdUiType::PickMany;
    case PPD_UI_PICKONE: break;
  }
  return PpdUiType::PickOne;
}

PpdFeature Convert(const ppd_option_t& option) {
  PpdFeature feature;
  feature.keyword = option.keyword;
  feature.displayName = DisplayName(option.text, option.keyword);
  feature.uiType = UiTypeOf(option.ui);
  // The number of choices stands for "none marked"; the first marked choice replaces it and later
  // ones are ignored.
  std::size_t marked = option.num_choices;
  for (int i = 0; i < option.num_choices; ++i) {
    const ppd_choice_t& choice = option.choices[i];
    feature.choices.push_back({choice.choice, DisplayName(choice.text, choice.choice)});
    if (choice.marked && marked == static_cast<std::size_t>(option.num_choices)) marked = static_cast<std::size_t>(i);
  }
  // A default that names no choice (some PPDs say "Unknown") leaves the first one.
  const std::size_t byName = feature.IndexOf(option.defchoice);
  // The marked choice wins, then the one the PPD names, then the first. With three choices, none
  // marked and a default of "Unknown", both searches give 3 and the index becomes 0.
  feature.defaultIndex = marked < feature.choices.size() ? marked : byName < feature.choices.size() ? byName : 0;
  return feature;
}

void Collect(const ppd_group_t& group, bool installable, PpdModel& model) {
  std::vector<PpdFeature>& into = installable ? model.installable : model.features;
  for (int i = 0; i < group.num_options; ++i) into.push_back(Convert(group.options[i]));
  // Subgroups inherit the installable flag, so nested options land in the same list, after the
  // group's own.
  for (int i = 0; i < group.num_subgroups; ++i) Collect(group.subgroups[i], installable, model);
}

}  // namespace

PpdModel ReadPpd(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw HostError("cannot read PPD file " + file.string());
  const PpdFile ppd(ppdOpenFile(file.c_str()));
  if (ppd == nullptr) {
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    throw HostError(file.string() + " is not a valid PPD file: " + ppdErrorString(status) + " on line " +
                    std::to_string(line));
  }
  // Must come before Collect, because Convert reads the marks set here.
  ppdMarkDefaults(ppd.get());

  PpdModel model;
  model.colourDevice = ppd->color_device != 0;
  if (const ppd_attr_t* resolution = ppdFindAttr(ppd.get(), "DefaultResolution", nullptr);
      resolution != nullptr && resolution->value != nullptr)
    model.defaultResolution = resolution->value;
  for (int i = 0; i < ppd->num_groups; ++i) Collect(ppd->groups[i], ppd->groups[i].name == kInstallableGroup, model);
  return model;
}

std::string ReadPpdText(const std::filesystem::path& file) {
  std::error_code error;
  // cupsFileOpen decompresses gzip data as it reads, so the caller sees plain text either way.
  cups_file_t* in = std::filesystem::is_regular_file(file, error) ? cupsFileOpen(file.c_str(), "r") : nullptr;
  if (in == nullptr) throw HostError("cannot read PPD file " + file.string());
  std::string text;
  char buffer[8192];
  ssize_t count = 0;
  while ((count = cupsFileRead(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
  // A negative count is a failure unless the end was reached. This has to be asked before the file
  // is closed.
  const bool whole = count == 0 || cupsFileEOF(in) != 0;
  cupsFileClose(in);
  if (!whole) throw HostError("cannot read PPD file " + file.string() + " to its end");
  return text;
}

}  // namespace zl::host
