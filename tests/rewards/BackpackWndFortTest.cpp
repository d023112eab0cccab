// The backpack's cannon sheet on the manual clock with the seeded cosmetic source: the rows
// and their order, the days left, the preview handed over a frame after each choice, the
// idle fire, the equip and the list's scrolling.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndKit.h"
#include "widgets/UIPointer.h"
#include "widgets/UIScrollView.h"

namespace backpacktest {
namespace {

using Strings = std::vector<std::string>;

// Each test starts from the kit's SetUp, so state set before the sheet opens (owned skins, the
// equipped type) has to be in place first. Tests that look at the moment between a choice and its
// texture call ShowWnd or Click themselves and count ticks one by one.
class BackpackWndFortTest : public BackpackKit {
 protected:
  // The -1 asks for no particular entry and the 2 picks the cannon sheet. Six ticks carry the
  // window past its opening and past the frame in which the preview texture arrives.
  void OpenForts() {
    Ctl().ShowWnd(-1, 2, nullptr, GLOBAL::Params{});
    Frames(6);
  }
  std::string Model() { return TextureAt(std::string(kForts) + "Tips/Model"); }
  // Keeps only the calls that begin with the load prefix, in order, so a test can compare the
  // loaded ids without caring about sounds or clears logged around them.
  Strings Loads(const Strings& calls) {
    Strings out;
    for (const std::string& c : calls)
      if (c.rfind("preview load", 0) == 0) out.push_back(c);
    return out;
  }
};

TEST_F(BackpackWndFortTest, WithoutOwnedCannonsOnlyTypeZeroIsListed) {
  Own(201);  // the wild skill's skins and those above 700 never show
  Own(701);
  OpenForts();
  EXPECT_EQ(FortRows(), Strings{"0*"});
  EXPECT_TRUE(Shows(std::string(kForts) + "ScrollViewObj"));
  EXPECT_FALSE(Wnd().mFortPanel.mScrollView->IsDragEnabled());
}

TEST_F(BackpackWndFortTest, OwnedCannonsFollowTypeZeroInTheFiveRanges) {
  // The skins are booked in a mixed order, so the expected order can only come from the sheet's
  // own ranges: 0 first, then 301, 401, 501, 1 and 101.
  for (int type : {101, 1, 501, 401, 301, 201, 701}) Own(type);
  OpenForts();
  EXPECT_EQ(FortRows(), (Strings{"0*", "301", "401", "501", "1", "101"}));
  EXPECT_EQ(LabelAt(Row(kFortGrid, 1) + "/Name"), "[b]C301[-]");
  // Three to a line, 200 apart and 244 down.
  const engine::Vector3 first = widgets::FindUIObject(Row(kFortGrid, 0))->GetLocalPosition();
  // With three to a line, index 3 opens the second line: same x as index 0 and one step of 244
  // lower. Index 2 stands two steps of 200 to the right, hence 400.
  const engine::Vector3 fourth = widgets::FindUIObject(Row(kFortGrid, 3))->GetLocalPosition();
  const engine::Vector3 third = widgets::FindUIObject(Row(kFortGrid, 2))->GetLocalPosition();
  EXPECT_FLOAT_EQ(third.x - first.x, 400);
  EXPECT_FLOAT_EQ(fourth.x, first.x);
  EXPECT_FLOAT_EQ(first.y - fourth.y, 244);
  EXPECT_TRUE(Shows(Row(kFortGrid, 0) + "/EquipFlag"));
  EXPECT_EQ(LabelAt(Row(kFortGrid, 0) + "/EquipFlag"), "T515");
  EXPECT_FALSE(Shows(Row(kFortGrid, 1) + "/EquipFlag"));
  // Six rows: no scrolling.
  EXPECT_FALSE(Wnd().mFortPanel.mScrollView->IsDragEnabled());
}

TEST_F(BackpackWndFortTest, DaysLeftShowOnlyForTimedSkinsOwnedForATime) {
  // 401 is timed in the table: owned for good it shows no days; 201 is not listed at all.
  Own(401, 0);
  OpenForts();
  EXPECT_EQ(FortRows(), (Strings{"0*", "401"}));
  EXPECT_FALSE(Shows(Row(kFortGrid, 1) + "/ForeverFlag"));
  EXPECT_FALSE(Shows(Row(kFortGrid, 0) + "/ForeverFlag"));
  // Server time is in milliseconds, so this end lies one second short of three days ahead. The
  // label must still read 3d; cutting the part day off would give 2d.
  Own(401, PlayerDataGLOBAL::ServerTimeStamp() + 3 * 86400000LL - 1000);
  Ctl().RefreshFortPanel(false);
  EXPECT_TRUE(Shows(Row(kFortGrid, 1) + "/ForeverFlag"));
  EXPECT_EQ(LabelAt(Row(kFortGrid, 1) + "/ForeverFlag/Label"), "3d");
  // Run out: no label either.
  Own(401, 1);
  // An end time of 1 is already behind the server clock, unlike 0, which stands for no end at all.
  Ctl().RefreshFortPanel(false);
  EXPECT_FALSE(Shows(Row(kFortGrid, 1) + "/ForeverFlag"));
}

TEST_F(BackpackWndFortTest, TheSheetOpensWithTheEquippedModelShownAFrameLater) {
  Own(101);
  PlayerDataGLOBAL::SetUsingCannonType(101);
  // No Frames call follows, because the load request and the still empty model can only be seen
  // before the next tick.
  Ctl().ShowWnd(-1, 2, nullptr, GLOBAL::Params{});
  EXPECT_EQ(Loads(Take()), Strings{"preview load 101"});
  EXPECT_EQ(Model(), "");
  EXPECT_EQ(Ctl().mCurCannonModeId, 101);
  engine::Engine::Tick(0.01);
  EXPECT_EQ(Model(), kPreviewTexture);
  EXPECT_EQ(FortRows(), (Strings{"0", "101*"}));
  EXPECT_EQ(LabelAt(std::string(kForts) + "Tips/Name"), "[b]C101[-]");
  EXPECT_EQ(LabelAt(std::string(kForts) + "Tips/Desc"), "D101");
  // The chosen cannon is the equipped one, so the disabled button takes the place of the equip
  // button and carries its own text.
  EXPECT_TRUE(Shows(std::string(kForts) + "Tips/DisableEquipBtn"));
  EXPECT_FALSE(Shows(std::string(kForts) + "Tips/EquipBtn"));
  EXPECT_EQ(LabelAt(std::string(kForts) + "Tips/DisableEquipBtn/Label"), "T516");
}

TEST_F(BackpackWndFortTest, ANewChoiceHandsItsTextureOverOneFrameLater) {
  Own(101);
  OpenForts();
  Frames(6);
  Take();
  // The recording preview has one texture name for all cannons. Without blanking the model here,
  // the old texture would already match and the one-frame delay could not be seen.
  Wnd().mFortPanel.mModel->SetTextureName("");
  // Uses the toolkit's click and not the kit's, since the kit's version ticks the engine
  // afterwards and that frame could already hand the texture over.
  ASSERT_TRUE(widgets::Click(Row(kFortGrid, 1)));
  EXPECT_EQ(Wnd().mAnimator->GetCurrentStateName(), "ItemChange");
  EXPECT_EQ(Loads(Take()), Strings{"preview load 101"});
  EXPECT_EQ(Model(), "");
  EXPECT_EQ(Ctl().mCurCannonModeId, 101);
  engine::Engine::Tick(0.01);
  EXPECT_EQ(Model(), kPreviewTexture);
  EXPECT_EQ(FortRows(), (Strings{"0", "101*"}));
  EXPECT_TRUE(Shows(std::string(kForts) + "Tips/EquipBtn"));
  EXPECT_EQ(LabelAt(std::string(kForts) + "Tips/EquipBtn/Label"), "T513");
}

TEST_F(BackpackWndFortTest, ThePreviewFiresAfterOneToThreeSecondsThenEveryThreeToTen) {
  constexpr std::uint32_t kSeed = 2024;
  // Draws the two expected delays ahead from a known seed. The same seed is set again below, so
  // the preview's own draws repeat these values in the same order: the first fire from 1 to 3
  // seconds, the next from 3 to 10.
  engine::Random::InitState(kSeed);
  const float first = engine::Random::Range(1.0f, 3.0f);
  const float second = engine::Random::Range(3.0f, 10.0f);
  Ctl().ShowWnd(-1, 2, nullptr, GLOBAL::Params{});  // the model loads
  // Must come after the show and right before the tick that arms the timer; a random draw in
  // between would shift the sequence and break the expected times.
  engine::Random::InitState(kSeed);
  engine::Engine::Tick(0.01);  // the texture arrives and the timer is drawn
  ASSERT_EQ(Model(), kPreviewTexture);
  const double armed = engine::Time::time();
  Take();
  std::vector<double> fires;
  // The two delays add up to 13 seconds at the longest, so the 20 second limit ends the loop if a
  // fire never comes. The log is emptied after each tick to stamp a fire with the time of its own
  // frame.
  while (fires.size() < 2 && engine::Time::time() < armed + 20) {
    engine::Engine::Tick(0.01);
    for (const std::string& c : Take())
      if (c == "preview fire") fires.push_back(engine::Time::time());
  }
  ASSERT_EQ(fires.size(), 2u);
  // A timer can only fire on a tick, so it may be late by up to one step of 0.01; the extra 0.001
  // covers rounding.
  EXPECT_NEAR(fires[0], armed + first, 0.011);
  EXPECT_NEAR(fires[1], fires[0] + second, 0.011);
}

TEST_F(BackpackWndFortTest, EquipMovesTheMarkAndKeepsTheModel) {
  Own(101);
  OpenForts();
  ASSERT_TRUE(Click(Row(kFortGrid, 1)));
  Frames(6);
  Take();
  // The equip button answers in any state.
  ASSERT_TRUE(Click(std::string(kForts) + "Tips/EquipBtn"));
  const Strings calls = Take();
  ASSERT_FALSE(calls.empty());
  // The equip has to be booked before the sheet refreshes, because the refresh reads the equipped
  // type to place the mark and choose the button.
  EXPECT_EQ(calls.front(), "equip 101");
  EXPECT_EQ(Loads(calls), Strings{"preview load 101"});
  engine::Engine::Tick(0.01);
  EXPECT_EQ(Model(), kPreviewTexture);
  EXPECT_EQ(FortRows(), (Strings{"0", "101*"}));
  EXPECT_TRUE(Shows(Row(kFortGrid, 1) + "/EquipFlag"));
  EXPECT_FALSE(Shows(Row(kFortGrid, 0) + "/EquipFlag"));
  EXPECT_TRUE(Shows(std::string(kForts) + "Tips/DisableEquipBtn"));
  EXPECT_EQ(Ctl().mItemSelectedID, 101);
}

TEST_F(BackpackWndFortTest, SevenRowsAndMoreScrollAndGoBackToTheStartOnlyWhenAsked) {
  // Type 101 is in the table but not owned, so it gets no row: type 0 plus the ten owned types
  // make 11.
  Cannons({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101});
  for (int type = 1; type <= 10; ++type) Own(type);
  OpenForts();
  EXPECT_EQ(FortRows().size(), 11u);
  widgets::UIScrollView* view = Wnd().mFortPanel.mScrollView.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsDragEnabled());
  widgets::UIPanel* panel = Wnd().mFortPanel.mScrollViewPanel.Get();
  // Moves the panel by hand as a drag would, so the two refreshes can be told apart: false leaves
  // y at 120, true brings it back to 0.
  panel->GetGameObject().SetLocalPosition(engine::Vector3{0, 120, 0});
  Ctl().RefreshFortPanel(false);
  EXPECT_FLOAT_EQ(panel->GetGameObject().GetLocalPosition().y, 120);
  Ctl().RefreshFortPanel(true);
  EXPECT_FLOAT_EQ(panel->GetGameObject().GetLocalPosition().y, 0);
}

TEST_F(BackpackWndFortTest, ATableWithoutTypeZeroListsTheOwnedCannonsOnly) {
  Cannons({101, 301});
  Own(101);
  PlayerDataGLOBAL::SetUsingCannonType(101);
  OpenForts();
  EXPECT_EQ(FortRows(), Strings{"101*"});
  // No row for the choice: no details and no preview.
  Cannons({301});
  // Type 101 is still owned and equipped, but its table row is gone. 301 is therefore listed
  // without the star, and the refresh loads nothing.
  Own(301);
  Take();
  Ctl().RefreshFortPanel(true);
  EXPECT_EQ(FortRows(), Strings{"301"});
  EXPECT_EQ(Loads(Take()), Strings{});
}

}  // namespace
}  // namespace backpacktest
