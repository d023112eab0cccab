// The magic-hunt room window against the local test server on loopback: the opening (other
// windows hidden, the three numbers), the numbers after a refresh with the ranking's rows
// keeping their places, the buttons that act without the controller, and a visit to the
// ground and back through a recording go-to-ground flow.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "grounds/MagicHuntToplistWnd.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ExchangeWndController.h"
#include "tasks/TaskWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kRoom = "MagicHuntGroundRoomWnd";

// Makes a full object path from one relative to the room window.
std::string R(const std::string& tail) { return std::string(kRoom) + "/" + tail; }

class RecGoto : public TaskWndController {
 public:
  // Goes nowhere: it records the ground and keeps the callback, so the test itself plays the visit
  // and decides when the player returns.
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("goto " + std::to_string(groundID));
    mBack = std::move(callback);
  }
  GLOBAL::Callback mBack;
};

class RecExchange : public ExchangeWndController {
 public:
  void ShowWnd(SheetType sheetType) override { Calls().push_back("exchange " + std::to_string(static_cast<int>(sheetType))); }
};

class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel));
  }
};

class RecCountTips : public MagicHuntExchangeCountTipsWndController {
 public:
  void ShowWnd() override { Calls().push_back("count tips"); }
};

// Runs the real room and ranking windows; the go-to-ground flow, the mall, the VIP window and the
// count tips are recorders.
class MagicHuntGroundRoomWndTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    MagicHuntToplistWnd::Install<MagicHuntToplistWnd>();
    MagicHuntGroundRoomWnd::Install<MagicHuntGroundRoomWnd>();
    // Install returns the recorder, and the pointer gives the test access to the callback it
    // keeps.
    mGoto = &TaskWndController::Install<RecGoto>();
    ExchangeWndController::Install<RecExchange>();
    VIPWndController::Install<RecVIP>();
    MagicHuntExchangeCountTipsWndController::Install<RecCountTips>();
    Config(18, R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":8,"RewardItems":[],"ScoreLimit":1}]}]})");
    // Eight places with the player in the second, which the tests see as rank "2" and as the row
    // with index 1.
    List(5, true, Places(8, 2));
    MyScore(5, 98000);
    // Seven digits, so a thousands separator would be visible in the label.
    PlayerDataGLOBAL::SetItemNum(5, 1234567);
    PlayerDataGLOBAL::SetItemNum(111, 3);
  }
  // The callback records "lobby", which tells a test when the window handed control back. Settle
  // runs after the window is shown, before anything is read.
  bool Open() {
    MagicHuntGroundRoomWndController::Instance().ShowWnd([](const GLOBAL::Params&) { Calls().push_back("lobby"); });
    return RunUntil([] { return MagicHuntGroundRoomWnd::Instance().isShow(); }) && Settle();
  }
  static std::string Num(const char* which) { return Text(R(std::string("CenterPanel/MyInfo/") + which + "/Num")); }
  static std::string RowName(int index) {
    engine::GameObject* go = widgets::FindUIObject(R("ToplistPanel/SupperScrollView/ScrollView/Wrapper"));
    auto* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
    engine::GameObject* row = list ? list->GetRowObject(index) : nullptr;
    engine::GameObject* name = row ? row->Find("Type2/NickName") : nullptr;
    widgets::UILabel* label = name ? name->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  RecGoto* mGoto = nullptr;
};

TEST_F(MagicHuntGroundRoomWndTest, OpeningHidesTheOtherWindowsAndShowsTheNumbers) {
  // The ranking is opened first so that there is a window to hide; its requests are cleared before
  // the room opens and do not count below.
  MagicHuntToplistWndController::Instance().ShowWnd(nullptr);
  ASSERT_TRUE(RunUntil([] { return MagicHuntToplistWnd::Instance().isShow(); }) && Settle());
  ClearAll();
  ASSERT_TRUE(Open());
  EXPECT_FALSE(MagicHuntToplistWnd::Instance().isShow());
  // The configuration is asked for before the list, and each of them once.
  EXPECT_EQ(Steps(), (Strings{"config 18", "list 5 today"}));
  EXPECT_EQ(Count("sound open2"), 1);
  EXPECT_EQ(Count("main music"), 1);
  EXPECT_EQ(Num("MagicGold"), "1234567");  // no thousands separators
  EXPECT_EQ(Num("MagicExchangeToken"), "3");
  // Compared with the player data's own calculation, so the check does not depend on the VIP
  // table's numbers.
  EXPECT_EQ(Num("MagicExchangeCount"), std::to_string(PlayerDataGLOBAL::MagicGoldExchangeFreeCount()));
  EXPECT_EQ(Text(R("ToplistPanel/MyRank/RankNum")), "2");
}

