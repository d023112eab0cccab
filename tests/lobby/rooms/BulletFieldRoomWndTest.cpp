// The bullet-field room window: its entry texts, lock flags and the three entries with their
// gates, driven by clicks with recording stand-ins for the windows it opens.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/ZR_BulletFieldRoomWndCfg.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_StringCfg.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/rooms/BulletFieldRoomWnd.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/ChooserFakes.h"
#include "lobby/rooms/ChooserTables.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace roomstest {
namespace {

// Cannon level, item and VIP are the needs of a ground, and 0 stands for no need. The last value
// names an unlock row by ID; 0 leaves the ground without one.
GroundNeed Ground(int id, int cannon, int itemType, std::int64_t itemNum, int vip, int unlock = 0) {
  return GroundNeed{id, cannon, itemType, itemNum, vip, unlock};
}

class BulletFieldTest : public ChooserTest {
 protected:
  // Loads the smallest set of linked rows: room 1 leads to ground 11, ground 11 to unlock row 5,
  // and that row to gift 70. A case that changes one link must keep the others matching.
  void SetUp() override {
    ChooserTest::SetUp();
    // Ground 11: cannon level 10 (bet 1000) and 1,234,567 of item 2; ground 21: cannon 10.
    Grounds(Ground(11, 10, 2, 1234567, 0, 5), Ground(21, 10, 0, 0, 0));
    auto text = [](int id, std::string mw) {
      ZR_StringCfg s;
      s.ID = id;
      s.Content_MW = std::move(mw);
      return s;
    };
    // Short made-up texts in which {0} takes the number or name, so an expected label can be read
    // straight from the case.
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{text(601, "Bet {0}"), text(602, "Gold {0}"),
                                                         text(603, "VIP {0}"), text(604, "Pearl {0}"),
                                                         text(3000, "Hunt closed"), text(3001, "Need {0}"),
                                                         text(517, "VIP too low"), text(100002, "Diamond")});
    auto room = [](int id, int ground) {
      ZR_BulletFieldRoomWndCfg r;
      r.RoomID = id;
      r.GroundID = ground;
      return r;
    };
    Table<ZR_BulletFieldRoomWndCfgManager>(std::vector<ZR_BulletFieldRoomWndCfg>{room(1, 11), room(2, 21)});
    // The rows cover each branch of the unlock offer: type 1 names a gift, type 2 a VIP level with
    // 0 for the player's own, and type 3 is one the window does not know.
    auto unlock = [](int id, int type, int param) {
      ZR_GroundUnLockConfig u;
      u.ID = id;
      u.Type = type;
      u.TypeParam = param;
      return u;
    };
    Table<ZR_GroundUnLockConfigManager>(std::vector<ZR_GroundUnLockConfig>{unlock(5, 1, 70), unlock(6, 2, 0),
                                                                           unlock(7, 2, 4), unlock(8, 3, 1)});
    ZR_EasyUpGiftConfig gift;
    gift.GiftID = 70;
    Table<ZR_EasyUpGiftConfigManager>(std::vector<ZR_EasyUpGiftConfig>{gift});
    // The small games need 1500 pearls and VIP 3 unless a case sets other limits.
    Limits(1500, 3);
    // Installs the real controller and not a recorder, since it is the code under test.
    mCtrl = &BulletFieldRoomWndController::Install<BulletFieldRoomWndController>();
    Calls().clear();
  }
  // Loads both rows together, so a case that changes one ground has to state the other again.
  void Grounds(const GroundNeed& g11, const GroundNeed& g21) { LoadGrounds(mTables, {g11, g21}); }
  // Loads the limits as a new table. Label texts already written in a live window do not follow;
  // the entry-text case destroys the window first for that reason.
  void Limits(std::int64_t pearls, int vip) {
    ZR_ConstantConfig c;
    c.ID = 1;
    c.PearlSmallGamePearlLimit = pearls;
    c.PearlSmallGameVIPLimit = vip;
    Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{c});
  }
  // Runs 0.4 s after the show so that the window has settled before a click. Without a callback,
  // closing takes the branch that plays the close sound.
  void Open(GLOBAL::Callback callback = nullptr) {
    mCtrl->ShowWnd(std::move(callback));
    Run(0.4);
  }
  static std::string P(const std::string& rest) { return "BulletFieldRoomWnd/" + rest; }
  // A card's entry label: its text, or "-" when hidden.
  std::string Desc(int card, const std::string& label) {
    // The cards count from 1 in the layout, and all three use the same label names below their
    // button.
    const std::string path = P("Item" + std::to_string(card) + "/Button/JingBiPaoDengJi/" + label);
    return Shows(path) ? Text(path) : "-";
  }
  bool WndShows() { return BulletFieldRoomWnd::Instance().isShow(); }
  bool NotOpenBoxShows() { return GroundNotOpenTipsWnd::Instance().isShow(); }

  BulletFieldRoomWndController* mCtrl = nullptr;
};

