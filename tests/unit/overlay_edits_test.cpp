// The Overlay page's changes to the catalog: adding current overlays within the limit,
// removing them, and deleting definitions, which renumbers the current list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/overlay_edits.h"

namespace zl {
namespace {

// Works on a catalog in memory without any file. One-character names let a test read off which
// definitions remain and in what order.
class OverlayEditsTest : public ::testing::Test {
 protected:
  // Definitions named "0", "1", … and the given current overlays.
  void Define(WORD count, std::vector<WORD> current) {
    // The catalog is a member of the fixture, not a heap object, so it must not be handed to code
    // that frees it.
    context_.overlayCatalog = &catalog_;
    catalog_.definedCount = count;
    for (WORD j = 0; j < count; ++j) {
      context_.overlayDefinitions[j] = new OverlayDefinition{};
      // One digit per name limits count to 10.
      context_.overlayDefinitions[j]->name[0] = static_cast<WCHAR>(u'0' + j);
    }
    catalog_.currentCount = static_cast<WORD>(current.size());
    for (std::size_t k = 0; k < current.size(); ++k) catalog_.current[k] = current[k];
  }
  void TearDown() override {
    // Goes through the whole table. Deleting null does nothing, but a slot whose definition was
    // freed during the test must have been nulled.
    for (OverlayDefinition*& definition : context_.overlayDefinitions) delete definition;
  }
  std::vector<WORD> Current() const { return {catalog_.current, catalog_.current + catalog_.currentCount}; }
  std::string Names() const {
    std::string names;
    for (WORD j = 0; j < catalog_.definedCount; ++j)
      names += static_cast<char>(context_.overlayDefinitions[j]->name[0]);
    return names;
  }

  OverlayCatalog catalog_{};
  DocumentContext context_{};
};

struct AddCase {
  const char* what;
  std::vector<WORD> current;
  std::vector<INT> selected;
  bool added;
};

// Adding is all or nothing: with 0, 1 current, choosing 2, 3, 4 exceeds the four places and adds
// none of them. One bad, repeated or already current row likewise refuses the whole selection.
TEST_F(OverlayEditsTest, AddsOnlyWhatFitsAndIsNotCurrentYet) {
  const std::vector<AddCase> cases = {
      {"two to two", {0, 1}, {2, 3}, true},           {"three to two", {0, 1}, {2, 3, 4}, false},
      {"one already current", {0, 1}, {1, 2}, false}, {"nothing selected", {}, {}, false},
      {"a row past the definitions", {}, {5}, false}, {"no row", {}, {-1}, false},
      {"the same row twice", {}, {2, 2}, false},
  };
  for (const AddCase& test : cases) {
    SCOPED_TRACE(test.what);
    catalog_.currentCount = static_cast<WORD>(test.current.size());
    for (std::size_t k = 0; k < test.current.size(); ++k) catalog_.current[k] = test.current[k];
    // Rows 0 to 4 are valid, so row 5 is the first one past the end.
    catalog_.definedCount = 5;
    std::vector<WORD> expected = test.current;
    if (test.added) expected.insert(expected.end(), test.selected.begin(), test.selected.end());
    EXPECT_EQ(AddCurrentOverlays(catalog_, test.selected), test.added);
    EXPECT_EQ(Current(), expected);
  }
}

TEST_F(OverlayEditsTest, RemovesTheChosenPlacesAndKeepsTheOrder) {
  Define(5, {4, 1, 3, 0});
  // These are places in the current list, not overlay numbers: places 0 and 2 hold overlays 4 and
  // 3, and place 7 does not exist.
  RemoveCurrentOverlays(catalog_, {0, 2, 7});
  EXPECT_EQ(Current(), (std::vector<WORD>{1, 0}));
}

TEST_F(OverlayEditsTest, DeletingRenumbersTheCurrentOverlaysThatStay) {
  Define(4, {3, 1, 2});
  // Definitions 1 and 3 move to 0 and 1, so the current list 3, 1, 2 loses its 2 and becomes 1, 0.
  DeleteOverlayDefinitions(context_, {0, 2});
  EXPECT_EQ(Names(), "13");
  EXPECT_EQ(Current(), (std::vector<WORD>{1, 0}));
  EXPECT_EQ(context_.overlayDefinitions[2], nullptr);
  EXPECT_EQ(context_.overlayDefinitions[3], nullptr);
}

TEST_F(OverlayEditsTest, DeletingIgnoresPositionsThatNameNoDefinition) {
  Define(3, {2, 0});
  // Only position 1 exists. Definition 2 moves to 1 and 0 stays, which turns the list 2, 0 into 1,
  // 0.
  DeleteOverlayDefinitions(context_, {-1, 7, 1});
  EXPECT_EQ(Names(), "02");
  EXPECT_EQ(Current(), (std::vector<WORD>{1, 0}));
}

}  // namespace
}  // namespace zl
