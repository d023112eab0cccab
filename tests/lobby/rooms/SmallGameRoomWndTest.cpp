// The small-game room window: its entry texts, the match data reload behind the waiting
// cover, and the gold and cannon-level gates of its two games, driven by clicks with recording
// stand-ins for the games, the match reload and the waiting cover.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/ZR_ConstantConfig.h"
#include "lobby/rooms/ChooserFakes.h"
#include "lobby/rooms/SmallGameRoomWnd.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace roomstest {
namespace {

// {0} stands for the number.
const std::string kGoldText = " ၀င္ရန္အတြက္ ေ႐ႊဒဂၤါးမ်ားသည္ {0} ထက္ႀကီးသည္သို႔မဟုတ္ညီမွ်ရမည္";
const std::string kCannonText = "၀င္ရန္အတြက္ အေျမာက္အဆင့္ သည္ {0} ထက္ႀကီးသည္သို႔မဟုတ္ညီမွ်ရမည္";

// The pattern must hold {0}: without it find gives npos and replace throws. Only the first {0} is
// filled, so "Bet {0}" with "1000" gives "Bet 1000".
std::string With(const std::string& pattern, const std::string& number) {
  std::string s = pattern;
  s.replace(s.find("{0}"), 3, number);
  return s;
}

class SmallGameTest : public ChooserTest {
 protected:
  void SetUp() override {
    ChooserTest::SetUp();
    // Gem maze: 1,234,567 gold and cannon level 10 (bet 1000); slot machine: no needs.
    Limits(1234567, 10, 0, 1);
    mCtrl = &SmallGameRoomWndController::Install<SmallGameRoomWndController>();
    // Drops whatever the set-up recorded, so a test's first comparison sees its own calls only.
    Calls().clear();
  }
  // Replaces the whole constants table with one row, so limits not named here go back to their
  // defaults. A window that is already made keeps its old texts until it is destroyed.
  void Limits(std::int64_t gemGold, int gemLevel, std::int64_t kingGold, int kingLevel) {
    ZR_ConstantConfig c;
    c.ID = 1;
    c.GemMazeGoldLimit = gemGold;
    c.GemMazeCannonLevelLimit = gemLevel;
    c.KingKongGoldLimit = kingGold;
    c.KingKongCannonLevelLimit = kingLevel;
    Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{c});
  }
  void Open(GLOBAL::Callback callback = nullptr) {
    mCtrl->ShowWnd(std::move(callback));
    Run(0.4);
  }
  static std::string P(const std::string& rest) { return "SmallGameRoomWnd/" + rest; }
  // Card 1 is the gem maze and card 2 the slot machine, the same numbers Enter takes.
  std::string Desc(int card, const std::string& label) {
    return Text(P("Item" + std::to_string(card) + "/Button/JingBiPaoDengJi/" + label));
  }
  bool WndShows() { return SmallGameRoomWnd::Instance().isShow(); }
  // A failed ASSERT in here ends only this helper; the calling test runs on, so its later checks
  // may fail as well.
  void Enter(int card) {
    ASSERT_TRUE(widgets::Click(P("Item" + std::to_string(card) + "/Button")));
    Run(0.4);
  }

  SmallGameRoomWndController* mCtrl = nullptr;
};

TEST_F(SmallGameTest, ShowReloadsTheMatchDataBehindTheWaitingCover) {
  Open();
  // The cover is asked for before the reload, and nothing hides it until the reply comes.
  EXPECT_EQ(Calls(), (Strings{"sound open2", "Waiting(1000, delayed)", "GetMatchAllData"}));
  ASSERT_TRUE(mMatch->mReply);
  Calls().clear();
  // The reply is called by hand with false, the failing case, to show that the cover does not
  // depend on the result.
  mMatch->mReply(GLOBAL::Params{false});  // success or not, the cover goes
  EXPECT_EQ(Calls(), (Strings{"Waiting.Hide"}));
  EXPECT_TRUE(WndShows());
}

