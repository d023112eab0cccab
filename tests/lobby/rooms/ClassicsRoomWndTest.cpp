#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "lobby/rooms/RoomsKit.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace roomstest {
namespace {

class ClassicsRoomTest : public RoomsTest {
 protected:
  // Opens the window and lets its opening time pass.
  void Open(int value, GLOBAL::Callback callback = nullptr) {
    mCtrl->ShowWnd(value, std::move(callback));
    // 0.4 s is 24 frames at the kit's 60 per second; clicks on the back button before the opening
    // ends are ignored, so cases need this wait.
    Run(0.4);
  }
  bool Locked(int n) {
    return Shows(Path("RoomBtns/" + Holder(n) + "/Cartoon" + std::to_string(n) + "/UpPanel/LockFlag"));
  }
  // The object path of the slot the card object "Cartoon{n}" rides on.
  std::string Holder(int n) {
    // The flag sits at Cartoon{n}/UpPanel/LockFlag, so two parents up is the card and one more is
    // its slot. Cards change slots as the carousel turns, so the slot name has to be looked up
    // each time. A card in no slot hangs on the control itself, and the path then finds nothing
    // useful.
    engine::GameObject* card = Wnd().mLockFlags[n - 1].Get()->GetParent()->GetParent();
    return card->GetParent()->GetName();
  }
  std::string Desc(int n, const std::string& label) {
    return Path("RoomBtns/" + Holder(n) + "/Cartoon" + std::to_string(n) + "/UpPanel/JingBiPaoDengJi/" +
                label);
  }
};

TEST_F(ClassicsRoomTest, ValueFivePutsGroundFourInFrontAndEntersIt) {
  Open(5);
  // The log also fixes the order: the jackpot is requested first, then the front card speaks, then
  // the opening sound plays. The voice follows the card value, 5, although the object in front is
  // Cartoon4.
  EXPECT_EQ(Calls(), (Strings{"GetCurRoughPotInfo", "voice cartoon5", "sound open1"}));
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("Cartoon4"), std::string::npos) << screen;
  ASSERT_TRUE(Shows(Path("RoomBtns/Btn0/Cartoon4")));
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("RoomBtns/Btn0")));
  EXPECT_EQ(Calls(), (Strings{"GotoGround(4)"}));
  // Leaving that ground later brings the lobby back.
  ASSERT_TRUE(mTask->mOut);
  mTask->mOut({});
  EXPECT_EQ(Calls().back(), "MainWnd.ShowWnd");
}

TEST_F(ClassicsRoomTest, CardValuesMapToTheirGrounds) {
  // Indexed by card value. The values outside 1 to 6, here 0 and 7, fall back to ground 1.
  const int grounds[] = {1, 1, 2, 3, 7, 4, 5, 1};
  for (int v = 0; v <= 7; ++v) EXPECT_EQ(ClassicsRoomWndController::GroundOfValue(v), grounds[v]) << v;
  Open(4);
  ASSERT_TRUE(Shows(Path("RoomBtns/Btn0/Cartoon6")));  // value 4 is the card of ground 7
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("RoomBtns/Btn0")));
  EXPECT_EQ(Calls(), (Strings{"GotoGround(7)"}));
}

TEST_F(ClassicsRoomTest, GroundFiveStaysLockedForAPlayerWhoMayOpenEverything) {
  Record().mRoleVIPData.iLevel = 10;
  Record().mRoleClassicCannonLevel.iLevel = 1000;
  Open(1);
  for (int n = 1; n <= 6; ++n) {
    Control().SetFirstIndex(n);  // each card in front in turn, so every lock can be seen
    Frames(1);
  }
  // Card 5 needs nothing in the ground rows, yet its lock stays on with VIP level 10 and cannon
  // level 1000, so its lock does not come from the player's levels.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Wnd().mLockFlags[n - 1].Get()->GetActiveSelf(), n == 5) << n;

  // A beginner sees the locks of the grounds asking more than cannon level 1.
  mCtrl->HideWnd();
  Record().mRoleVIPData.iLevel = 0;
  Record().mRoleClassicCannonLevel.iLevel = 1;
  Open(1);
  // In card order: 1 and 4 ask for no cannon level and are open, 2, 3 and 6 ask for more than
  // level 1, and 5 is locked whatever the player has.
  const bool locked[] = {false, true, true, false, true, true};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Wnd().mLockFlags[n - 1].Get()->GetActiveSelf(), locked[n - 1]) << n;
}