TEST_F(MagicHuntGroundRoomWndTest, ARefreshShowsNewNumbersAndTheRowsKeepTheirPlaces) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(RowName(1), "[b]Me[/b]");
  // A payment or an exchange changes the items, then refreshes the window.
  PlayerDataGLOBAL::SetItemNum(5, 1000);
  PlayerDataGLOBAL::SetItemNum(111, 9);
  // Cleared after opening, so any request found below would come from the refresh.
  ClearAll();
  MagicHuntGroundRoomWndController::Instance().RefreshMyInfo();
  Frames(2);
  EXPECT_EQ(Num("MagicGold"), "1000");
  EXPECT_EQ(Num("MagicExchangeToken"), "9");
  EXPECT_TRUE(Steps().empty());  // the ranking is not asked again
  // The reset record does not reach the list; rows drawn now keep the ranking's places.
  engine::GameObject* go = widgets::FindUIObject(R("ToplistPanel/SupperScrollView/ScrollView/Wrapper"));
  auto* list = go->GetComponent<widgets::UIRecycleList>();
  EXPECT_EQ(list->GetDataSize(), 8);
  // Makes the list draw its rows again from the data it holds; a refresh that had spoiled that
  // data would show here and not in the rows already drawn.
  list->Resize(8);
  Frames(1);
  EXPECT_EQ(RowName(1), "[b]Me[/b]");
  EXPECT_TRUE(On(R("ToplistPanel/SupperScrollView/ScrollView")));
}

TEST_F(MagicHuntGroundRoomWndTest, TheButtonsWithoutTheController) {
  ASSERT_TRUE(Open());
  ClearAll();
  ASSERT_TRUE(Click(R("FontPanel/RewardBtn/RewardBtn")));
  ASSERT_TRUE(Click(R("CenterPanel/MyInfo/MagicExchangeToken/AddBtn")));
  ASSERT_TRUE(Click(R("CenterPanel/MyInfo/MagicExchangeCount/AddBtn")));
  ASSERT_TRUE(Click(R("FontPanel/ExchangeCountTips/Btn")));
  // The whole record is compared in order, so each click has to cause exactly one call and nothing
  // beside it.
  EXPECT_EQ(TakeCalls(), (Strings{"tips 10", "exchange 1", "vip " + std::to_string(PlayerDataGLOBAL::VIPLevel()),
                                  "count tips"}));
}

TEST_F(MagicHuntGroundRoomWndTest, AVisitToTheGroundReopensTheWindowAndClosingReturnsToTheLobby) {
  ASSERT_TRUE(Open());
  ClearAll();
  ASSERT_TRUE(Click(R("FontPanel/EnterBtn/EnterBtn")));
  EXPECT_EQ(Count("goto 11"), 1);
  // Checked before the calls below, since invoking an empty callback would throw.
  ASSERT_TRUE(mGoto->mBack);
  // The flow hides the windows when the player leaves the ground, then calls back.
  MagicHuntGroundRoomWnd::Instance().Hide();
  Frames(1);
  ClearAll();
  mGoto->mBack({});
  ASSERT_TRUE(RunUntil([] { return MagicHuntGroundRoomWnd::Instance().isShow(); }) && Settle());
  // Coming back loads the configuration and the list again, in the same order as the first
  // opening.
  EXPECT_EQ(Steps(), (Strings{"config 18", "list 5 today"}));
  // A call back while shown changes nothing.
  ClearAll();
  mGoto->mBack({});
  Frames(5);
  EXPECT_TRUE(Steps().empty());
  ASSERT_TRUE(Click(R("FontPanel/BackBtn/BackBtn")));
  EXPECT_FALSE(MagicHuntGroundRoomWnd::Instance().isShow());
  // The callback given at the first opening is still held after the visit and is called once.
  EXPECT_EQ(Count("lobby"), 1);
  EXPECT_EQ(Count("sound close1"), 1);
}

TEST_F(MagicHuntGroundRoomWndTest, AFailedConfigurationKeepsTheWindowClosed) {
  FailNext("config 18");
  // Open is not used because it waits for the window to be shown, which must not happen here.
  MagicHuntGroundRoomWndController::Instance().ShowWnd([](const GLOBAL::Params&) { Calls().push_back("lobby"); });
  ASSERT_TRUE(RunUntil([&] { return !Steps().empty(); }));
  // The wait above ends when the request is recorded; these frames leave time for the failure to
  // arrive and be handled.
  Frames(20);
  EXPECT_FALSE(MagicHuntGroundRoomWnd::Instance().isShow());
  // The failure does not count as closing the window, so the lobby callback is not called.
  EXPECT_EQ(Count("lobby"), 0);
}

}  // namespace
}  // namespace rankfilltest
