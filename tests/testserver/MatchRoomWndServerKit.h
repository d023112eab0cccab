#pragma once
// The fixture of the match room windows' tests against the test server, each case for both
// windows (MatchRoomWndServerTest.cpp: the list, the round panel and the ranking;
// MatchRoomWndSignUpServerTest.cpp: sign-up, highest sign-up, continue and close).

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/StringFormat.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchSignUpFlow.h"
#include "net/tcp/RoomSocketManager.h"
#include "popups/WaitingWnd.h"
#include "roomui/GroundBaseWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/UIPointer.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest::matchroom {


inline constexpr int kRankAction = 43;
inline constexpr int kSignAction = 45;
inline const std::string kBox = "SysMessageWnd/MessageBox/NormalMsg1/";

inline int& ListRebuilds() {
  static int count = 0;
  return count;
}
inline int& PanelDraws() {
  static int count = 0;
  return count;
}
// The number of listed matches at the last rebuild.
inline int& ListedCount() {
  static int count = 0;
  return count;
}
// The window with its list rebuilds counted.
template <class Wnd>
class CountingRoom : public Wnd {
 public:
  void OnRefresh() override {
    auto* msg = dynamic_cast<MatchRoomWndUpdateMsg*>(this->refreshMsg());
    if (msg && msg->updateMatchListItems) {
      ++ListRebuilds();
      ListedCount() = msg->mMatchListItemsNum;
    }
    if (msg && msg->updateMatchInfo) ++PanelDraws();
    Wnd::OnRefresh();
  }
};
// A click on an object that has no unique path (a cloned row).
inline bool ClickObject(engine::GameObject& go) {
  const std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(go);
  if (!at || widgets::UIPointer::HitTest(*at) != &go) return false;
  widgets::UIPointer::Press(*at);
  widgets::UIPointer::Release();
  return true;
}

class ShownHud : public GroundBaseWndController {
 public:
  bool IsShow() override { return true; }
};

struct Kind {
  const char* name;
  EMatchType type;
  EMatchType other;
  std::string root;
  bool refreshOnRefusal;
};

inline MatchRankInfoBase Row(std::uint32_t id, std::int64_t base, std::int64_t time = 0, std::int64_t vip = 0) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = "P|1";
  r.iFaceID = 2;
  r.iVipLevel = 3;
  r.iVipPercent = 25;
  r.lBaseScore = base;
  r.lTimeScore = time;
  r.lVipScore = vip;
  return r;
}

class MatchRoomWndServerTest : public MatchWndServerFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  MatchRoomWndServerTest() : MatchWndServerFixture("fishmatchroom", "999MATCHROOM") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    if (GetParam().type == EMatchType::Gold) {
      MatchGoldRoomWnd::Install<CountingRoom<MatchGoldRoomWnd>>();
      mCtl = &MatchGoldRoomWndController::Install<MatchGoldRoomWndController>();
    } else {
      MatchGrandPrixRoomWnd::Install<CountingRoom<MatchGrandPrixRoomWnd>>();
      mCtl = &MatchGrandPrixRoomWndController::Install<MatchGrandPrixRoomWndController>();
    }
    mRoot = GetParam().root + "/";
    ListRebuilds() = 0;
    PanelDraws() = 0;
    ListedCount() = 0;
    // Day 0 at 02:45: round 1 (02:30 to 03:30) runs.
    At(mBase + 2 * kHour + 45 * kMinute);
  }
  void TearDown() override {
    if (mCtl && mCtl->IsShow()) mCtl->HideWnd();
    RoomSocketManager::Instance().Close();
    MatchWndServerFixture::TearDown();
  }

  // A match of this window's type: three one-hour rounds a day from 01:00, 30 minutes apart;
  // tiers of 2 tickets (+5%), 3 tickets (+10%) and 4 tickets (+12.5%); rank 1 wins 500 gold,
  // ranks 2 and 3 win 100.
  testserver::LobbyMatch Match(int id, std::vector<MatchRankInfoBase> records = {}) {
    testserver::LobbyMatch match;
    match.Config = Config(id, 60, 3, 1, 30, 2);
    match.Config.MatchType = GetParam().type;
    // A ground of the client's tables.
    match.Config.GroundID = 3;
    match.Config.SignUpDeadline = 10;
    match.Config.SignConfigs = {{50, RewardItemBase(7, 2, false)}, {100, RewardItemBase(7, 3, false)},
                                {125, RewardItemBase(7, 4, false)}};
    match.Config.RankRewards = {{1, 1, RewardItemBase(1, 500, false)}, {2, 3, RewardItemBase(1, 100, false)}};
    testserver::LobbyMatchRank rank;
    rank.Day = 0;
    rank.MatchSession = 1;
    rank.Records = std::move(records);
    match.Ranks.push_back(rank);
    return match;
  }
  // Shows the window (with a match to select, or none) and waits until the panel is drawn.
  void Open(std::optional<int> matchID = std::nullopt, bool expectPanel = true) {
    const int draws = PanelDraws();
    GLOBAL::Callback callback = [](const GLOBAL::Params&) { MatchCalls().push_back("callback"); };
    if (matchID)
      mCtl->ShowWnd(*matchID, callback);
    else
      mCtl->ShowWnd(callback);
    if (expectPanel) {
      ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; })) << widgets::DumpTree();
    }
  }
  // The list rebuilt and the panel drawn again.
  void Refresh() {
    const int draws = PanelDraws();
    mCtl->RefreshMatchList();
    ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; }));
  }
  // The player's cached session in the current round.
  void Signed(int id, int count, std::int64_t coins = 0) {
    const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(id);
    data->Session = count;
    data->SessionTimestamp = mNow.load();
    data->SessionMatchCoin = coins;
  }
  void Hold(int itemType, std::int64_t count) {
    mServer.Web().SetItemCount(mMe, itemType, count);
    PlayerDataGLOBAL::SetItemNum(itemType, count);
  }
  bool Called(const std::string& what) {
    const std::vector<std::string>& calls = MatchCalls();
    return std::find(calls.begin(), calls.end(), what) != calls.end();
  }
  const MatchRoomWndUpdateMsg& Msg() { return mCtl->mMsg; }

  MatchRoomWndControllerBase* mCtl = nullptr;
  std::string mRoot;
};

}  // namespace testservertest::matchroom
