// The slot machine against the test server: opened by a click from the small-game window, the
// bet list loads (65) and bets settle by scripted results (66). The spin command is sent the
// way the window sends it; the client's balance ends where the server's is, and a reply the
// client cannot play books nothing.

#include <gtest/gtest.h>

#include <any>

#include "minigames/KingKongMainWnd.h"
#include "minigames/KingKongMainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/PaidRoadFixture.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace testservertest {
namespace {

constexpr const char* kBox = "SysMessageWnd/MessageBox";
constexpr const char* kBoxContent = "SysMessageWnd/MessageBox/NormalMsg1/Content";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";

// A spin of a plain area (no winning line matters here) with that multiple.
WebJson Area(int multiple, int cell = 1, int gkkx = -1, int gkky = -1) {
  WebJson area = WebJson::array();
  for (int x = 0; x < 6; ++x) area.push_back(WebJson::array({cell, (x + 2) % 10, (x + 5) % 10}));
  return WebJson{{"Area", area}, {"GKKX", gkkx}, {"GKKY", gkky}, {"Multiple", multiple}};
}

WebJson Result(WebJson bet, int freeBetIx = -1, std::vector<WebJson> free = {}) {
  return WebJson{{"BetRt", std::move(bet)}, {"FreeBetIx", freeBetIx}, {"FreeRt", free}};
}

class KingKongRoadTest : public PaidRoadFixture {
 protected:
  KingKongRoadTest() : PaidRoadFixture("fishkingkongroad", "999KINGKONGDEVICE") {}

  void Open(std::int64_t gold) {
    ToLobby();
    auto rich = [gold](PlayerData& p) {
      p.mRoleItemPackage.drDatas[1] = RoleItemBase(1, gold, 0);
      p.mRoleClassicCannonLevel.iLevel = 60;
    };
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) { rich(a.player); }));
    rich(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/SmallGame")) << widgets::DumpTree();
    ASSERT_TRUE(ClickWhenShown("SmallGameRoomWnd/Item2/Button")) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([] { return KingKongMainWndController::KingKongData().has_value(); }));
    ASSERT_TRUE(KingKongMainWndController::Instance().IsShow(1));
  }
  // The window's SPIN: bet index in arg1, the amount boxed in arg3.
  void Spin(int index) {
    Message m;
    m.major = static_cast<int>(EGameMsg::KingKongMainWnd);
    m.cmd = KingKongMainWndController::CMD_BET;
    m.arg1 = index;
    m.arg3 = KingKongMainWndController::GetBetNum(index);
    MessageManager::Instance().SendMessage(&m);
  }
  bool SettleBet(int index) {
    const int before = Requests(66);
    auto& msg = KingKongMainWndController::Instance().mMsg;
    msg.Reset();  // the flags of the last update stay until the next one
    Spin(index);
    return RunUntil([&] { return Requests(66) == before + 1 && (msg.updateForBet || msg.updateBetError); });
  }
};

TEST_F(KingKongRoadTest, BetsSettleAtOnceAndTheBalanceFollowsTheServer) {
  mServer.Web().SetKingKongBets(1, {100, 1000, 10000});
  Open(500000);
  EXPECT_FALSE(KingKongMainWndController::Instance().IsShow(6));
  ASSERT_EQ(*KingKongMainWndController::GetKingKongBetNums(), (std::vector<std::int64_t>{100, 1000, 10000}));
  // 1000 staked, 1500 per mille back, three free spins at 10000: 0, 2500 and -300 per mille.
  mServer.Web().ScriptKingKongResult(Result(Area(1500), 2, {Area(0), Area(2500), Area(-300)}));
  ASSERT_TRUE(SettleBet(1));
  const auto& ctrl = KingKongMainWndController::Instance();
  EXPECT_TRUE(ctrl.mMsg.updateForBet);
  EXPECT_EQ(ctrl.mBetIndex, 1);
  EXPECT_EQ(ctrl.mKingKongBetResult.BetResult.FreeRt.size(), 3u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 500000 + 1500 - 1000 + 0 + 25000 - 3000);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerGold());
  // Without a scripted result the server settles a paid spin of multiple 0: the stake goes.
  ASSERT_TRUE(SettleBet(0));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 522500 - 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), ServerGold());
  EXPECT_FALSE(Shows(kBox));
}

TEST_F(KingKongRoadTest, RepliesTheClientCannotPlayAreFailedBetsThatBookNothing) {
  Open(500000);
  const struct {
    const char* what;
    WebJson result;
  } cases[] = {
      {"a cell of 11", Result(Area(0, 11))},
      {"a cell of -1", Result(Area(0, -1))},
      {"a giant at reel 4", Result(Area(0, 1, 4, 0))},
      {"a giant at row 1", Result(Area(0, 1, 0, 1))},
      {"a giant without its row", Result(Area(0, 1, 2, -1))},
      {"free spins with FreeBetIx -1", Result(Area(0), -1, {Area(100)})},
      {"free spins with FreeBetIx past the list", Result(Area(0), 4, {Area(100)})},
      {"a free spin with a bad cell", Result(Area(0), 0, {Area(100, 12)})},
  };
  const auto& ctrl = KingKongMainWndController::Instance();
  for (const auto& c : cases) {
    const std::int64_t before = PlayerDataGLOBAL::ItemNum(1);
    mServer.Web().ScriptKingKongResult(c.result);
    ASSERT_TRUE(SettleBet(0)) << c.what;
    EXPECT_TRUE(ctrl.mMsg.updateBetError) << c.what;
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), before) << c.what;
  }
  // A giant at the last reel it may take (3) on row 0 is fine.
  mServer.Web().ScriptKingKongResult(Result(Area(2000, 10, 3, 0)));
  ASSERT_TRUE(SettleBet(0));
  EXPECT_TRUE(ctrl.mMsg.updateForBet);
}

TEST_F(KingKongRoadTest, TooLittleGoldShowsTheBoxWhoseOkOpensTheGoldSheet) {
  mServer.Web().SetKingKongBets(1, {100, 10000000});
  Open(500000);
  Spin(1);
  EXPECT_TRUE(KingKongMainWndController::Instance().mMsg.updateBetError);
  ASSERT_TRUE(RunUntil([] { return Shows(kBox); }));
  EXPECT_EQ(Label(kBoxContent), "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္ပါ၊ ေ႐ႊဒဂၤါး ဝယ္ရန္ ေငြျဖည့္လိုပါသလား။");
  ASSERT_TRUE(ClickWhenShown(kBoxOk));
  ASSERT_TRUE(RunUntil([] { return Shows("ShopWnd"); })) << widgets::DumpTree();
  EXPECT_EQ(Requests(66), 0);
}

TEST_F(KingKongRoadTest, AFailedBetListClosesTheMachineThroughTheBox) {
  mServer.Web().SetKingKongBets(1, {});
  ToLobby();
  // The server refuses item type 3; the box's close closes the machine with its callback.
  int closed = 0;
  KingKongMainWndController::Instance().ShowWnd(3, [&](const GLOBAL::Params&) { ++closed; });
  ASSERT_TRUE(RunUntil([] { return Shows(kBox); }));
  EXPECT_EQ(Label(kBoxContent), "လိုင္းမေကာင္းပါ");
  EXPECT_FALSE(KingKongMainWndController::KingKongData().has_value());
  ASSERT_TRUE(ClickWhenShown(kBoxOk));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(KingKongMainWndController::Instance().IsShow(3));
}

}  // namespace
}  // namespace testservertest
