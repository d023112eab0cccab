// The pearl ground's boss-kill record window against the test server: the client in the lobby
// (and at the server's pearl table) asks for the kills over loopback and lists them newest
// first, with the rows, times and rewards as the screen shows them.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "minigames/PearlGroundRecordWnd.h"
#include "minigames/PearlGroundRecordWndController.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "testserver/PaidRoadFixture.h"
#include "widgets/UIScrollView.h"

namespace testservertest {
namespace {

constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;
constexpr const char* kWnd = "PearlGroundRecordWnd";
constexpr const char* kList = "PearlGroundRecordWnd/AniObj/ScrollViewObj/ScrollView";
constexpr const char* kNoData = "PearlGroundRecordWnd/AniObj/ScrollViewObj/NoRankData";
constexpr const char* kClose = "PearlGroundRecordWnd/AniObj/CloseBtn/CloseBtn";

WebDtoKillBossRecordInfo Kill(std::uint32_t user, std::string nick, std::int64_t at,
                              std::vector<RewardItemBase> rewards = {{6, 500, false}}) {
  WebDtoKillBossRecordInfo r;
  r.UserID = user;
  r.Nickname = std::move(nick);
  r.GroundType = EGroundType::PearlGround;
  r.AddTime = at;
  r.Rewards = std::move(rewards);
  return r;
}

class PearlGroundRecordServerTest : public PaidRoadFixture {
 protected:
  PearlGroundRecordServerTest() : PaidRoadFixture("fishpearlrecord", "999PEARLRECORDDEV") {}

  void SetUp() override {
    PaidRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    ToLobby();
    if (HasFatalFailure()) return;
    // Midnight of 2023-11-14 in the server's zone.
    mMidnight = 1700000000000 / kDay * kDay - GLOBAL::s_lTimeZone;
  }
  int Asked() {
    int n = 0;
    for (const auto& r : mServer.Web().Log()) n += r.actionId == 30 ? 1 : 0;
    return n;
  }
  // Opens the window and waits for the answer to be drawn (or to have had its chance).
  void Open(GLOBAL::Callback callback = nullptr) {
    const int before = Asked();
    PearlGroundRecordWndController::Instance().ShowWnd(std::move(callback));
    ASSERT_TRUE(RunUntil([&] { return Asked() > before; }));
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < end && !Shows(kList) && !Shows(kNoData)) Tick();
    Settle();
  }
  static std::string Row(int i, const std::string& rest = "") {
    return std::string(kList) + "/Grid/Item" + std::to_string(i) + (rest.empty() ? "" : "/" + rest);
  }
  static PearlGroundRecordWnd::ItemInfo& RowInfo(std::size_t i) {
    return *PearlGroundRecordWnd::Instance().mScrollItems.at(i);
  }
  // How far a drag on the first row moves the list while the finger is down (the list may
  // settle against its edges after the release).
  float DragMovement() {
    widgets::UIPanel* panel = PearlGroundRecordWnd::Instance().mScrollViewPanel.Get();
    if (!widgets::PressAt(Row(1))) return -1;
    const float start = panel->GetGameObject().GetLocalPosition().y;
    widgets::DragBy({0, 120}, 6);
    const float moved = std::fabs(panel->GetGameObject().GetLocalPosition().y - start);
    widgets::ReleasePointer();
    Settle();
    return moved;
  }

  std::int64_t mMidnight = 0;
};

TEST_F(PearlGroundRecordServerTest, FiveKillsFillTheRowsNewestFirstAndDoNotScroll) {
  std::vector<WebDtoKillBossRecordInfo> kills;
  for (int i = 1; i <= 5; ++i) kills.push_back(Kill(9000 + i, "Hunter" + std::to_string(i), mMidnight + i * kHour));
  mServer.Web().SetKillBossRecords(kills);
  Open();
  const std::string screen = widgets::DumpTree();
  ASSERT_TRUE(Shows(kList)) << screen;
  EXPECT_FALSE(Shows(kNoData));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(Shows(Row(i))) << i;
    EXPECT_EQ(RowInfo(static_cast<std::size_t>(i - 1)).mUserID, std::to_string(9006 - i));
  }
  EXPECT_NE(screen.find("Hunter5"), std::string::npos) << screen;
  // Newest first: the fifth kill heads the list.
  EXPECT_LT(screen.find("Hunter5"), screen.find("Hunter1")) << screen;
  EXPECT_EQ(PearlGroundRecordWnd::Instance().mScrollItems.size(), 5u);
  // The column headers of the text table, and the draw orders from the window's depth.
  EXPECT_EQ(Label("PearlGroundRecordWnd/AniObj/Menu/Label1"), "Hunter");
  EXPECT_EQ(Label("PearlGroundRecordWnd/AniObj/Menu/Label2"), "Time");
  EXPECT_EQ(Label("PearlGroundRecordWnd/AniObj/Menu/Label3"), "Rewards");
  PearlGroundRecordWnd& wnd = PearlGroundRecordWnd::Instance();
  EXPECT_EQ(wnd.mResetDepth1.Get()->GetSortingOrder(), wnd.depth() * 100);
  EXPECT_EQ(wnd.mScrollViewPanel.Get()->GetSortingOrder(), wnd.depth() * 100 + 1);
  EXPECT_EQ(DragMovement(), 0.0f);
  // The request named the pearl ground.
  bool asked21 = false;
  for (const auto& r : mServer.Web().Log())
    if (r.actionId == 30) asked21 = r.data.value("GroundType", 0) == 21;
  EXPECT_TRUE(asked21);
}

