// Handing the pages' choices to the driver's items, in the driver's order.
#include <gtest/gtest.h>

#include <algorithm>

#include "docui/item_sync.h"
#include "driver_items_fixture.h"

namespace zl {
namespace {

using testing::DriverItems;
using testing::ItemSpec;

// Option names enough for every selection the tests below hand to an item.
std::vector<std::u16string> Options(std::size_t count) {
  std::vector<std::u16string> options;
  for (std::size_t i = 0; i < count; ++i) options.push_back(u"Option");
  return options;
}

// A context whose feature tables point the given features at consecutive items.
struct PushFixture {
  // Feature i gets item i and the selection 10 + i, so a recorded call shows which feature it came
  // from: item 3 must arrive with 13.
  explicit PushFixture(const std::vector<Feature>& features) : items(Specs(features.size())) {
    param = items.Parameters(nullptr, nullptr);
    context.commonParameters = &param;
    // Entries not listed must be marked absent explicitly, because an index of 0 would point them
    // at the first item.
    context.features.index.fill(kFeatureAbsent);
    for (std::size_t i = 0; i < features.size(); ++i) {
      context.features.IndexOf(features[i]) = static_cast<DWORD>(i);
      context.features.SelectionOf(features[i]) = static_cast<DWORD>(10 + i);
    }
  }
  static std::vector<ItemSpec> Specs(std::size_t count) {
    std::vector<ItemSpec> specs(count);
    for (ItemSpec& spec : specs) {
      // Items start hidden so that tests can see the flag lifted for the driver call and put back
      // afterwards.
      spec.flags = OPTIF_HIDE;
      // The longest feature list below has 27 entries, so the highest selection is 36. With fewer
      // options than that, the range check would refuse it and no call would be recorded.
      spec.options = Options(40);
    }
    return specs;
  }
  DriverItems items;
  OEMCUIPPARAM param{};
  DocumentContext context{};
};

TEST(PushFeatureSelections, CallsTheDriverNotAtAllWhenEveryEntryIsAbsent) {
  PushFixture fixture({});
  PushFeatureSelections(fixture.context);
  EXPECT_TRUE(fixture.items.calls.empty());
}

TEST(PushFeatureSelections, UpdatesInTheFixedOrder) {
  // Registered in an order unlike the driver's, so the order of calls is the push's own.
  const std::vector<Feature> features = {
      Feature::ZLOverlay,
      Feature::ZLStaple,
      Feature::OutputBin,
      Feature::ZLHairLine,
      Feature::ZLDrumClean,
      Feature::ZLHDDSpool,
      Feature::String423Item,
      Feature::ZLCollate,
      Feature::Copies,
      Feature::ZLJobType,
      Feature::Scale,
      Feature::ZLOutputMode,
      Feature::PrintQuality,
      Feature::ZLTone,
      Feature::ZLTargetColor,
      Feature::ZLColorRenderDict,
      Feature::ZLColorRenderStyle,
      Feature::ZLAlwaysPrnHT,
      Feature::ZLBlackSubstitution,
      Feature::ZLProcessMode,
      Feature::ZLOverPrint,
      Feature::ZLSeparationorder,
      Feature::ZLControl,
      Feature::ZLHalftoneMode,
      Feature::Colour,
      Feature::Orientation,
      Feature::PostScriptOutput,
  };
  PushFixture fixture(features);
  PushFeatureSelections(fixture.context);

  // The numbers are positions in the list above. ZLControl at 22 goes first, the push then runs
  // back to ZLStaple at 1, and ZLHalftoneMode at 23 and ZLOverlay at 0 close it. The overlay
  // selection here is 10, so the output item at 26 is left out.
  const std::vector<DWORD> expectedItems = {22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11,
                                            10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  23, 0};
  std::vector<DWORD> actual;
  for (const auto& call : fixture.items.calls) {
    actual.push_back(call.index);
    EXPECT_EQ(call.mode, OEMCUIP_DOCPROP);
    EXPECT_FALSE(call.hiddenDuringCall) << "item " << call.index;
    EXPECT_EQ(call.sel, static_cast<LONG>(10 + call.index));
  }
  EXPECT_EQ(actual, expectedItems);  // colour, orientation and the output item are not pushed
  // The loop covers the items that were not pushed as well, so their flag must have survived too.
  for (DWORD i = 0; i < fixture.items.Count(); ++i) {
    EXPECT_NE(fixture.items[i].Flags & OPTIF_HIDE, 0u) << "hidden again: " << i;
  }
}

TEST(PushFeatureSelections, SetsThePostScriptOutputItemLastForOverlayCreation) {
  for (DWORD overlay : {0u, 1u, 2u}) {
    PushFixture fixture({Feature::ZLOverlay, Feature::ZLStaple, Feature::PostScriptOutput});
    // This replaces the 10 the fixture gave the overlay; only the value 2 brings the third call.
    fixture.context.features.SelectionOf(Feature::ZLOverlay) = overlay;
    PushFeatureSelections(fixture.context);
    const auto& calls = fixture.items.calls;
    if (overlay == 2) {
      // The calls are staple, overlay and then the output item. The back call's index 2 is that
      // item's position and its sel 2 is the option chosen, while the table keeps the fixture's 10
      // + 2.
      ASSERT_EQ(calls.size(), 3u);
      EXPECT_EQ(calls.back().index, 2u);
      EXPECT_EQ(calls.back().sel, 2);
      EXPECT_EQ(fixture.context.features.SelectionOf(Feature::PostScriptOutput), 12u);  // table untouched
    } else {
      EXPECT_EQ(calls.size(), 2u) << overlay;
    }
  }
}

TEST(SetDriverItemSelection, ARefusedChangeLeavesItemAndTableOnTheAcceptedValue) {
  PushFixture fixture({Feature::ZLStaple, Feature::OutputBin});
  // The item holds 4 while the table asks for 10, so after the refusal both must read 4.
  fixture.items[0].Sel = 4;
  fixture.items.refused.insert(0);
  PushFeatureSelections(fixture.context);
  EXPECT_EQ(fixture.context.features.SelectionOf(Feature::ZLStaple), 4u);
  EXPECT_EQ(fixture.items[0].Sel, 4);  // what the driver stores from the item is what it accepted
  EXPECT_NE(fixture.items[0].Flags & OPTIF_HIDE, 0u);
  EXPECT_EQ(fixture.context.features.SelectionOf(Feature::OutputBin), 11u);  // the push went on

  // The next push offers the accepted value again, not the refused one.
  fixture.items.calls.clear();
  // Both the recorded calls and the refusal are cleared, so the call found below belongs to the
  // second push and is accepted.
  fixture.items.refused.clear();
  PushFeatureSelections(fixture.context);
  // The call is looked up by item because the push follows its own order, not the order of
  // registration.
  const auto staple = std::find_if(fixture.items.calls.begin(), fixture.items.calls.end(),
                                   [](const auto& call) { return call.index == 0; });
  ASSERT_NE(staple, fixture.items.calls.end());
  EXPECT_EQ(staple->sel, 4);
  EXPECT_EQ(staple->previous, 4u);
}

// For list, combo and state items the selection must be below the option count: 1 of 2 is handed
// over, 2 of 2 is not, and with no options even 0 is refused. An up-down item carries a number, so
// 250 passes although it has two option entries.
TEST(SetDriverItemSelection, NeverHandsTheDriverAnOptionTheItemLacks) {
  struct Case {
    BYTE type;
    WORD options;
    DWORD wanted;
    bool handed;
  };
  const Case cases[] = {
      {TVOT_LISTBOX, 2, 1, true},   {TVOT_LISTBOX, 2, 2, false}, {TVOT_COMBOBOX, 3, 3, false},
      {TVOT_2STATES, 2, 2, false},  {TVOT_3STATES, 3, 2, true},  {TVOT_LISTBOX, 0, 0, false},
      {TVOT_UDARROW, 2, 250, true},  // a value, not an option index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.wanted) + " of " + std::to_string(c.options));
    ItemSpec spec;
    spec.options = Options(c.options);
    spec.sel = 0;
    DriverItems items({spec});
    // The type is set on the finished item, before the call that reads it to decide whether the
    // option count applies.
    items[0].pOptType->Type = c.type;
    OEMCUIPPARAM param = items.Parameters(nullptr, nullptr);
    DWORD wanted = c.wanted;
    EXPECT_EQ(SetDriverItemSelection(param, 0, &wanted, OEMCUIP_DOCPROP), c.handed ? TRUE : FALSE);
    EXPECT_EQ(items.calls.size(), c.handed ? 1u : 0u);
    // A selection that is not handed over is replaced by the item's current one, 0 here, so the
    // caller's value agrees with the item again.
    EXPECT_EQ(wanted, c.handed ? c.wanted : 0u);
    EXPECT_EQ(items[0].Sel, c.handed ? static_cast<LONG>(c.wanted) : 0);
  }
}

// The fixture has one item, so neither the absent marker nor index 5 names one. With no item to
// read a selection from, wanted keeps its 3, unlike a value refused for a missing option.
TEST(SetDriverItemSelection, RefusesIndexesItCannotSet) {
  PushFixture fixture({Feature::ZLStaple});
  DWORD wanted = 3;
  EXPECT_EQ(SetDriverItemSelection(fixture.param, kFeatureAbsent, &wanted, OEMCUIP_DOCPROP), FALSE);
  EXPECT_EQ(SetDriverItemSelection(fixture.param, 5, &wanted, OEMCUIP_DOCPROP), FALSE);
  EXPECT_EQ(wanted, 3u);
  EXPECT_TRUE(fixture.items.calls.empty());
}

TEST(SelectInstalledOptions, SetsOnlyTaggedItemsInItemOrder) {
  std::vector<ItemSpec> specs(9);
  // The largest value below is 100, which needs 101 options to count as a valid selection.
  for (ItemSpec& spec : specs) spec.options = Options(101);
  DriverItems items(specs);
  // Tags 2 and 0 belong to no installed option, so items 1 and 4 must be passed over. The rest are
  // out of order to show that the calls follow the items and not the tags.
  const BYTE tags[] = {10, 2, 3, 9, 0, 5, 7, 6, 8};
  for (std::size_t i = 0; i < 9; ++i) items[i].UserItemID = tags[i];
  items.refused.insert(3);  // the item tagged 9
  items[3].Sel = 1;
  OEMCUIPPARAM param = items.Parameters(nullptr, nullptr);
  // The values stand in the order of tags 3, 5, 6, 7, 8, 9 and 10, and each is ten times its tag,
  // so a value given to the wrong item shows at once.
  InstalledOptionValues values = {30, 50, 60, 70, 80, 90, 100};
  SelectInstalledOptions(param, values);

  std::vector<std::pair<DWORD, LONG>> calls;
  for (const auto& call : items.calls) {
    calls.emplace_back(call.index, call.sel);
    EXPECT_EQ(call.mode, OEMCUIP_PRNPROP);
  }
  // The refused item 3 is listed too: the driver was asked with 90 and said no, and the items
  // after it were still set.
  const std::vector<std::pair<DWORD, LONG>> expected = {{0, 100}, {2, 30}, {3, 90}, {5, 50}, {6, 70}, {7, 60}, {8, 80}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(values[5], 1u);  // refused: replaced by the item's previous selection
}

}  // namespace
}  // namespace zl