TEST_F(ClassicsRoomTest, RefreshLockFlagWhileHiddenChangesNothing) {
  Open(1);
  // Index 1 is card 2, which a player at cannon level 1 finds locked.
  ASSERT_TRUE(Wnd().mLockFlags[1].Get()->GetActiveSelf());
  mCtrl->HideWnd();
  Record().mRoleClassicCannonLevel.iLevel = 1000;
  mCtrl->RefreshLockFlag();
  // The record would now unlock the card, so a flag that is still on proves that the hidden window
  // was left alone.
  EXPECT_TRUE(Wnd().mLockFlags[1].Get()->GetActiveSelf());
  // Shown, it recomputes.
  Open(1);
  mCtrl->RefreshLockFlag();
  EXPECT_FALSE(Wnd().mLockFlags[1].Get()->GetActiveSelf());
}

TEST_F(ClassicsRoomTest, EntryTextsFollowTheGroundRows) {
  Open(1);
  // A row with two needs fills the coin and cannon labels and hides the single one; a row with one
  // need uses the single label alone.
  struct Case {
    int card;                                    // the object "Cartoon{card}"
    std::string coinLimit, cannonLevel, single;  // "-" hidden
  };
  const Case cases[] = {
      {1, "-", "-", "Free entry"},              // ground 1: the layout's own text
      {2, "Gold 1,234,567", "Bet 1,000", "-"},  // cannon level and an item
      {3, "-", "-", "Bet 25,000"},              // cannon level alone
      {4, "-", "-", "Gold 5,000"},              // an item alone
      {5, "-", "-", "-"},                       // nothing needed
      {6, "-", "-", "Bet 1,000,000"},           // ground 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    // Turns the card object's number into the card value that brings it to the front: Cartoon6 is
    // value 4, Cartoon4 is value 5 and Cartoon5 is value 6. Without this the card could be missing
    // from the four slots and its labels would not show.
    Control().SetFirstIndex(c.card == 6 ? 4 : c.card == 4 ? 5 : c.card == 5 ? 6 : c.card);
    const std::pair<std::string, std::string> labels[] = {
        {"CoinLimitDesc", c.coinLimit}, {"CannonLevelDesc", c.cannonLevel}, {"SingleDesc", c.single}};
    for (const auto& [name, want] : labels) {
      const std::string path = Desc(c.card, name);
      EXPECT_EQ(Shows(path), want != "-") << name;
      if (want != "-") {
        EXPECT_EQ(Text(path), want) << name;
      }
    }
  }
}

TEST_F(ClassicsRoomTest, JackpotJumpsFirstThenRollsOverFiveSeconds) {
  const std::string num = Path("RoomBtns/Btn0/Cartoon3/UpPanel/PotNum/Num");
  Open(3);
  ASSERT_EQ(mRough->mPending.size(), 1u);
  EXPECT_EQ(Text(num), "0");
  ASSERT_TRUE(mRough->Answer(true, 800000));
  // The first known amount is written at once, without rolling up from 0.
  EXPECT_EQ(Text(num), "800000");
  EXPECT_NE(widgets::DumpTree().find("800000"), std::string::npos);

  // The next poll goes 5 s of real time after the reply.
  Run(4.9);
  EXPECT_TRUE(mRough->mPending.empty());
  Run(0.2);
  ASSERT_EQ(mRough->mPending.size(), 1u);
  ASSERT_TRUE(mRough->Answer(true, 1000000));
  // A later amount starts from the old one. Halfway through the 5 s roll, 800000 to 1000000 stands
  // near 900000, and the bounds below leave 20000 either way for frame timing.
  EXPECT_EQ(Text(num), "800000");
  Run(2.5);
  const long long mid = std::stoll(Text(num));
  EXPECT_GT(mid, 880000);
  EXPECT_LT(mid, 920000);
  // 2.5 s and 2.6 s make 5.1 s, just past the end of the roll.
  Run(2.6);
  EXPECT_EQ(Text(num), "1000000");
}

