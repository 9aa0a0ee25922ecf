// The Colour page's other dialog on a driver with the three features: what it shows, what
// OK and Cancel keep, and a separation the list does not offer.
#include <gtest/gtest.h>

#include "colour/other_dialog.h"
#include "core/module_state.h"
#include "docui/document_context.h"
#include "headless/user_actions.h"
#include "resources/resource_ids.h"
#include "ui_test_support.h"

namespace zl {
namespace {

using testing::PluginModule;

// Runs the Colour page's other dialog against a hand-built document context and compares the
// stored selections before and after. The fixture ties three driver option items to three
// features, and the dialog procedure reaches the whole context through its creation parameter.
// Each test writes the starting selections, queues the user's actions and only then opens the
// modal dialog, which plays them. The dialog's return value and the selections left in the context
// decide the outcome.
struct Selections {
  DWORD halftone;    // ZLAlwaysPrnHT: 0 on
  DWORD overprint;   // ZLOverPrint: 1 on
  DWORD separation;  // ZLSeparationorder: list position
  bool operator==(const Selections&) const = default;
};

class ColourOtherDialogTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Module().module = PluginModule();
    // Every feature starts absent, so the three indexes assigned below are the only ones present.
    context_.features.index.fill(kFeatureAbsent);
    // Items point to types, types to option rows and options to names, all inside the fixture, so
    // the pointers hold while a dialog runs.
    for (std::size_t i = 0; i < 3; ++i) {
      types_[i].Count = i == 2 ? 3 : 2;
      types_[i].pOptParam = params_[i];
      for (std::size_t k = 0; k < 3; ++k) params_[i][k].pData = names_[i][k];
      items_[i].pOptType = &types_[i];
    }
    common_.pDrvOptItems = items_;
    common_.cDrvOptItems = 3;
    context_.commonParameters = &common_;
    context_.features.IndexOf(Feature::ZLAlwaysPrnHT) = 0;
    context_.features.IndexOf(Feature::ZLOverPrint) = 1;
    context_.features.IndexOf(Feature::ZLSeparationorder) = 2;
  }

  void Set(const Selections& s) {
    context_.features.SelectionOf(Feature::ZLAlwaysPrnHT) = s.halftone;
    context_.features.SelectionOf(Feature::ZLOverPrint) = s.overprint;
    context_.features.SelectionOf(Feature::ZLSeparationorder) = s.separation;
  }
  Selections Get() const {
    return {context_.features.SelectionOf(Feature::ZLAlwaysPrnHT), context_.features.SelectionOf(Feature::ZLOverPrint),
            context_.features.SelectionOf(Feature::ZLSeparationorder)};
  }
  INT_PTR Run(std::vector<host::headless::UserAction> actions) {
    // The actions have to be queued first, because the modal call returns only when the dialog has
    // ended.
    host::headless::QueueDialog(IDD_COLOR_OTHER, std::move(actions));
    return Dialogs().RunModalDialog(PluginModule(), IDD_COLOR_OTHER, nullptr, ColourOtherProcedure,
                                    reinterpret_cast<LPARAM>(&context_));
  }

  // The two-way lists run in opposite order: position 0 is On for the first and Off for the
  // second. Their third name stays empty and lies beyond a Count of 2.
  WCHAR names_[3][3][8] = {{u"On", u"Off"}, {u"Off", u"On"}, {u"Off", u"CMYK", u"YMCK"}};
  OPTPARAM params_[3][3] = {};
  OPTTYPE types_[3] = {};
  OPTITEM items_[3] = {};
  OEMCUIPPARAM common_{};
  DocumentContext context_{};
};

TEST_F(ColourOtherDialogTest, StoresOnlyAtOkAndKeepsASeparationTheListLacks) {
  using A = host::headless::UserAction;
  // In the toggling case one click takes halftone from 0 to 1, which is off, and another takes
  // overprint from 0 to 1, which is on; position 2 is YMCK. The 7 in the last case lies beyond the
  // offered positions 0 to 2.
  const struct {
    const char* description;
    Selections before;
    std::vector<A> actions;
    INT_PTR result;
    Selections after;
  } cases[] = {
      {"OK with nothing changed", {0, 0, 1}, {A::PressingEnter()}, 1, {0, 0, 1}},
      {"both boxes toggled and a separation chosen",
       {0, 0, 0},
       {A::Clicking(IDC_ALWAYS_PRINTER_HT), A::Clicking(IDC_OVERPRINT), A::Choosing(IDC_SEPARATION, 2),
        A::PressingEnter()},
       1,
       {1, 1, 2}},
      {"Cancel keeps everything",
       {1, 1, 2},
       {A::Clicking(IDC_ALWAYS_PRINTER_HT), A::Choosing(IDC_SEPARATION, 0), A::PressingEscape()},
       0,
       {1, 1, 2}},
      {"a separation the list does not offer stays", {0, 1, 7}, {A::PressingEnter()}, 1, {0, 1, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    Set(c.before);
    EXPECT_EQ(Run(c.actions), c.result);
    EXPECT_TRUE(Get() == c.after) << Get().halftone << " " << Get().overprint << " " << Get().separation;
  }
}

TEST_F(ColourOtherDialogTest, ADriverWithoutAFeatureHidesItsControlAndKeepsItsSelection) {
  context_.features.IndexOf(Feature::ZLOverPrint) = kFeatureAbsent;
  context_.features.IndexOf(Feature::ZLSeparationorder) = kFeatureAbsent;
  // 5 and 9 fit no list position, so a write to either hidden feature would show. Halftone starts
  // at 1, and the single click brings it to 0.
  Set({1, 5, 9});
  host::headless::QueueDialog(IDD_COLOR_OTHER, [](HWND dialog) {
    EXPECT_FALSE(posix::ui::Headless().IsVisible(Dialogs().DialogItem(dialog, IDC_OVERPRINT)));
    EXPECT_FALSE(posix::ui::Headless().IsVisible(Dialogs().DialogItem(dialog, IDC_SEPARATION)));
    EXPECT_FALSE(posix::ui::Headless().IsVisible(Dialogs().DialogItem(dialog, IDC_SEPARATION_LABEL)));
    EXPECT_TRUE(posix::ui::Headless().IsVisible(Dialogs().DialogItem(dialog, IDC_ALWAYS_PRINTER_HT)));
    host::headless::Click(dialog, IDC_ALWAYS_PRINTER_HT);
    host::headless::PressEnter(dialog);
  });
  EXPECT_EQ(Dialogs().RunModalDialog(PluginModule(), IDD_COLOR_OTHER, nullptr, ColourOtherProcedure,
                                     reinterpret_cast<LPARAM>(&context_)),
            1);
  EXPECT_TRUE(Get() == (Selections{0, 5, 9}));
}

}  // namespace
}  // namespace zl
