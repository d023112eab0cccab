// The slot machine window against the test server, by clicks: opened from the small-game
// room, a bet chosen and spun, the spin played out to idle with the server's balance on the
// label, and an auto run of three spins started by holding SPIN.

#include <gtest/gtest.h>

#include "minigames/KingKongMainWnd.h"
#include "minigames/KingKongMainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

// kDown ends in a slash because the tests append the rest of a path to it. The other three are
// complete paths.
constexpr const char* kDown = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/";
constexpr const char* kSpin = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Right/bg4/SpinBtn";
constexpr const char* kAuto = "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Right/bg4/AutoBtn";
constexpr const char* kBalance = "KingKongMainWnd/TopLeft/MoveObj/Gold/Value";

// Reel x holds `cell(x)` in every row.
WebJson Spin(int multiple, bool winning) {
  // Seven lines summing to 8000 in thousandths, or none.
  const int win[6][3] = {{9, 2, 9}, {9, 9, 2}, {9, 2, 2}, {9, 0, 0}, {8, 1, 9}, {6, 5, 8}};
  // Area is built reel by reel: six arrays of three rows. In the losing case reel x holds the
  // number x in all rows, so no value appears on two reels.
  WebJson area = WebJson::array();
  for (int x = 0; x < 6; ++x)
    area.push_back(winning ? WebJson::array({win[x][0], win[x][1], win[x][2]}) : WebJson::array({x, x, x}));
  // Multiple is in thousandths of the stake and is what the server books. It is independent of the
  // reels: at a stake of 1000, 5000 here pays 5000 whatever the lines in Area add up to.
  return WebJson{{"Area", area}, {"GKKX", -1}, {"GKKY", -1}, {"Multiple", multiple}};
}

// Wraps one spin as a whole reply with an empty list of free spins, so a single bet is all there
// is to play out.
WebJson Result(WebJson bet) {
  return WebJson{{"BetRt", std::move(bet)}, {"FreeBetIx", -1}, {"FreeRt", WebJson::array()}};
}

class KingKongWndRoadTest : public PaidRoadFixture {
 protected:
  KingKongWndRoadTest() : PaidRoadFixture("fishkingkongwnd", "999KINGKONGWNDDEVICE") {}

  static KingKongMainWnd& W() { return KingKongMainWnd::Instance(); }
  void Open(std::int64_t gold, bool toIdle = true) {
    // The lobby comes first, since the edits below need the logged-in account on the server and
    // the player data in the client.
    ToLobby();
    auto rich = [gold](PlayerData& p) {
      p.mRoleItemPackage.drDatas[1] = RoleItemBase(1, gold, 0);
      p.mRoleClassicCannonLevel.iLevel = 60;
    };
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { rich(a.player); }));
    // The same edit goes to the client's copy. With only one side changed, the label and the
    // server's balance would start apart and the later comparisons would fail.
    rich(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/SmallGame")) << widgets::DumpTree();
    ASSERT_TRUE(ClickWhenShown("SmallGameRoomWnd/Item2/Button")) << widgets::DumpTree();
    if (toIdle)
      ASSERT_TRUE(RunUntil([] { return W().mGameState == KingKongMainWnd::STATE_IDLE; }))
          << widgets::DumpTree();
  }
};

