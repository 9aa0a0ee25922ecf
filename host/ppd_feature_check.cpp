// The PPD's side of the contract: the features the pages drive, with their choices in the
// positions the pages give them, and the installable options the pages ask about.
#include <sstream>

#include "driver_contract.h"
#include "folder_check.h"
#include "ini_lines.h"

namespace zl::host {
namespace {

// The line of "*OpenUI *keyword" (or of the first line starting with prefix), 0 when none.
int LineStarting(const std::string& text, const std::string& prefix, const std::string& keyword = {}) {
  // Lines count from 1, which leaves 0 free for "not found".
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind(prefix + keyword, 0) != 0) continue;
    const std::size_t after = prefix.size() + keyword.size();
    // The keyword must end here, so that looking for Duplex does not stop at "*OpenUI
    // *DuplexUnit". A slash starts the translation text, a colon the value. Without a keyword the
    // prefix alone decides.
    if (keyword.empty() || after == line.size() || line[after] == '/' || line[after] == ':') return number;
  }
  return 0;
}

int OpenUiLine(const DriverFolder& folder, const std::string& keyword) {
  return LineStarting(folder.ppdText, "*OpenUI *", keyword);
}

// A keyword that neither this nor MeansOff knows is left undecided, and CheckOnOffOrder then
// reports nothing.
bool MeansOn(const std::string& keyword) {
  return SameName(keyword, "True") || SameName(keyword, "On") || SameName(keyword, "Yes");
}

bool MeansOff(const std::string& keyword) {
  return SameName(keyword, "False") || SameName(keyword, "Off") || SameName(keyword, "No") || SameName(keyword, "None");
}

// Numbers the choices from 0 as the pages do: "off" and "on" become "0 off, 1 on".
std::string Positions(const PageFeature& feature) {
  std::string list;
  for (std::size_t i = 0; i < feature.positions.size(); ++i)
    list += (i == 0 ? "" : ", ") + std::to_string(i) + " " + feature.positions[i];
  return list;
}

// A two-choice feature whose choice keywords say on and off the other way round than the
// page's check box stores them.
void CheckOnOffOrder(const DriverFolder& folder, const PageFeature& wanted, const PpdFeature& feature,
                     Findings& findings) {
  // Keeps the indexing below in range; a feature with anyCount set can arrive here with fewer than
  // two choices.
  if (wanted.positions.size() != 2 || feature.choices.size() < 2) return;
  // The page's text for position 0 tells which side is on. With "off" and "on" this gives 1; if
  // the PPD lists True and then False, position 1 means off and position 0 means on, so the order
  // is reported. Both must be recognised as reversed.
  const std::size_t on = wanted.positions[0].rfind("on", 0) == 0 ? 0 : 1;
  if (MeansOff(feature.choices[on].keyword) && MeansOn(feature.choices[1 - on].keyword))
    findings.Add(folder.ppd, OpenUiLine(folder, wanted.keyword),
                 "*" + wanted.keyword + " has its choices the other way round: " + wanted.control +
                     " selects position " + std::to_string(on) + " for on, which is " + feature.choices[on].keyword +
                     " here; put " + feature.choices[1 - on].keyword + " at position " + std::to_string(on));
}

// Runs from the coarsest fault to the finest and stops at the first, so one feature gives at most
// one finding: missing or in the wrong group, then too few choices, then on and off swapped.
void CheckPageFeature(const DriverFolder& folder, const PageFeature& wanted, Findings& findings) {
  const PpdFeature* feature = folder.model->FindFeature(wanted.keyword);
  if (feature == nullptr) {
    // An empty whenMissing marks a feature whose absence needs no report.
    if (wanted.whenMissing.empty()) return;
    const bool installable = folder.model->FindInstallable(wanted.keyword) != nullptr;
    findings.Add(folder.ppd, installable ? OpenUiLine(folder, wanted.keyword) : 0,
                 (installable ? "*" + wanted.keyword +
                                    " is in the InstallableOptions group, where the document "
                                    "properties do not look"
                              : "no *OpenUI *" + wanted.keyword) +
                     ", which drives " + wanted.control + ": " + wanted.whenMissing +
                     (installable ? "; move it out of that group"
                                  : "; add it with its choices in this order: " + Positions(wanted)));
    return;
  }
  // Only a shortage counts; choices beyond the pages' positions are accepted. With anyCount set
  // the number is not compared at all.
  if (!wanted.anyCount && feature->choices.size() < wanted.positions.size()) {
    findings.Add(folder.ppd, OpenUiLine(folder, wanted.keyword),
                 "*" + wanted.keyword + " has " + std::to_string(feature->choices.size()) +
                     " choices, but the pages use " + std::to_string(wanted.positions.size()) + " (" + wanted.control +
                     "), in this order: " + Positions(wanted) + "; a missing position cannot be chosen");
    return;
  }
  CheckOnOffOrder(folder, wanted, *feature, findings);
}

// The mirror of CheckPageFeature: here the feature has to be inside the installable group, and
// finding it among the ordinary features means it is misplaced.
void CheckInstallable(const DriverFolder& folder, const InstallableFeature& wanted, Findings& findings) {
  const PpdFeature* feature = folder.model->FindInstallable(wanted.keyword);
  const std::string truePlace = "the choice True at position " + std::to_string(wanted.truePosition);
  if (feature == nullptr) {
    const bool elsewhere = folder.model->FindFeature(wanted.keyword) != nullptr;
    findings.Add(folder.ppd, elsewhere ? OpenUiLine(folder, wanted.keyword) : 0,
                 (elsewhere ? "*" + wanted.keyword + " is outside the InstallableOptions group"
                            : "no *OpenUI *" + wanted.keyword + " in the InstallableOptions group") +
                     ": the driver never reports it installed, and " + wanted.use + "; add it there with " + truePlace);
    return;
  }
  // The size is compared first so that the position can be indexed. The keyword must be exactly
  // "True"; the other words MeansOn accepts do not count here.
  if (feature->choices.size() <= wanted.truePosition || feature->choices[wanted.truePosition].keyword != "True")
    findings.Add(folder.ppd, OpenUiLine(folder, wanted.keyword),
                 "*" + wanted.keyword + " needs " + truePlace +
                     ": the pages count it installed only when the setting reads \"True\", and the options "
                     "detection selects position " +
                     std::to_string(wanted.truePosition) + " when it is installed");
}

}  // namespace

void CheckPpdFeatures(const DriverFolder& folder, Findings& findings) {
  // Without a model there is nothing to compare. The checks called below dereference it without
  // asking again, so this test has to stay ahead of them.
  if (!folder.model) return;
  if (!folder.model->colourDevice)
    findings.Add(folder.ppd, LineStarting(folder.ppdText, "*ColorDevice"),
                 "*ColorDevice is not True: the driver has no colour item, so the document properties have no "
                 "Colour page; a colour printer says *ColorDevice: True");
  for (const PageFeature& feature : PageFeatures()) CheckPageFeature(folder, feature, findings);
  for (const InstallableFeature& feature : InstallableFeatures()) CheckInstallable(folder, feature, findings);
}

}  // namespace zl::host