TEST_F(BulletFieldTest, EntryTextsFollowTheGroundRowsAndTheSmallGameLimits) {
  struct Case {
    const char* name;
    GroundNeed g11, g21;
    std::int64_t pearls;
    int vip;
    // per card: CoinLimitDesc, CannonLevelDesc, SingleDesc ("-" hidden)
    std::vector<std::vector<std::string>> want;
  };
  // Two texts on a card fill the upper and lower labels, while one alone moves to SingleDesc. In
  // the first case ground 11 needs a bet and an item and fills both labels, while ground 21 needs
  // only the bet and uses the single one. The first card writes its bet without digit groups, as
  // "Bet 1000", and the second with them, as "Bet 1,000".
  const Case cases[] = {
      {"bet and item",
       Ground(11, 10, 2, 1234567, 0),
       Ground(21, 10, 0, 0, 0),
       1500,
       3,
       {{"Gold 1,234,567", "Bet 1000", "-"}, {"-", "-", "Bet 1,000"}, {"Pearl 1,500", "VIP 3", "-"}}},
      {"item, VIP, nothing",
       Ground(11, 0, 0, 0, 12),
       Ground(21, 0, 1, 5000, 2),
       0,
       4,
       {{"-", "-", "VIP 12"}, {"-", "-", "Gold 5,000"}, {"-", "-", "VIP 4"}}},
      {"no needs",
       Ground(11, 0, 0, 0, 0),
       Ground(21, 0, 1, 0, 0),
       2500,
       0,
       {{"-", "-", "-"}, {"-", "-", "-"}, {"-", "-", "Pearl 2,500"}}},
      {"no limits",
       Ground(11, 10, 0, 0, 3),
       Ground(21, 10, 1, 1000, 0),
       0,
       0,
       {{"-", "-", "Bet 1000"}, {"Gold 1,000", "Bet 1,000", "-"}, {"-", "-", "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletFieldRoomWnd::Instance().Destroy();  // the texts are written when the window is made
    Grounds(c.g11, c.g21);
    Limits(c.pearls, c.vip);
    Open();
    for (int card = 1; card <= 3; ++card) {
      // The cards count from 1 and the expected rows from 0.
      const auto& want = c.want[card - 1];
      EXPECT_EQ(Desc(card, "CoinLimitDesc"), want[0]) << card;
      EXPECT_EQ(Desc(card, "CannonLevelDesc"), want[1]) << card;
      EXPECT_EQ(Desc(card, "SingleDesc"), want[2]) << card;
    }
  }
}

TEST_F(BulletFieldTest, LockFlagsAreComputedOnEveryShow) {
  Open();
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_TRUE(mCtrl->mMsg.mMagicGoldLockFlag);
  EXPECT_TRUE(mCtrl->mMsg.mPearlLockFlag);
  // Exactly the level both grounds need, so the comparison must let an equal level through.
  Record().mRoleClassicCannonLevel.iLevel = 10;
  Open();
  // Ground 11 also asks for 1,234,567 of item 2, which this case never grants, so the lock flag
  // follows the cannon level and not the item.
  EXPECT_FALSE(mCtrl->mMsg.mMagicGoldLockFlag);
  EXPECT_FALSE(mCtrl->mMsg.mPearlLockFlag);
  // Hidden, nothing is recomputed.
  mCtrl->HideWnd();
  // Level 1 would lock both grounds again; the flag stays down only because the window is hidden
  // when the refresh is called.
  Record().mRoleClassicCannonLevel.iLevel = 1;
  mCtrl->RefreshLockFlag();
  EXPECT_FALSE(mCtrl->mMsg.mMagicGoldLockFlag);
}

TEST_F(BulletFieldTest, AnOpenMagicHuntGroundOpensItsRoomWindowReturningToTheLobby) {
  // The level alone opens the way here, as no item is granted. The need for item 2 is tested on
  // the return from the gift window, in the next case.
  Record().mRoleClassicCannonLevel.iLevel = 10;
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item1/Button")));
  EXPECT_FALSE(WndShows());
  EXPECT_EQ(Calls(), (Strings{"MagicHunt+callback"}));
  // Answers for the room window by running the callback it was handed, which must lead to the
  // lobby and not back to this window.
  mMagicHunt->mReturn({});
  EXPECT_EQ(Calls().back(), "MainWnd.ShowWnd");
}

TEST_F(BulletFieldTest, AClosedMagicHuntGroundOffersTheEasyUpGiftAndRechecksOnItsReturn) {
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item1/Button")));
  Run(0.4);
  ASSERT_TRUE(NotOpenBoxShows());
  EXPECT_EQ(Text("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/Content"), "Hunt closed");
  EXPECT_TRUE(Shows("GroundNotOpenTipsWnd/Mask__"));
  // Closing the box does nothing further.
  Calls().clear();
  ASSERT_TRUE(widgets::Click("GroundNotOpenTipsWnd/MessageBox/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));

  // The box was closed without a choice, so it has to be opened again to reach its OK button.
  ASSERT_TRUE(widgets::Click(P("Item1/Button")));
  Run(0.4);
  Calls().clear();
  ASSERT_TRUE(widgets::Click("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/BtnOk"));
  // Ground 11 points to unlock row 5, which is type 1 with parameter 70, so the offer is gift 70.
  EXPECT_EQ(Calls(), (Strings{"EasyUp(70)+callback"}));
  ASSERT_TRUE(mEasyUp->mReturn);

  // Back from the gift still closed: nothing.
  Calls().clear();
  // The recorder keeps its callback, so it can be run three times here. Each run reads the
  // player's level and items afresh and ends differently: nothing, the tip, then the room window.
  mEasyUp->mReturn({});
  EXPECT_TRUE(Calls().empty());
  // Open now but short of the item: the tip with its name.
  Record().mRoleClassicCannonLevel.iLevel = 10;
  mEasyUp->mReturn({});
  EXPECT_EQ(Calls(), (Strings{"Tips(1, Need Diamond)"}));
  // With enough of it the room window opens over this window, which stays.
  PlayerDataGLOBAL::SetItemNum(2, 1234567);
  Calls().clear();
  mEasyUp->mReturn({});
  EXPECT_EQ(Calls(), (Strings{"MagicHunt+callback"}));
  EXPECT_TRUE(WndShows());
}

TEST_F(BulletFieldTest, TheUnlockOfferFollowsTheUnlockRowType) {
  struct Case {
    int unlock;
    Strings want;
  };
  // Differs from the 4 in row 7, so the result shows whether the level came from the player or
  // from the row.
  Record().mRoleVIPData.iLevel = 2;
  const Case cases[] = {
      {6, {"VIP(2)"}},  // the player's own VIP level
      {7, {"VIP(4)"}},
      {8, {}},   // an unknown type
      {99, {}},  // no unlock row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlock);
    // Only the unlock row changes from case to case. Cannon level 10 stays out of reach, so the
    // click keeps leading to the box.
    Grounds(Ground(11, 10, 0, 0, 0, c.unlock), Ground(21, 10, 0, 0, 0));
    Open();
    ASSERT_TRUE(widgets::Click(P("Item1/Button")));
    Run(0.4);
    Calls().clear();
    ASSERT_TRUE(widgets::Click("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/BtnOk"));
    // No "+callback" in the wanted calls: the VIP window is opened without a way back, unlike the
    // gift window.
    EXPECT_EQ(Calls(), c.want);
  }
}

TEST_F(BulletFieldTest, ThePearlGroundGoesThroughTheSharedEntryAndReturnsToTheLobbyOnlyWhenHidden) {
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item2/Button")));
  EXPECT_EQ(Calls(), (Strings{"GotoGround(21)"}));
  ASSERT_TRUE(mTask->mOut);
  Calls().clear();
  // The same callback is run twice, once with the window up and once hidden, so only the state of
  // the window can explain the different results.
  mTask->mOut({});  // this window still up: nothing
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(WndShows());
  mCtrl->HideWnd();
  Run(0.4);
  mTask->mOut({});
  EXPECT_EQ(Calls(), (Strings{"MainWnd.ShowWnd"}));
}

// The cannon level is never raised, so both grounds are still locked and their showcases must open
// all the same.
TEST_F(BulletFieldTest, ShowcasesOpenForTheirGrounds) {
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item1/Rewards/MoreBtn")));
  ASSERT_TRUE(widgets::Click(P("Item2/Rewards/MoreBtn")));
  EXPECT_EQ(Calls(), (Strings{"GroundShow(11)", "GroundShow(21)"}));
}

TEST_F(BulletFieldTest, SmallGamesAreGatedByPearlsThenVip) {
  const std::string pearlText = "၀င္ေရာက္ရန္ ပုလဲအေရအတြက္  1500 ထက္ပို (သို႔) ညီမွ်ရန္လိုသည္";
  Open();
  // Short of both: only the pearl text, the limit without digit groups.
  PlayerDataGLOBAL::SetItemNum(6, 1499);
  ASSERT_TRUE(widgets::Click(P("Item3/Button")));
  Run(0.4);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(BoxText(), pearlText);
  EXPECT_NE(BoxText().find("  1500 "), std::string::npos);  // two blanks before the number
  Calls().clear();
  ASSERT_TRUE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_EQ(Calls(), (Strings{"PearlExchange"}));

  // Pearls exactly at the limit pass; the VIP gate stops.
  PlayerDataGLOBAL::SetItemNum(6, 1500);
  ASSERT_TRUE(widgets::Click(P("Item3/Button")));
  Run(0.4);
  EXPECT_EQ(BoxText(), "VIP too low");
  Calls().clear();
  ASSERT_TRUE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  // The VIP window is opened at the level the limit asks for.
  EXPECT_EQ(Calls(), (Strings{"VIP(3)"}));
}

TEST_F(BulletFieldTest, PassingBothGatesOpensTheChooserWithTheLobbysCallback) {
  int returns = 0;
  Open([&returns](const GLOBAL::Params&) { ++returns; });
  // Both values sit exactly on their limits, VIP 3 and 1500 pearls, and both must pass.
  Record().mRoleVIPData.iLevel = 3;
  PlayerDataGLOBAL::SetItemNum(6, 1500);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item3/Button")));
  EXPECT_EQ(Calls(), (Strings{"PearlRoom+callback"}));
  EXPECT_FALSE(WndShows());
  // The chooser must hold the very callback the lobby gave to this window, so running it raises
  // the count to 1.
  mPearlRoom->mReturn({});
  EXPECT_EQ(returns, 1);

  // Limits of 0 are no gates.
  Limits(0, 0);
  Record().mRoleVIPData.iLevel = 0;
  PlayerDataGLOBAL::SetItemNum(6, 0);
  // Opened without a callback, which must replace the one from the first show; that is why the
  // chooser is recorded without "+callback" below.
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("Item3/Button")));
  EXPECT_EQ(Calls(), (Strings{"PearlRoom"}));
}

TEST_F(BulletFieldTest, CloseHidesThenCallsBackOrPlaysTheCloseSound) {
  // Starts as true, so a false afterwards proves both that the callback ran and that the window
  // was already hidden by then.
  bool shownAtReturn = true;
  Open([&shownAtReturn](const GLOBAL::Params&) { shownAtReturn = BulletFieldRoomWnd::Instance().isShow(); });
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_FALSE(shownAtReturn);
  // With a callback the close sound is left out; the second half of the case, without one, expects
  // it.
  EXPECT_TRUE(Calls().empty());
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_FALSE(WndShows());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

}  // namespace
}  // namespace roomstest