TEST_F(ClassicsRoomTest, FailedReplyReArmsThePollAndHiddenRepliesAreIgnored) {
  Open(3);
  // A failed reply must still start the 5 s wait, or the jackpot would stop updating after one
  // error. The checks at 4.9 s and 5.1 s enclose that moment.
  ASSERT_TRUE(mRough->Answer(false));
  Run(4.9);
  EXPECT_TRUE(mRough->mPending.empty());
  Run(0.2);
  ASSERT_EQ(mRough->mPending.size(), 1u);

  // A reply that comes after the window has gone changes nothing and polls no more.
  mCtrl->HideWnd();
  // The request of the second poll is still waiting when the window hides, so its callback can be
  // run late.
  ASSERT_TRUE(mRough->Answer(true, 500));
  EXPECT_EQ(Wnd().mJackpotCurNum, 0);
  EXPECT_FALSE(Wnd().mSyncJackpotInfo);
  // Longer than the poll interval, so a poll armed by the late reply would have shown up.
  Run(6);
  EXPECT_TRUE(mRough->mPending.empty());
}

TEST_F(ClassicsRoomTest, TwoCloseClicksSendOneReturn) {
  int returns = 0;
  Open(1, [&returns](const GLOBAL::Params& p) {
    EXPECT_TRUE(p.empty());
    ++returns;
  });
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("BackBtn/BackBtn")));
  Frames(3);
  // The result is not asserted, since the button may or may not take the tap while closing; what
  // counts is that the callback ran once.
  widgets::Click(Path("BackBtn/BackBtn"));
  EXPECT_EQ(returns, 1);
  // State 3 is the closing phase: the window still shows although the callback has already run.
  // After the closing time it reaches state 4 and is hidden.
  EXPECT_EQ(Wnd().mStatu, 3);
  EXPECT_TRUE(Wnd().isShow());
  Run(0.25);
  EXPECT_EQ(Wnd().mStatu, 4);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(returns, 1);
}

TEST_F(ClassicsRoomTest, CloseDuringOpeningIsIgnoredAndWithoutCallbackPlaysCloseSound) {
  mCtrl->ShowWnd(1, nullptr);
  Frames(2);
  widgets::Click(Path("BackBtn/BackBtn"));
  // Two frames after the show the state is still 1, the opening phase, and the click has not moved
  // it on.
  EXPECT_EQ(Wnd().mStatu, 1);
  Run(0.4);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("BackBtn/BackBtn")));
  // Its own close sound, then the lobby's classic-mode return (which plays its own).
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().front(), "sound close2");
}

TEST_F(ClassicsRoomTest, ShowAfreshDropsTheOldCallback) {
  int first = 0, second = 0;
  Open(1, [&first](const GLOBAL::Params&) { ++first; });
  // The window is shown again without being closed first, so the second callback has to replace
  // the first and the front slot has to take the new value.
  Open(2, [&second](const GLOBAL::Params&) { ++second; });
  EXPECT_EQ(Control().mBtnsValue[0], 2);
  ASSERT_TRUE(widgets::Click(Path("BackBtn/BackBtn")));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ClassicsRoomTest, MoreOpensTheShowcaseOfItsPositionsGround) {
  struct Case {
    int value, card;
    std::string call;
  };
  // Position 5 is the card of ground 7.
  for (const Case& c : {Case{1, 1, "GroundShow(1)"}, Case{2, 2, "GroundShow(2)"}, Case{5, 4, "GroundShow(4)"},
                        Case{4, 6, "GroundShow(7)"}}) {
    SCOPED_TRACE(c.card);
    Open(c.value);
    Calls().clear();
    ASSERT_TRUE(widgets::Click(
        Path("RoomBtns/Btn0/Cartoon" + std::to_string(c.card) + "/DownPanel/Rewards/MoreBtn")));
    EXPECT_EQ(Calls(), (Strings{c.call}));
  }
}

TEST_F(ClassicsRoomTest, HidingWhitensTheCardMaterials) {
  Open(1);
  // Index 1 is a side card here, dimmed by its place in the carousel. Hiding has to undo that
  // colour on the whole set of materials, not just on the front one.
  ASSERT_NE(Control().mMaterials[1]->color, engine::Color::White());
  mCtrl->HideWnd();
  for (const auto& m : Control().mMaterials) EXPECT_EQ(m->color, engine::Color::White());
}

}  // namespace
}  // namespace roomstest
