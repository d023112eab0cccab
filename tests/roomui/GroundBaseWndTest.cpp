// The in-room HUD and its controller: the cannon + and - repeat on the real-time clock, the
// seat panels' layouts per ground, the you-are-here marker, skill buttons with card counts,
// prices and covers, the skill-use flow and the face button.

#include <gtest/gtest.h>

#include "roomui/HudKit.h"
#include "widgets/UIPointer.h"

namespace hudtest {
namespace {

// Tests push state through Ctl() and read it back from the widget tree with Shows() or from the
// fields of Wnd(). TakeCalls() hands over the calls recorded so far and empties the record, so a
// bare TakeCalls() drops what the setup caused before the step under test.
class GroundBaseWndTest : public HudTest {
 protected:
  // The own seat (chair 1, show index 1) with 1000 coins, 50 diamonds, 10 coins a shot.
  void ShowMe(int groundType = 1) {
    // The window has to be shown first, because a seat push while it is hidden changes nothing.
    Ctl().ShowWnd(groundType);
    Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 1000, 50, 10, false, false, 7);
  }
  // Skill types 1 to 3 map to lock, frost and wild; 4, like any other number, falls through to
  // shadow copy.
  GroundBaseWnd::SkillInfo& Button(int type) {
    switch (type) {
      case 1:
        return Wnd().mLockSkillInfo;
      case 2:
        return Wnd().mFrostSkillInfo;
      case 3:
        return Wnd().mWildSkillInfo;
      default:
        return Wnd().mShadowCopySkillInfo;
    }
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) {
    return go.Get() && go.Get()->GetActiveSelf();
  }
  // Looks at mCDCover, the cool-down cover, and not at mCDCover2, which tests check on its own. A
  // missing widget counts as not shown.
  bool CoverShown(int type) {
    widgets::UISprite* cover = Button(type).mCDCover.Get();
    return cover && cover->GetGameObject().GetActiveSelf();
  }
  // A hidden or missing label reads as "-", so a count that is not displayed can't be mistaken for
  // a displayed number.
  std::string CountText(int type) {
    widgets::UILabel* l = Button(type).mNum.Get();
    return l && l->GetGameObject().GetActiveSelf() ? l->GetText() : "-";
  }
  std::string PriceText(int type) {
    widgets::UILabel* l = Button(type).mConsume2.Get();
    return l && l->GetGameObject().GetActiveSelf() ? l->GetText() : "-";
  }
  // The success callback of the last use, as the skills part calls it.
  void UseSucceeds(int type, int itemType, std::int64_t count) {
    // A failed ASSERT in this helper leaves the helper, not the calling test. The values must go
    // in with the exact types the receiver asks for, since std::any does not convert: hence the
    // cast to ESkillType and the 64-bit count.
    ASSERT_TRUE(mSkills->mLast);
    mSkills->mLast(GLOBAL::Params{std::any(true), std::any(static_cast<ESkillType>(type)), std::any(itemType),
                                  std::any(count)});
  }
};

TEST_F(GroundBaseWndTest, CannonPlusStepsOnceForATapAndRepeatsWhileHeld) {
  struct Case {
    const char* button;
    double hold;
    std::vector<std::string> steps;
  };
  // A hold of 0.5 s gives the click's single step. At 0.95 s neither the click nor the repeat
  // steps. At 1.4 s the three held steps have come and the release adds none, while at 1.32 s the
  // release adds a fourth.
  const std::vector<Case> cases = {
      {"AddBtn", 0.5, {"level+"}},
      {"AddBtn", 0.95, {}},
      {"AddBtn", 1.4, {"level+", "level+", "level+"}},
      // Released 0.02 s after the held step of 1.3 s: the click still finds 0.13 s of lead.
      {"AddBtn", 1.32, {"level+", "level+", "level+", "level+"}},
      {"SubBtn", 0.5, {"level-"}},
  };
  ShowMe();
  for (const Case& c : cases) {
    Run(1);  // well past the last click's 0.3 s
    TakeCalls();
    ASSERT_TRUE(widgets::PressAt(std::string("GroundBaseWnd/Player2Info/Info2/") + c.button)) << c.button;
    Run(c.hold);
    widgets::ReleasePointer();
    // Keeps time running after the release, so a repeat that failed to stop would show up as extra
    // steps.
    Run(0.5);
    EXPECT_EQ(TakeCalls(), c.steps) << c.button << " " << c.hold;
    EXPECT_EQ(Wnd().mCannonCoinChangeStatu, 0);
  }
}

TEST_F(GroundBaseWndTest, SeatPanelsShowTheOwnAndOtherLayoutsAndEmptySeats) {
  ShowMe();
  // The first argument picks the panel counting from zero, so 2 fills Player3Info. The second is
  // the chair sitting there; as it differs from kMe, the panel takes the layout for others,
  // without the cannon buttons.
  Ctl().RefreshPlayerInfo(2, 3, kMe, "Other|0", 123456, 7, 20, true, false, 0);
  EXPECT_TRUE(Shows("Player2Info/Type1/Name UILabel \"Me\""));
  EXPECT_TRUE(Shows("Player2Info/Type1/Gold/Label UILabel \"1,000\""));
  EXPECT_TRUE(Shows("Player2Info/Type1/Diamond/Label UILabel \"50\""));
  EXPECT_TRUE(Shows("Player2Info/Info2/AddBtn"));
  EXPECT_TRUE(Shows("Player3Info/Type2/Gold/Label UILabel \"123,456\""));
  EXPECT_TRUE(Shows("Player3Info/Info2/OffLine/Label UILabel \"off line\""));
  EXPECT_FALSE(Shows("Player3Info/Type1"));
  EXPECT_FALSE(Shows("Player3Info/Info2/AddBtn"));
  EXPECT_FALSE(Shows("NonePlayer3"));
  EXPECT_TRUE(Shows("NonePlayer1/Label UILabel \"empty seat\""));
  TakeCalls();

  // Chair 0xFFFF stands for nobody: the panel goes away, the empty-seat sign takes its place and
  // the stored chair is reset to the same value.
  Ctl().RefreshPlayerInfo(2, 0xFFFF, kMe, "", 0, 0, 0, false, false, 0);
  EXPECT_FALSE(Shows("Player3Info"));
  EXPECT_TRUE(Shows("NonePlayer3/Label UILabel \"empty seat\""));
  EXPECT_EQ(Wnd().mPlayerInfos[2].mChair, 0xFFFF);
  EXPECT_TRUE(TakeCalls().empty());  // only the own seat refreshes the level-up panel

  Ctl().RefreshMyCost(1234);
  EXPECT_TRUE(Shows("Player2Info/Type1/Cost/Label UILabel \"1,234\""));
}

TEST_F(GroundBaseWndTest, CannonBackgroundsFollowTheSeatsSinceTheLastShow) {
  engine::GameObject& root = engine::GameObject::Create("SceneUIEffectRoot");
  engine::GameObject& panel =
      engine::GameObject::Create("CannonBgPanel", &engine::GameObject::Create("Bg", &root));
  // The children are named 1 to 4 and match the indexes 0 to 3 of mCannonObjs.
  for (int k = 1; k <= 4; ++k) engine::GameObject::Create(std::to_string(k), &panel);
  mRoom->sceneUIEffectRoot(&root);
  ShowMe();
  Ctl().RefreshPlayerInfo(3, 3, kMe, "Other|0", 1, 1, 1, false, false, 0);
  Ctl().RefreshPlayerInfo(2, 0xFFFF, kMe, "", 0, 0, 0, false, false, 0);
  std::vector<bool> active;
  for (const auto& go : Ctl().mCannonObjs) active.push_back(go.Get() && go.Get()->GetActiveSelf());
  // Index 1 is the own seat and 3 the other player. Index 2 was pushed as empty and index 0 not at
  // all, and both stay off.
  EXPECT_EQ(active, (std::vector<bool>{false, true, false, true}));
  Ctl().HideWnd();
  ShowMe();
  // This second show has had a push for the own seat alone, so the background that seat 3 lit
  // before the hide must be off again.
  EXPECT_FALSE(Ctl().mCannonObjs[3].Get()->GetActiveSelf());
}

// The two refreshes treat the same flag differently: RefreshPlayerInfo2 raises the mark on true,
// while RefreshPlayerInfo does not raise it and takes it down on false.
TEST_F(GroundBaseWndTest, TheBrokeMarkComesOnlyWithTheSecondRefresh) {
  ShowMe();
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 0, 50, 10, false, true, 0);
  EXPECT_FALSE(Shows("Player2Info/Info2/PoChan"));
  Ctl().RefreshPlayerInfo2(1, kMe, kMe, "Me|0", 0, 50, 10, false, true, 0);
  EXPECT_TRUE(Shows("Player2Info/Info2/PoChan"));
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 0, 50, 10, false, true, 0);  // a true flag leaves it
  EXPECT_TRUE(Shows("Player2Info/Info2/PoChan"));
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 10, 50, 10, false, false, 0);
  EXPECT_FALSE(Shows("Player2Info/Info2/PoChan"));
}