TEST_F(PearlGroundRecordServerTest, ASixthKillAddsARow82BelowTheFifthAndTheListScrolls) {
  std::vector<WebDtoKillBossRecordInfo> kills;
  for (int i = 1; i <= 6; ++i) kills.push_back(Kill(9000 + i, "Diver" + std::to_string(i), mMidnight + i * kHour));
  mServer.Web().SetKillBossRecords(kills);
  Open();
  const std::string screen = widgets::DumpTree();
  ASSERT_EQ(PearlGroundRecordWnd::Instance().mScrollItems.size(), 6u) << screen;
  engine::GameObject* fifth = RowInfo(4).mGo.Get();
  engine::GameObject* sixth = RowInfo(5).mGo.Get();
  ASSERT_TRUE(fifth && sixth);
  EXPECT_EQ(sixth->GetParent(), fifth->GetParent());
  EXPECT_FLOAT_EQ(sixth->GetLocalPosition().y, fifth->GetLocalPosition().y - 82);
  EXPECT_FLOAT_EQ(sixth->GetLocalPosition().x, fifth->GetLocalPosition().x);
  EXPECT_TRUE(sixth->GetActiveInHierarchy());
  EXPECT_EQ(RowInfo(5).mUserID, "9001");  // the oldest last
  EXPECT_GT(DragMovement(), 1.0f);

  // Fewer kills next time: the surplus rows hide and the list is back at its origin.
  mServer.Web().SetKillBossRecords({Kill(9100, "Solo", mMidnight)});
  Open();
  EXPECT_TRUE(RowInfo(0).mGo.Get()->GetActiveInHierarchy());
  for (std::size_t i = 1; i < 6; ++i) EXPECT_FALSE(RowInfo(i).mGo.Get()->GetActiveSelf()) << i;
  EXPECT_EQ(PearlGroundRecordWnd::Instance().mScrollViewPanel.Get()->GetGameObject().GetLocalPosition().y, 0.0f);
  EXPECT_FALSE(PearlGroundRecordWnd::Instance().mScrollView.Get()->IsEnabled());
}

