// The gold and warhead top list against the scripted web API on the manual clocks: kept
// lists reused within the server hour, the rows and own line, the countdown, and the
// opening and sheet-change states gating the clicks.

#include <gtest/gtest.h>

#include "RankingKit.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "popups/SysMessageWnd.h"
#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "player/PlayerDataGLOBAL.h"
#include "ranking/ToplistWnd.h"
#include "ranking/ToplistWndController.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"

namespace rankingtest {
namespace {

using engine::testing::HttpTestResponse;

constexpr const char* kAni = "ToplistWnd/AniObj";

class ToplistWndTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    const std::vector<ZR_StringCfg> texts = {
        {150, "文本", "T150"}, {151, "文本", "T151"}, {152, "文本", "T152"}, {153, "文本", "T153"}};
    const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
    TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_StringCfgManager::TABLE_NAME) return table;
      return std::nullopt;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ToplistWndController::Install<ToplistWndController>();
  }
  // A reply stamped with a server time (the sender sets the clock from it).
  void Reply(int action, const json& data, std::int64_t serverTime, std::uint32_t code = 0) {
    json envelope = {{"ErrorCode", code},
                     {"Action", std::to_string(action)},
                     {"Message", "m"},
                     {"ServerTime", serverTime},
                     {"Data", data.dump()}};
    mWeb.Raw(action, HttpTestResponse::Text(200, envelope.dump(), "application/json"));
  }
  static json Gold(int n, std::uint32_t meAt = 0) {
    json rows = json::array();
    for (int i = 1; i <= n; ++i)
      rows.push_back({{"Link", 900 + i},
                      {"UserID", i == static_cast<int>(meAt) ? kMe : 5000 + i},
                      {"Nickname", "G" + std::to_string(i)},
                      {"FaceID", 1},
                      {"Gold", 1000 * i}});
    return {{"Records", rows}, {"TotalCount", n}};
  }
  static json Bullets(const std::vector<std::pair<int, std::uint32_t>>& rows) {
    json out = json::array();
    for (const auto& [link, user] : rows)
      out.push_back({{"Link", link},
                     {"UserID", user},
                     {"Nickname", "W" + std::to_string(link)},
                     {"FaceID", 2},
                     {"Bullet1", 12345},
                     {"Bullet2", 2},
                     {"Bullet3", 3}});
    return {{"Records", out}, {"TotalCount", rows.size()}};
  }
  ToplistWnd& Wnd() { return ToplistWnd::Instance(); }
  ToplistWndController& Top() { return ToplistWndController::Instance(); }
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return engine::WebRequest::ActiveCount() == 0; }));
    Frames(2);
  }
  std::string Label(const engine::Ref<widgets::UILabel>& l) {
    return l.Get() ? l.Get()->GetText() : "<none>";
  }
  static bool On(engine::GameObject* go) { return go && go->GetActiveInHierarchy(); }
  bool Selected(int tab) { return On(Wnd().mSheetItems[tab].mSelected.Get()); }
  std::string Countdown() { return Label(Wnd().mLessRankTime); }
};

TEST_F(ToplistWndTest, KeptListsWithinTheServerHourAndTheCountdown) {
  Reply(kBulletRank, Bullets({{5, 7001}, {6, 7002}}), Utc(2026, 5, 10, 10, 20, 0));
  Top().ShowWnd(EToplistType::Warhead, nullptr);
  Settle();
  ASSERT_EQ(Requests(kBulletRank).size(), 1u);
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(0));
  EXPECT_EQ(Countdown(), "00:40:00");
  // The warhead rows keep the server's rank: Link 5 first, shown as its number.
  ASSERT_EQ(Wnd().mWarheadInfos.size(), 2u);
  EXPECT_EQ(Wnd().mWarheadInfos[0].Rank, 5);
  EXPECT_EQ(Wnd().mWarheadInfos[0].Value1, "X12,345");

  // Switched to gold and back at 10:40: the warhead list is reused.
  Reply(kGoldRank, Gold(3), Utc(2026, 5, 10, 10, 40, 0));
  engine::Engine::Tick(1.0);
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "/Sheet1/Normal"));
  Settle();
  EXPECT_EQ(Requests(kGoldRank).size(), 1u);
  EXPECT_TRUE(Selected(0));
  EXPECT_EQ(Countdown(), "00:20:00");
  engine::Engine::Tick(1.0);
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "/Sheet2/Normal"));
  Settle();
  EXPECT_EQ(Requests(kBulletRank).size(), 1u);
  EXPECT_TRUE(Selected(1));

  // The countdown runs down to 00:00:00 and stays there without a fetch.
  for (int i = 0; i < 30; ++i) engine::Engine::Tick(100.0);
  EXPECT_EQ(Countdown(), "00:00:00");
  EXPECT_EQ(Requests(kBulletRank).size(), 1u);

  // In the next server hour the sheet is fetched again.
  mMain->SetServerTimeStamp(Utc(2026, 5, 10, 11, 0, 0));
  Reply(kGoldRank, Gold(1), Utc(2026, 5, 10, 11, 0, 0));
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "/Sheet1/Normal"));
  Settle();
  EXPECT_EQ(Requests(kGoldRank).size(), 2u);
}