TEST_F(GroundBaseWndTest, PearlAndMatchGroundsUseTheirLayouts) {
  ShowMe(21);
  EXPECT_TRUE(Shows("Player2Info/Type1/Pearl/Label UILabel \"1,000\""));
  EXPECT_FALSE(Shows("Player2Info/Type1/Gold"));

  Ground(101, 100);
  ShowMe(100);
  TakeCalls();
  // Match values arrive in hundredths and the panel drops the remainder: 1234567 shows as 12,345,
  // 250099 as 2,500 and 1050 as 10. The match window gets the raw score.
  Ctl().RefreshPlayerMatchInfo(1, kMe, kMe, 250099, 1234567, 1050);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"match score 1234567"}));
  EXPECT_TRUE(Shows("Player2Info/Type3/Name UILabel \"Me\""));
  EXPECT_TRUE(Shows("Player2Info/Type3/Score/Label UILabel \"12,345\""));
  EXPECT_TRUE(Shows("Player2Info/Type3/Coin/Label UILabel \"2,500\""));
  EXPECT_TRUE(Shows("Player2Info/Info2/CannonCoin UILabel \"10\""));
  // ShowMe has already pushed the ordinary layout, so the match push must also switch that one
  // off, not just add its own.
  EXPECT_FALSE(Shows("Player2Info/Type1"));
  EXPECT_FALSE(Shows("Player2Info/Info2/AddBtn"));
  EXPECT_FALSE(Shows("Player2Info/Info2/SubBtn"));

  Ctl().RefreshPaoTaiWeiJieSuo(1, true);  // never on a match ground
  EXPECT_FALSE(Shows("Player2Info/Info2/PaoTaiWeiJieSuo"));
  Ctl().HideWnd();
  Ctl().RefreshPlayerMatchInfo(1, kMe, kMe, 1, 2, 3);  // the match window hears it all the same
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"cost fly hide", "item drop hide", "face effects hide",
                                                   "match score 2"}));
}