TEST_F(KingKongWndRoadTest, ASpinByClicksSettlesAndTheLabelEndsOnTheServersBalance) {
  // The bets are set before the machine opens, because opening loads them. The first entry, 100,
  // becomes the starting bet, and one click on add moves it to 1000.
  mServer.Web().SetKingKongBets(1, {100, 1000, 10000});
  Open(500000);
  EXPECT_EQ(Label(kBalance), GLOBAL::NumToShowString(500000));
  EXPECT_EQ(W().mBetValue, 100);
  ASSERT_TRUE(ClickWhenShown(std::string(kDown) + "Left/bg3/type1/BetAddBtn"));
  EXPECT_EQ(Label(std::string(kDown) + "Left/bg3/type1/BetInfo/Num"), "[b]1000[/b]");
  // The result is queued before the click so that this spin receives it. Booked gold: 500000 -
  // 1000 + 5000 = 504000.
  mServer.Web().ScriptKingKongResult(Result(Spin(5000, true)));
  ASSERT_TRUE(ClickWhenShown(kSpin));
  ASSERT_TRUE(RunUntil([] { return W().mGameState == KingKongMainWnd::STATE_RUN; }));
  EXPECT_EQ(Requests(66), 1);
  // Booked at once; the label shows the stake taken until the spin has been shown.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 500000 + 4000);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerGold());
  EXPECT_EQ(Label(kBalance), GLOBAL::NumToShowString(499000));
  ASSERT_TRUE(RunUntil([] { return W().mGameState == KingKongMainWnd::STATE_RESULT; }));
  // The count is read while the state is still RESULT, before the wait for idle, and matches the
  // seven lines of the winning reels.
  EXPECT_EQ(W().mRound_Reward_Line_Num, 7);
  ASSERT_TRUE(RunUntil([] { return W().mGameState == KingKongMainWnd::STATE_IDLE; }));
  EXPECT_EQ(Label(kBalance), GLOBAL::NumToShowString(ServerGold()));
  // The tip shows the total of the lines on the reels, 8000 thousandths of the 1000 stake, while
  // the balance moved by the scripted Multiple of 5000.
  EXPECT_EQ(Label(std::string(kDown) + "Center/bg2/type1/WinTips/Num"),
            "[b]" + GLOBAL::NumToShowString(8000) + "[/b]");
}

TEST_F(KingKongWndRoadTest, HoldingSpinRunsThreeSpinsByItselfUntilAutoIsClickedOff) {
  mServer.Web().SetKingKongBets(1, {100, 1000});
  Open(500000);
  for (int m : {0, 1500, 300}) mServer.Web().ScriptKingKongResult(Result(Spin(m, false)));
  // The pointer is pressed without a release, so the frames run by the next wait count as holding.
  // It is let go only once the auto flag is set.
  ASSERT_TRUE(widgets::PressAt(kSpin));
  ASSERT_TRUE(RunUntil([] { return W().mAutoFlag; }));
  widgets::ReleasePointer();
  // Both conditions matter: the first two spins pass through RESULT as well. Stopping during the
  // third result leaves no time for a fourth spin to begin.
  ASSERT_TRUE(RunUntil([&] { return Requests(66) == 3 && W().mGameState == KingKongMainWnd::STATE_RESULT; }));
  ASSERT_TRUE(ClickWhenShown(kAuto));
  EXPECT_FALSE(W().mAutoFlag);
  ASSERT_TRUE(RunUntil([] { return W().mGameState == KingKongMainWnd::STATE_IDLE; }));
  Settle();
  // Counted again after settling, to show that no late spin was sent.
  EXPECT_EQ(Requests(66), 3);
  // Three stakes of 100 are taken; the multiples 0, 1500 and 300 pay 0, 150 and 30, which leaves
  // 499880.
  const std::int64_t want = 500000 - 300 + 150 + 30;
  EXPECT_EQ(ServerGold(), want);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), want);
  EXPECT_EQ(Label(kBalance), GLOBAL::NumToShowString(want));
}

TEST_F(KingKongWndRoadTest, AnEmptyBetListIsAFailedLoadWhoseBoxClosesTheMachine) {
  mServer.Web().SetKingKongBets(1, {});
  // Idle is not awaited, because with no bets the machine stays in STATE_WAIT.
  Open(500000, false);
  ASSERT_TRUE(RunUntil([] { return Shows("SysMessageWnd/MessageBox"); }));
  EXPECT_EQ(Label("SysMessageWnd/MessageBox/NormalMsg1/Content"), "လိုင္းမေကာင္းပါ");
  EXPECT_EQ(W().mGameState, KingKongMainWnd::STATE_WAIT);
  ASSERT_TRUE(ClickWhenShown("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_FALSE(KingKongMainWndController::Instance().IsShow(1));
  EXPECT_EQ(Requests(66), 0);
}

}  // namespace
}  // namespace testservertest
