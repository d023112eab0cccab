// The match rule window: the figures of the match put into the layout's sentences, the
// caller's type picking the panel, the tabs, and the close.

#include <limits>

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "fx/SoundManager.h"
#include "match/MatchRuleWnd.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace matchtest {
namespace {

// Drives the rule window through its controller: a test caches match configs, calls ShowWnd,
// steps, then reads label texts and active states out of the widget tree by path. Window sounds go
// into the same call list as the close callback, so one Take() checks their order as well as their
// content. The sentences are filled in from the cached config, while the panel follows the type
// given to ShowWnd. Tabs are checked by clicking a tab's Normal object and watching Selected and
// Normal swap.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

constexpr const char* kGold = "MatchRuleWnd/AniMove/GoldRule";
constexpr const char* kGrand = "MatchRuleWnd/AniMove/GrandPrixRule";

class MatchRuleWndTest : public MatchKit {
 protected:
  // The sound recorder goes in before a window can open, so the opening sound is already caught by
  // it.
  void SetUp() override {
    MatchKit::SetUp();
    SoundManager::Install<RecSound>();
    mCtl = &MatchRuleWndController::Install<MatchRuleWndController>();
  }
  // An object that does not exist reads as not shown, the same as one hidden by itself or by a
  // parent.
  static bool Shows(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // The tab number goes into the path twice: tab 2 with GuiZe004 gives
  // /Type2/Selected/Type2Info/GuiZe004/GuiZeLeiRong01. The label is read whether or not its panel
  // is active, which lets a test compare the hidden panel. "<missing>" tells a wrong path from an
  // empty label.
  static std::string Text(const std::string& panel, int tab, const char* place) {
    engine::GameObject* go = widgets::FindUIObject(panel + "/Type" + std::to_string(tab) + "/Selected/Type" +
                                                   std::to_string(tab) + "Info/" + place + "/GuiZeLeiRong01");
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing>";
  }
  Match_Config Rules() {
    Match_Config c = Config(1, 600, 3, 2, 60, 2);
    c.SignUpDeadline = 15;
    c.BulletCoin = 250;
    c.SignLimit = 4;
    // Coins are shown divided by 100 with the rest dropped: 1000099 reads as 10000, and the bullet
    // coin 250 as 2.
    c.InitMatchCoin = 1000099;
    // Additions count tenths of a percent, so 25 reads as 2.5% and 125 as 12.5%.
    c.SignConfigs = {{0, std::nullopt}, {25, RewardItemBase(1, 500, false)}, {125, RewardItemBase(1, 2000, false)}};
    return c;
  }
  MatchRuleWndController* mCtl = nullptr;
};

TEST_F(MatchRuleWndTest, FillsTheSentencesAndShowsTheCallersPanel) {
  Match_Config grand = Rules();
  // The config's type differs from the type passed to ShowWnd, so the panel shown tells which of
  // the two decides.
  grand.MatchType = EMatchType::GrandPrix;
  Cache({grand});
  mCtl->ShowWnd(EMatchType::Gold, 1, Into("closed"));
  Step();
  ASSERT_TRUE(mCtl->mWindow->isShow());
  EXPECT_EQ(Take(), std::vector<std::string>{"sound open2"});
  EXPECT_TRUE(Shows(kGold)) << "the caller's type wins";
  EXPECT_FALSE(Shows(kGrand));
  EXPECT_EQ(Text(kGold, 1, "GuiZe001"), "Sign-up closes 15 minutes before the round ends.");
  EXPECT_EQ(Text(kGold, 1, "GuiZe002"), "Each shot costs 2 match coins.");
  // The 4 is SignLimit, not the number of tiers, which is 3; the 2000 is the last tier's price.
  EXPECT_EQ(Text(kGold, 1, "GuiZe003"), "You may sign up 4 times a round; the last sign-up costs 2000 .");
  EXPECT_EQ(Text(kGold, 2, "GuiZe001"), "Every session starts with 10000 match coins.");
  EXPECT_EQ(Text(kGold, 2, "GuiZe004"), "Each sign-up adds 2.5% more, up to 12.5%.");
  EXPECT_EQ(Text(kGrand, 2, "GuiZe004"), Text(kGold, 2, "GuiZe004")) << "copied from the gold panel";
  EXPECT_TRUE(Shows(std::string(kGold) + "/Type1/Selected"));
  EXPECT_FALSE(Shows(std::string(kGold) + "/Type2/Selected"));

  // A tab's Normal selects it.
  ASSERT_TRUE(widgets::Click(std::string(kGold) + "/Type2/Normal"));
  EXPECT_TRUE(Shows(std::string(kGold) + "/Type2/Selected"));
  EXPECT_FALSE(Shows(std::string(kGold) + "/Type2/Normal"));
  EXPECT_FALSE(Shows(std::string(kGold) + "/Type1/Selected"));
  EXPECT_TRUE(Shows(std::string(kGold) + "/Type1/Normal"));

  ASSERT_TRUE(widgets::Click("MatchRuleWnd/AniMove/CloseBtn"));
  Step();
  // The callback runs before the closing sound, and gets false.
  EXPECT_EQ(Take(), (std::vector<std::string>{"closed{false}", "sound close1"}));
  EXPECT_FALSE(mCtl->mWindow->isShow());

  // A second opening formats again from the layout's sentences: one tier, the grand prix.
  Match_Config one = Rules();
  one.SignConfigs = {{30, RewardItemBase(7, 2, false)}};
  one.SignUpDeadline = 5;
  Cache({one});
  mCtl->ShowWnd(EMatchType::GrandPrix, 1, nullptr);
  Step();
  EXPECT_TRUE(Shows(kGrand));
  EXPECT_FALSE(Shows(kGold));
  EXPECT_EQ(Text(kGrand, 1, "GuiZe001"), "Sign-up closes 5 minutes before the round ends.");
  // With one tier there is no second to subtract from, so the step is 0; the upper figure is still
  // the last tier's 30, shown as 3%.
  EXPECT_EQ(Text(kGrand, 2, "GuiZe004"), "Each sign-up adds 0% more, up to 3%.");
  EXPECT_TRUE(Shows(std::string(kGrand) + "/Type1/Selected")) << "tab 1 again";
}

// The first step is tier 2's addition less tier 1's, held at the 32-bit limits.
TEST_F(MatchRuleWndTest, TheFirstStepOfTheAdditionsStopsAtItsLimits) {
  // For {kMax, -10} the difference is -2147483657, held at -2147483648 and shown as -214748364.8%.
  // The upper figure is the last tier's -10, or -1%, not the largest of the tiers.
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int first, second;
    const char* text;
  } cases[] = {
      {0, 25, "Each sign-up adds 2.5% more, up to 2.5%."},
      {kMax, -10, "Each sign-up adds -214748364.8% more, up to -1%."},
      {-10, kMax, "Each sign-up adds 214748364.7% more, up to 214748364.7%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Match_Config rules = Rules();
    rules.SignConfigs = {{c.first, std::nullopt}, {c.second, RewardItemBase(1, 500, false)}};
    Cache({rules});
    mCtl->ShowWnd(EMatchType::Gold, 1, nullptr);
    Step();
    ASSERT_TRUE(mCtl->mWindow->isShow());
    EXPECT_EQ(Text(kGold, 2, "GuiZe004"), c.text);
    // Hidden between cases so that each one is formatted by an opening of its own.
    mCtl->mWindow->Hide();
    Step();
  }
}

TEST_F(MatchRuleWndTest, NoTiersAndUnknownMatches) {
  Match_Config bare = Rules();
  bare.SignConfigs.clear();
  Cache({bare});
  mCtl->ShowWnd(EMatchType::GrandPrix, 9, nullptr);
  Step();
  EXPECT_FALSE(mCtl->mWindow->isShow()) << "a match not in the list does nothing";
  EXPECT_TRUE(Take().empty());
  // A type that fits neither panel still opens the window, and the sentences are filled in all the
  // same.
  mCtl->ShowWnd(static_cast<EMatchType>(0), 1, nullptr);
  Step();
  ASSERT_TRUE(mCtl->mWindow->isShow());
  EXPECT_FALSE(Shows(kGold)) << "no type, no panel";
  EXPECT_FALSE(Shows(kGrand));
  EXPECT_EQ(Text(kGold, 1, "GuiZe003"), "You may sign up 4 times a round; the last sign-up costs 0 .");
  EXPECT_EQ(Text(kGold, 2, "GuiZe004"), "Each sign-up adds 0% more, up to 0%.");
}

}  // namespace
}  // namespace matchtest