TEST_F(SmallGameTest, EntryTextsFollowTheLimits) {
  struct Case {
    std::int64_t gold;
    int level;
    std::string coinLimit, cannonLevel, single;
  };
  // The level limit is written as that level's bet, so 10 reads 1000 and 20 reads 25000. Two
  // limits fill the two separate labels; a lone one moves to SingleDesc and leaves the others
  // empty.
  const Case cases[] = {
      {1234567, 10, "Gold 1,234,567", "Bet 1000", ""},  // both
      {0, 1, "", "", ""},                               // a level limit of 1 is none
      {0, 20, "", "", "Bet 25000"},
      {5000, 1, "", "", "Gold 5,000"},
      {5000, 0, "", "", "Gold 5,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    SCOPED_TRACE(c.level);
    SmallGameRoomWnd::Instance().Destroy();  // the texts are written when the window is made
    // Both games get the same limits, so one expected row serves both cards.
    Limits(c.gold, c.level, c.gold, c.level);
    Open();
    for (int card = 1; card <= 2; ++card) {
      EXPECT_EQ(Desc(card, "CoinLimitDesc"), c.coinLimit) << card;
      EXPECT_EQ(Desc(card, "CannonLevelDesc"), c.cannonLevel) << card;
      EXPECT_EQ(Desc(card, "SingleDesc"), c.single) << card;
      // The layout's visibility stays.
      EXPECT_TRUE(Shows(P("Item" + std::to_string(card) + "/Button/JingBiPaoDengJi/SingleDesc")));
    }
  }
}

TEST_F(SmallGameTest, GoldAndLevelAtTheirLimitsOpenTheGameOverThisWindow) {
  // Exactly the limit is enough: 1234567 gold against 1234567 and level 10 against 10 both pass.
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  Record().mRoleClassicCannonLevel.iLevel = 10;
  Open();
  Calls().clear();
  Enter(1);
  Enter(2);
  // No close sound stands between the two entries, because the room stays open under the games.
  EXPECT_EQ(Calls(), (Strings{"GemMaze(1)", "KingKong(1)"}));
  EXPECT_TRUE(WndShows());
  EXPECT_FALSE(BoxShows());
}

TEST_F(SmallGameTest, NoLimitsLetEveryPlayerIn) {
  Limits(0, 1, 0, 1);
  // With a gold limit of 0 even an empty purse passes.
  PlayerDataGLOBAL::SetItemNum(1, 0);
  Open();
  Calls().clear();
  Enter(1);
  EXPECT_EQ(Calls(), (Strings{"GemMaze(1)"}));
}

TEST_F(SmallGameTest, ShortOfBothShowsOnlyTheGoldTextThenTheCannonText) {
  // One gold short of the limit, with the cannon level short too. The gold check comes first, so
  // its text alone shows.
  PlayerDataGLOBAL::SetItemNum(1, 1234566);
  Open();
  Calls().clear();
  Enter(1);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(BoxText(), With(kGoldText, "1234567"));  // a plain number
  EXPECT_EQ(BoxText().front(), ' ');
  EXPECT_TRUE(Shows("SysMessageWnd/Mask__"));
  ASSERT_TRUE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  // The two sounds are the box opening and closing; no game call follows the press.
  EXPECT_EQ(Calls(), (Strings{"sound open2", "sound close1"}));  // the answer does nothing more

  // Only the gold is put right and the room is not reopened, so the gate has to read the amount at
  // the press. The level now fails, and its text names the bet 1000, not level 10.
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  Enter(1);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(BoxText(), With(kCannonText, "1000"));
  EXPECT_NE(BoxText().front(), ' ');
}

TEST_F(SmallGameTest, CloseCallsBackThenDropsTheCallbackAndHides) {
  int returns = 0;
  // The lambda holds a reference to this test's local, so it must not outlive the test; the check
  // on mCallback below shows it is let go.
  Open([&returns](const GLOBAL::Params&) { ++returns; });
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_EQ(returns, 1);
  // With a callback set no close sound is recorded; the second close, without one, records "sound
  // close1".
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(mCtrl->mCallback);
  EXPECT_FALSE(WndShows());
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  EXPECT_FALSE(WndShows());
}

}  // namespace
}  // namespace roomstest