TEST_F(GroundBaseWndTest, WildIsUnusableOnAMatchGroundAndTheOthersShowTheirCovers) {
  Ground(101, 100);
  ShowMe(100);
  // On wild, mCDCover2 marks the skill as unusable on this ground. It has to outlast the cool-down
  // refreshes below, which must not lay the ordinary cover over it.
  EXPECT_TRUE(Active(Wnd().mWildSkillInfo.mCDCover2));
  EXPECT_FALSE(CoverShown(3));
  // An entry holds the end time and the full length: 5 s are left of a 10 s cool-down. Skills 1 to
  // 3 share group 1.
  mSkills->mCDs[1] = {Now() + 5, 10};
  for (int type = 1; type <= 3; ++type) Ctl().RefreshSkillInfoCDAmount(type, true);
  EXPECT_TRUE(CoverShown(1));
  EXPECT_TRUE(CoverShown(2));
  EXPECT_FALSE(CoverShown(3));
  EXPECT_TRUE(Active(Wnd().mWildSkillInfo.mCDCover2));
  EXPECT_FALSE(Active(Wnd().mLockSkillInfo.mCDCover2));
  // Right after the refresh the cover is still full, although half the time is gone; the fill
  // follows the clock once frames run.
  EXPECT_NEAR(Button(1).mCDCover.Get()->GetFillAmount(), 1.0f, 1e-6);
  Run(2.5);
  EXPECT_NEAR(Button(1).mCDCover.Get()->GetFillAmount(), 0.25f, 0.01f);  // moving: 2.5 s of 10 left
  // Together 5.1 s have passed, just beyond the end at 5 s, so the cover must be gone.
  Run(2.6);
  EXPECT_FALSE(CoverShown(1));
}

TEST_F(GroundBaseWndTest, EnteringWhileTheLastTablesFrostCooldownRunsLeavesEveryCoverClear) {
  ShowMe();
  // With 8 s to go, the cool-down is still running in the skill manager at both checks below, so a
  // cover taken from it on entering would be noticed.
  mSkills->mCDs[1] = {Now() + 8, 10};
  Ctl().RefreshSkillInfoCDAmount(2, true);
  ASSERT_TRUE(CoverShown(2));
  Ctl().HideWnd();
  ShowMe();  // the room clears the skill manager only after this show
  for (int type = 1; type <= 4; ++type) EXPECT_FALSE(CoverShown(type)) << type;
  // Checks again after some frames, in case the per-frame update brings a cover back from the old
  // entry.
  Run(0.5);
  for (int type = 1; type <= 4; ++type) EXPECT_FALSE(CoverShown(type)) << type;
}