TEST_F(PearlGroundRecordServerTest, RewardsStandAloneOrSideBySideWithTheirCounts) {
  mServer.Web().SetKillBossRecords({
      Kill(1, "Two", mMidnight + 3 * kHour, {{6, 999, false}, {1, 1000, false}, {2, 5, false}}),
      Kill(2, "One", mMidnight + 2 * kHour, {{6, 1000, false}}),
      Kill(3, "None", mMidnight + 1 * kHour, {}),
      Kill(4, "Empty count", mMidnight, {{6, 0, false}, {1, 7, false}}),
  });
  Open();
  ASSERT_TRUE(Shows(kList)) << widgets::DumpTree();
  // Two rewards: the first at 0, the second right of its count; a third is not shown.
  EXPECT_EQ(Label(Row(1, "Rewards/Item1/ShuZi")), "X999");
  EXPECT_EQ(Label(Row(1, "Rewards/Item2/ShuZi")), "1,000");
  EXPECT_TRUE(Shows(Row(1, "Rewards/Item2")));
  engine::GameObject* r1 = RowInfo(0).mReward1.Get();
  engine::GameObject* r2 = RowInfo(0).mReward2.Get();
  widgets::UILabel* count1 = RowInfo(0).mReward1Num.Get();
  EXPECT_EQ(r1->GetLocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(r2->GetLocalPosition().x,
                  count1->GetGameObject().GetLocalPosition().x + static_cast<float>(count1->GetWidth()) + 50);
  EXPECT_GT(count1->GetWidth(), 0);
  EXPECT_EQ(r2->GetLocalPosition().y, r1->GetLocalPosition().y);
  // One reward: alone at 90, grouped without the X from 1000 on.
  EXPECT_EQ(RowInfo(1).mReward1.Get()->GetLocalPosition().x, 90.0f);
  EXPECT_EQ(Label(Row(2, "Rewards/Item1/ShuZi")), "1,000");
  EXPECT_FALSE(Shows(Row(2, "Rewards/Item2")));
  // No reward: both slots hidden; a count of 0 hides its slot.
  EXPECT_FALSE(Shows(Row(3, "Rewards/Item1")));
  EXPECT_FALSE(Shows(Row(3, "Rewards/Item2")));
  EXPECT_FALSE(Shows(Row(4, "Rewards/Item1")));
  EXPECT_TRUE(Shows(Row(4, "Rewards/Item2")));
  EXPECT_EQ(Label(Row(4, "Rewards/Item2/ShuZi")), "X7");
}

TEST_F(PearlGroundRecordServerTest, TimesShowOnTheTwelveHourClockAndNamesAsTyped) {
  mServer.Web().SetKillBossRecords({
      Kill(1, "Noon", mMidnight + 12 * kHour + 1000),
      Kill(2, "Evening", mMidnight + 13 * kHour + 5 * 60000 + 9000),
      Kill(3, "[ff0000]Red", mMidnight + 30 * 60000),
  });
  Open();
  ASSERT_TRUE(Shows(kList)) << widgets::DumpTree();
  EXPECT_EQ(Label(Row(1, "Time")), "2023.11.14 01:05:09");
  EXPECT_EQ(Label(Row(2, "Time")), "2023.11.14 12:00:01");
  EXPECT_EQ(Label(Row(3, "Time")), "2023.11.14 12:30:00");
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("\"[ff0000]Red\""), std::string::npos) << screen;
}

TEST_F(PearlGroundRecordServerTest, AnEmptyReplyShowsNoRankData) {
  mServer.Web().SetKillBossRecords({});
  Open();
  EXPECT_TRUE(Shows(kNoData)) << widgets::DumpTree();
  EXPECT_FALSE(Shows(kList));
}

TEST_F(PearlGroundRecordServerTest, AnErrorOrAnotherGroundsReplyLeavesBothHidden) {
  // Ground 20's kills answered for the asked pearl ground.
  mServer.Web().SetKillBossRecordsGround(20);
  Open();
  EXPECT_TRUE(Shows(kWnd));
  EXPECT_FALSE(Shows(kNoData)) << widgets::DumpTree();
  EXPECT_FALSE(Shows(kList));
  PearlGroundRecordWndController::Instance().HideWnd();
  Settle();

  mServer.Web().SetKillBossRecordsGround(0);
  mServer.Web().SetKillBossRecordsError(NetErrorCode::Fail);
  Open();
  EXPECT_TRUE(Shows(kWnd));
  EXPECT_FALSE(Shows(kNoData)) << widgets::DumpTree();
  EXPECT_FALSE(Shows(kList));
}

TEST_F(PearlGroundRecordServerTest, CloseHidesAndRunsTheCallback) {
  int closed = 0;
  bool empty = false;
  Open([&](const GLOBAL::Params& p) {
    ++closed;
    empty = p.empty();
  });
  ASSERT_TRUE(ClickWhenShown(kClose)) << widgets::DumpTree();
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(empty);
  EXPECT_FALSE(Shows(kWnd));
}

TEST_F(PearlGroundRecordServerTest, AtThePearlTableTheFunctionWindowsRecordButtonShowsTheServedKills) {
  mServer.SnapshotClientTables();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(21);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << widgets::DumpTree();
  ASSERT_EQ(phase.mGroundID, 21);
  // The day's first table offers the free auto fire: the player declines it first.
  ASSERT_TRUE(ClickWhenShown("FreeFireStartTipsWnd/AniMove/CloseBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("GroundBaseFunctionWnd/PearlBossRecordInfo/OpenBtn")) << widgets::DumpTree();
  // The content's two pearl-ground kills, not the other ground's.
  ASSERT_TRUE(RunUntil([] { return Shows(kList); })) << widgets::DumpTree();
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("Pearl Diver"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Captain Reef"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Deep Hunter"), std::string::npos) << screen;
  EXPECT_LT(screen.find("Pearl Diver"), screen.find("Captain Reef"));
  EXPECT_FALSE(Shows(Row(3)));
}

}  // namespace
}  // namespace testservertest