TEST_F(ToplistWndTest, GoldRowsRankedByPositionListingAtMostAHundred) {
  PlayerDataGLOBAL::SetItemNum(1, 12345);
  Reply(kGoldRank, Gold(150, 2), Utc(2026, 5, 10, 10, 20, 0));
  Top().ShowWnd(EToplistType::Treasure, nullptr);
  Settle();
  EXPECT_EQ(Top().mMsg.mItemNum, 150);
  ASSERT_NE(Wnd().mWrapper.Get(), nullptr);
  EXPECT_EQ(Wnd().mWrapper.Get()->GetDataSize(), 100);
  // Position, not Link; the own row carries the player's own name.
  EXPECT_EQ(Wnd().mTreasureInfos[0].Rank, 1);
  EXPECT_EQ(Wnd().mTreasureInfos[1].Name, kMyName);
  EXPECT_EQ(Wnd().mTreasureInfos[1].Rank, 2);
  // Top three from the first rows; the own line ranked 2 shows the medal.
  EXPECT_EQ(Wnd().mTopThreeInfos[0].mUserID, 5001u);
  EXPECT_TRUE(On(Wnd().mMyInfo.mRankIcon.Get() ? &Wnd().mMyInfo.mRankIcon.Get()->GetGameObject() : nullptr));
  EXPECT_EQ(Wnd().mMyInfo.mRankIcon.Get()->GetSpriteName(), "toplistwnd_item_top2icon");
  EXPECT_EQ(Label(Wnd().mMyInfo.mSheet2Value1), "X12,345");
  EXPECT_FALSE(On(Wnd().mMyInfo.mSheet1Data.Get()));
}

TEST_F(ToplistWndTest, OwnWarheadCountsGroupedUnrankedPlainRanked) {
  PlayerDataGLOBAL::SetItemNum(104, 12345);
  PlayerDataGLOBAL::SetItemNum(103, 1000);
  PlayerDataGLOBAL::SetItemNum(102, 7);
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::uint32_t>> rows;
    std::vector<std::string> values;
    std::string rank;
  };
  const std::vector<Case> cases = {
      {"unranked", {{1, 7001}}, {"X12,345", "X1,000", "X7"}, "T150"},
      {"ranked", {{1, 7001}, {8, kMe}}, {"X12345", "X1000", "X7"}, "8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Top().mBulletRankData.reset();
    Reply(kBulletRank, Bullets(c.rows), Utc(2026, 5, 10, 10, 20, 0));
    Top().ShowWnd(EToplistType::Warhead, nullptr);
    Settle();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(Wnd().mMyInfo.mSheet1Values[i]), c.values[i]);
    EXPECT_EQ(Label(Wnd().mMyInfo.mRank), c.rank);
    Top().HideWnd();
  }
}

