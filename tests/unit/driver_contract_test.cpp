// docs/driver-folder.md describes the features the pages drive; zlhost check checks folders
// against the host's table of them; the plug-in's scan looks for its own list. The three
// must agree, row for row.
#include "driver_contract.h"

#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "docui/feature_table.h"

namespace zl::host {
namespace {

using Row = std::vector<std::string>;

// The table rows ("| `KEYWORD` | ... |") of the section headed heading, cells trimmed.
std::map<std::string, Row> TableOf(const std::string& heading) {
  std::ifstream in(ZL_DOCS_DIR "/driver-folder.md");
  EXPECT_TRUE(in) << "cannot read docs/driver-folder.md";
  std::map<std::string, Row> rows;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## " + heading;
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    Row cells;
    std::istringstream cellsIn(line.substr(1));
    for (std::string cell; std::getline(cellsIn, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    const std::string keyword = cells[0].substr(1, cells[0].size() - 2);
    cells.erase(cells.begin());
    rows[keyword] = cells;
  }
  return rows;
}

std::string Positions(const PageFeature& feature) {
  std::string text = feature.anyCount ? "any number; " : "";
  for (std::size_t i = 0; i < feature.positions.size(); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(i) + " " + feature.positions[i];
  return text;
}

TEST(DriverContract, DocumentedFeaturesAreTheOnesCheckedAndTheOnesThePluginScans) {
  const auto documented = TableOf("PPD features the pages drive");
  std::set<std::string> checked;
  for (const PageFeature& feature : PageFeatures()) {
    checked.insert(feature.keyword);
    const auto row = documented.find(feature.keyword);
    ASSERT_NE(row, documented.end()) << feature.keyword << " is checked but not documented";
    EXPECT_EQ(row->second.at(0), Positions(feature)) << feature.keyword;
    EXPECT_EQ(row->second.at(1), feature.control) << feature.keyword;
    EXPECT_EQ(row->second.at(2), feature.whenMissing.empty() ? "nothing: optional" : feature.whenMissing)
        << feature.keyword;
  }
  for (const auto& [keyword, row] : documented)  // the installable options' table has two columns
    if (row.size() == 3) {
      EXPECT_TRUE(checked.count(keyword)) << keyword << " is documented only";
    }

  // The plug-in's own features with a PPD keyword, from the first to the last it scans for.
  std::set<std::string> scanned;
  for (auto f = Feature::ZLOutputMode; f <= Feature::ZLHairLine;
       f = static_cast<Feature>(static_cast<std::size_t>(f) + 1))
    scanned.insert(std::string(FeatureName(f)));
  EXPECT_EQ(scanned, checked);
}

TEST(DriverContract, DocumentedInstallableOptionsAreTheOnesChecked) {
  const auto documented = TableOf("PPD features the pages drive");
  for (const InstallableFeature& feature : InstallableFeatures()) {
    const auto row = documented.find(feature.keyword);
    ASSERT_NE(row, documented.end()) << feature.keyword;
    EXPECT_EQ(row->second.at(0).substr(0, 1), std::to_string(feature.truePosition)) << feature.keyword;
  }
}

}  // namespace
}  // namespace zl::host