TEST_F(GroundBaseWndTest, TheYouAreHereMarkerShowsOncePerShowForFiveSeconds) {
  ShowMe();
  EXPECT_TRUE(Shows("Player2Info/Info2/YouAreHere"));
  Run(4.9);
  // A refresh shortly before the end must neither hide the marker nor restart its time: at 5.1 s
  // it is gone, where a restart would have kept it.
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 1000, 50, 10, false, false, 0);
  EXPECT_TRUE(Shows("Player2Info/Info2/YouAreHere"));
  Run(0.2);
  EXPECT_FALSE(Shows("Player2Info/Info2/YouAreHere"));
  // Once its time is over, another push for the own seat does not bring the marker back; that
  // takes a hide and a new show.
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 1000, 50, 10, false, false, 0);
  EXPECT_FALSE(Shows("Player2Info/Info2/YouAreHere"));
  Ctl().RefreshPlayerInfo(0, 0, kMe, "Other|0", 1, 1, 1, false, false, 0);
  EXPECT_FALSE(Shows("Player1Info/Info2/YouAreHere"));
  Ctl().HideWnd();
  ShowMe();
  EXPECT_TRUE(Shows("Player2Info/Info2/YouAreHere"));
}

TEST_F(GroundBaseWndTest, DroppedCardsCountWhenTheirIconLands) {
  ShowMe();
  EXPECT_EQ(CountText(1), "2");
  // Changing the store does not touch the button by itself. S_CommonLogic reads the store again
  // and takes off the cards still in flight, here 5 - 3 = 2.
  PlayerDataGLOBAL::SetItemNum(11, 5);
  Ctl().DropItem(11, 3);
  EXPECT_EQ(CountText(1), "2");
  Ctl().S_CommonLogic();  // the store's 5, less the 3 still flying
  EXPECT_EQ(CountText(1), "2");
  Ctl().DropItemFlyFinish(11, 3);
  EXPECT_EQ(CountText(1), "5");

  // A landing larger than what is pending leaves nothing pending, for every card.
  for (int item = 11; item <= 14; ++item) {
    Ctl().DropItem(item, 1);
    Ctl().DropItemFlyFinish(item, 4);
    // The shown number grows by the 1 card that was pending, not by the 4 that landed. For item 11
    // the store holds 5 and the button goes to 6. Items 11 to 14 belong to skills 1 to 4, hence
    // item - 10.
    EXPECT_EQ(Ctl().ShownCardNum(item - 10), PlayerDataGLOBAL::ItemNum(item) + 1) << item;
  }
  EXPECT_EQ(Ctl().mCacheLockCardNum + Ctl().mCacheFrostCardNum + Ctl().mCacheWildCardNum +
                Ctl().mCacheShadowCopyCardNum,
            0);

  // Hidden, nothing is counted; the next show reloads from the store.
  Ctl().HideWnd();
  Ctl().DropItem(11, 3);
  EXPECT_EQ(Ctl().mCacheLockCardNum, 0);
}

TEST_F(GroundBaseWndTest, WithoutCardsTheButtonShowsThePriceAndDiamondsAreAskedFor) {
  ShowMe();
  EXPECT_EQ(PriceText(2), "20");
  EXPECT_EQ(CountText(2), "-");
  TakeCalls();
  // Without a card the click sends nothing yet; it opens a question, and the use goes out from
  // OnOK.
  Ctl().OnUseSkill(2);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Shows("\"use Skill2 for 20 ?\""));

  // The balance is looked up when OK is pressed, and in the room rather than on the seat panel,
  // which still shows 50. 19 is one short of the price; 20 below is just enough.
  mRoom->mDiamonds = 19;
  SysMessageWndController::Instance().OnOK();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Shows("\"too few diamonds\""));
  SysMessageWndController::Instance().HideWnd();

  mRoom->mDiamonds = 20;
  Ctl().OnUseSkill(2);
  SysMessageWndController::Instance().OnOK();
  // The second number is the means of payment: 1 for cards, 2 for diamonds.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"use 2 by 2"}));
  UseSucceeds(2, 2, 20);  // a diamond payment changes no card count
  EXPECT_EQ(PriceText(2), "20");
}