TEST_F(ToplistWndTest, ClicksWaitForTheOpeningAndAddFriendIsNotOpen) {
  Reply(kGoldRank, Gold(3), Utc(2026, 5, 10, 10, 20, 0));
  std::vector<std::size_t> closes;
  Top().ShowWnd(EToplistType::Treasure, nullptr);
  Settle();
  engine::Engine::Tick(0.3);
  Frames(1);
  Top().OnClose();
  // Opened again within the hour: the kept list shows at once, and for 0.3 s the tab and
  // close clicks do nothing.
  Top().ShowWnd(EToplistType::Treasure, [&closes](const GLOBAL::Params& p) { closes.push_back(p.size()); });
  Frames(1);
  EXPECT_TRUE(widgets::Click(std::string(kAni) + "/Sheet2/Normal"));
  EXPECT_TRUE(widgets::Click(std::string(kAni) + "/CloseBtn"));
  Frames(1);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(closes.empty());
  EXPECT_TRUE(Selected(0));
  EXPECT_EQ(Requests(kGoldRank).size(), 1u);
  EXPECT_EQ(Requests(kBulletRank).size(), 0u);
  engine::Engine::Tick(0.3);
  Frames(1);
  EXPECT_EQ(Wnd().mStatu, ToplistWnd::STATU_READY);

  // Another player's row offers add friend, which only says the function is not open.
  widgets::UIRecycleList* list = Wnd().mWrapper.Get();
  ASSERT_NE(list, nullptr);
  engine::GameObject* button = nullptr;
  for (std::size_t i = 0; i < list->GetRowObjectCount() && !button; ++i) {
    engine::GameObject* row = list->GetRowObject(static_cast<int>(i));
    auto* data = row ? row->GetComponent<ZR_ToplistWndScrollViewItemData>() : nullptr;
    if (data && data->mAddFriendBtn.Get() && On(data->mAddFriendBtn.Get()))
      button = data->mAddFriendBtn.Get();
  }
  ASSERT_NE(button, nullptr);
  auto& listener = widgets::UIEventListener::Get(*button);
  ASSERT_TRUE(static_cast<bool>(listener.mOnClick));
  listener.mOnClick(*button);
  Frames(2);
  EXPECT_TRUE(SysMessageWnd::HasInstance() && SysMessageWnd::Instance().isShow());
  SysMessageWnd::Instance().Hide();
  Frames(2);

  // Ready now: close answers the callback with an empty list.
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "/CloseBtn"));
  EXPECT_EQ(closes, std::vector<std::size_t>{0});
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(ToplistWndTest, FailuresReplyForTheOtherSheetAndCommands) {
  // A failure at the first showing leaves the window as its show left it.
  Reply(kGoldRank, json::object(), Utc(2026, 5, 10, 10, 20, 0), 7);
  Top().ShowWnd(EToplistType::Treasure, nullptr);
  Settle();
  EXPECT_FALSE(Top().mGoldRankData.has_value());
  EXPECT_FALSE(On(Wnd().mSheetItems[0].mGo.Get()));
  EXPECT_FALSE(On(Wnd().mMyInfo.mGo.Get()));
  EXPECT_FALSE(On(Wnd().mNoData.Get()));
  EXPECT_TRUE(On(Wnd().mTopThreeInfos[0].mWait.Get()));
  // The decorations stand above the list panel.
  ASSERT_NE(Wnd().mDecorations[0].Get(), nullptr);
  EXPECT_EQ(Wnd().mDecorations[0].Get()->GetSortingOrder(), Wnd().depth() * 100 + 3);

  // A warhead reply arriving while the gold sheet shows is kept but not shown.
  Reply(kBulletRank, Bullets({{1, 7001}}), Utc(2026, 5, 10, 10, 21, 0));
  Top().GetBulletRank();
  Settle();
  ASSERT_TRUE(Top().mBulletRankData.has_value());
  EXPECT_EQ(Top().mBulletRankData->Records.size(), 1u);
  EXPECT_TRUE(Wnd().mWarheadInfos.empty());
  EXPECT_FALSE(On(Wnd().mSheetItems[1].mGo.Get()));

  // An empty list shows the no-data marker with its text.
  Reply(kGoldRank, Gold(0), Utc(2026, 5, 10, 10, 22, 0));
  Top().GetGoldRank();
  Settle();
  EXPECT_TRUE(On(Wnd().mNoData.Get()));
  EXPECT_EQ(Label(Wnd().mMyInfo.mRank), ToplistWnd::NOT_RANKED);

  // Command 5 opens the signature window without a callback; 4 does nothing.
  ClearAll();
  Message msg;
  msg.major = static_cast<int>(EGameMsg::ToplistWnd);
  msg.cmd = ToplistWnd::BUTTON_TOPTHREE;
  msg.arg3 = std::uint32_t{5001};
  Top().HandleMessage(&msg);
  msg.cmd = ToplistWnd::BUTTON_MYEDITOR;
  Top().HandleMessage(&msg);
  EXPECT_EQ(Calls(), std::vector<std::string>{"signature"});

  // Closing without a callback plays the close sound.
  Calls().clear();
  Top().OnClose();
  EXPECT_EQ(Calls(), std::vector<std::string>{"sound close1"});
  EXPECT_FALSE(Wnd().isShow());
}

}  // namespace
}  // namespace rankingtest