TEST_F(GroundBaseWndTest, CardsPayFirstAndARunningCooldownOrAClosedSkillStopsTheUse) {
  ShowMe();
  TakeCalls();
  Ctl().OnUseSkill(1);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"use 1 by 1"}));
  // The count drops on the success callback, from 2 to 1, and not when the request is sent.
  UseSucceeds(1, 11, 1);
  EXPECT_EQ(CountText(1), "1");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"function skill used"}));

  // A running cool-down stops the use silently, without a request or a message, whereas a skill
  // that is not open answers with a message.
  mSkills->mCDs[1] = {Now() + 3, 10};
  Ctl().OnUseSkill(1);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(SysMessageWndController::Instance().mWindow->isShow());

  mSkills->mOpen.erase(4);
  Ctl().OnUseSkill(4);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Shows("\"not open\""));
  Ctl().CheckSkillIsUnLock();
  EXPECT_TRUE(Active(Wnd().mShadowCopySkillInfo.mLocked));
  EXPECT_FALSE(Active(Wnd().mLockSkillInfo.mLocked));

  // A failed use changes nothing.
  mSkills->mCDs.clear();
  Ctl().OnUseSkill(1);
  mSkills->mLast(
      GLOBAL::Params{std::any(false), std::any(ESkillType::Lock), std::any(11), std::any(std::int64_t{1})});
  EXPECT_EQ(CountText(1), "1");
}

TEST_F(GroundBaseWndTest, AUsedSkillsCoverMovesAndItsCooldownGroupGetsFixedCovers) {
  ShowMe();
  PlayerDataGLOBAL::SetItemNum(12, 1);
  // Brings the new frost card onto the button, so that the use is paid by card and does not stop
  // at the diamond question.
  Ctl().S_CommonLogic();
  Ctl().OnUseSkill(2);
  // Has to be in place before the success callback, which sets up the covers from the running
  // cool-down.
  mSkills->mCDs[1] = {Now() + 10, 10};  // the use starts the group's cool-down
  UseSucceeds(2, 12, 1);
  EXPECT_TRUE(CoverShown(2));
  EXPECT_TRUE(Button(2).mAmountMoveFlag);
  for (int type : {1, 3}) {
    EXPECT_TRUE(CoverShown(type)) << type;
    EXPECT_FALSE(Button(type).mAmountMoveFlag) << type;
  }
  EXPECT_FALSE(CoverShown(4));  // another cool-down group
  Run(3);
  // With 7 of 10 s left the used skill's cover is at 0.7, while the covers of the others in its
  // group stay full until the end.
  EXPECT_NEAR(Button(2).mCDCover.Get()->GetFillAmount(), 0.7f, 0.01f);
  EXPECT_NEAR(Button(1).mCDCover.Get()->GetFillAmount(), 1.0f, 0.01f);
  Run(7.1);
  for (int type = 1; type <= 4; ++type) EXPECT_FALSE(CoverShown(type)) << type;
}

TEST_F(GroundBaseWndTest, SkillClicksWaitForTheWarheadGuideAndFacesOpenTheChooser) {
  ShowMe();
  Ctl().RefreshPlayerInfo(3, 3, kMe, "Other|0", 1, 1, 1, false, false, 0);
  TakeCalls();
  mWarheads->mGuideFlag = true;
  // Calls the handler directly to test the guide's block; the click below goes through the pointer
  // and must close the warhead window before the use is sent.
  Wnd().OnSkillClick(*Wnd().mLockSkillInfo.mGo.Get());
  EXPECT_TRUE(TakeCalls().empty());
  mWarheads->mGuideFlag = false;
  ASSERT_TRUE(widgets::Click("GroundBaseWnd/LockSkillInfo/Obj"));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"warhead hide", "use 1 by 1"}));

  ASSERT_TRUE(widgets::PressAt("GroundBaseWnd/Player4Info/Info2/FaceBtn"));
  widgets::ReleasePointer();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"face chooser 3 other"}));
  ASSERT_TRUE(widgets::PressAt("GroundBaseWnd/Player2Info/Info2/FaceBtn"));
  widgets::ReleasePointer();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"face chooser 1 me"}));
}

TEST_F(GroundBaseWndTest, ShowingAndHidingDrivesTheEffectWindows) {
  Ctl().ShowWnd(1);
  EXPECT_TRUE(Ctl().IsShow());
  // The drop window is handed the ground type, here the 1 given to ShowWnd.
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"cost fly show", "item drop show 1", "face effects show"}));
  Ctl().HideWnd();
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"cost fly hide", "item drop hide", "face effects hide"}));
  // Pushes while hidden change nothing.
  Ctl().RefreshPlayerInfo(1, kMe, kMe, "Me|0", 1, 1, 1, false, false, 0);
  EXPECT_EQ(Wnd().mPlayerInfos[1].mChair, 0xFFFF);
}

}  // namespace
}  // namespace hudtest
