// The pearl ground's entry guide on its shipped layout: the red point kept by the server day of
// the last exchange press (shared with the function window's pearl-exchange button), the
// exchange button, and the zone press that closes the guide or sends a seat short of the
// level-1 bet to the pearl exchange.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "foundation/GLOBAL.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "minigames/PearlGroundGuideWnd.h"
#include "minigames/PearlGroundGuideWndController.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/RoomChatKit.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;
constexpr std::uint16_t kChair = 2;
constexpr const char* kZone = "PearlGroundGuideWnd/Zone__";
constexpr const char* kOpen = "PearlGroundGuideWnd/AniMove/OpenBtn";

class RecExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(callback ? "exchange with callback" : "exchange");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// The seat coins of the player's own chair; other chairs hold nothing.
class CoinRoom : public AbstractBaseRoom<CoinRoom> {
 public:
  std::int64_t PlayerCoin(std::uint16_t chair) override { return chair == kChair ? mCoins : 0; }
  std::int64_t mCoins = 0;
};

class PearlGroundGuideWndTest : public RoomChatTest {
 protected:
  void SetUp() override {
    RoomChatTest::SetUp();
    mExchange = &PearlExchangeWndController::Install<RecExchange>();
    // Noon of a server day.
    mNoon = kNow / kDay * kDay - GLOBAL::s_lTimeZone + 12 * kHour;
    mMain->SetServerTimeStamp(mNoon);
    Levels({{1, 2, 0, 50}, {2, 2, 20, 100}});
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.mCurrentRoom = &CoinRoom::Instance();
    phase.mMyChairID = kChair;
    phase.mStatus = RoomPlayPhase::PlayStatus::PLAY_ROOM;
    Calls().clear();
  }
  void TearDown() override {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.mCurrentRoom = nullptr;
    phase.mStatus = RoomPlayPhase::PlayStatus::NONE_ROOM;
    RoomChatTest::TearDown();
  }
  void Levels(const std::vector<ZR_PearlGroundCannonLevelConfig>& rows) {
    mTables[ZR_PearlGroundCannonLevelConfigManager::TABLE_NAME] =
        ZR_PearlGroundCannonLevelConfig::Schema().EncodeTable(rows);
    ZR_PearlGroundCannonLevelConfigManager::Instance().LoadTable();
  }
  static std::string Key() { return "SAVE_KEY_REDPOINT_PEARLEXCHANGEBTN_9"; }
  void Open(GLOBAL::Callback callback = nullptr) {
    PearlGroundGuideWndController::Instance().ShowWnd(std::move(callback));
    Frames(30);
  }
  static PearlGroundGuideWnd& Wnd() { return PearlGroundGuideWnd::Instance(); }
  static bool RedPointShown() {
    engine::GameObject* dot = Wnd().mRedPoint.Get();
    return dot && dot->GetActiveInHierarchy();
  }
  // A press that goes down on the object, then up.
  void Press(const char* path) {
    ASSERT_TRUE(widgets::PressAt(path)) << Dump();
    widgets::ReleasePointer();
    Frames(2);
  }
  // The stored stamp is the server clock of the press (which runs on with the frames).
  void ExpectStampedNow() {
    const std::string stored = engine::PlayerPrefs::GetString(Key(), "");
    ASSERT_FALSE(stored.empty());
    const std::int64_t stamp = std::stoll(stored);
    EXPECT_GE(stamp, mNoon);
    EXPECT_LE(stamp, PlayerDataGLOBAL::ServerTimeStamp());
    EXPECT_GT(stamp + kHour, PlayerDataGLOBAL::ServerTimeStamp());
  }
  GLOBAL::Callback Closed() {
    return [](const GLOBAL::Params& p) { Calls().push_back(p.empty() ? "closed" : "closed with params"); };
  }

  RecExchange* mExchange = nullptr;
  std::int64_t mNoon = 0;
};

TEST_F(PearlGroundGuideWndTest, TheRedPointFollowsTheStoredStampsServerDay) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"no stamp yet", std::nullopt, true},
      {"empty text", "", true},
      {"not a number", "yesterday", true},
      {"a number with a tail", "1800000000000x", true},
      {"beyond 64 bits", "99999999999999999999", true},
      {"earlier on the same server day", std::to_string(mNoon - 11 * kHour), false},
      {"later on the same server day", std::to_string(mNoon + 11 * kHour), false},
      {"the previous server day", std::to_string(mNoon - 13 * kHour), true},
      {"the next server day", std::to_string(mNoon + 13 * kHour), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteKey(Key());
    if (c.stored) engine::PlayerPrefs::SetString(Key(), *c.stored);
    EXPECT_EQ(PearlGroundGuideWnd::IsShowRedPoint(), c.shown);
    // The function window's pearl-exchange button reads the same flag.
    EXPECT_EQ(GroundBaseFunctionWndLinks::Instance().IsPearlGroundGuideRedPoint(), c.shown);
    Open();
    ASSERT_TRUE(Wnd().isShow());
    EXPECT_EQ(RedPointShown(), c.shown);
    PearlGroundGuideWndController::Instance().HideWnd();
    Frames(30);
  }
}

TEST_F(PearlGroundGuideWndTest, TheExchangeButtonStampsTheServerTimeAndOpensTheExchangeWithTheGuidesCallback) {
  Open(Closed());
  ASSERT_TRUE(RedPointShown());
  EXPECT_TRUE(TakeCalls().empty());  // the guide shows silently
  Press(kOpen);
  ExpectStampedNow();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"exchange with callback"}));
  EXPECT_FALSE(Wnd().isShow());
  // Closing the exchange runs the guide's callback.
  ASSERT_TRUE(mExchange->mCallback);
  mExchange->mCallback({});
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"closed"}));
  // No red point for the rest of the server day, here and on the function window.
  Open();
  EXPECT_FALSE(RedPointShown());
  EXPECT_FALSE(GroundBaseFunctionWndLinks::Instance().IsPearlGroundGuideRedPoint());
  PearlGroundGuideWndController::Instance().HideWnd();
  Frames(30);
  mMain->SetServerTimeStamp(mNoon + kDay);
  Open();
  EXPECT_TRUE(RedPointShown());
}

TEST_F(PearlGroundGuideWndTest, AZonePressClosesTheGuideOrOpensTheExchangeBelowTheLevel1Bet) {
  struct Case {
    const char* what;
    RoomPlayPhase::PlayStatus status;
    std::int64_t coins;
    bool levelOne;
    bool stays;
    std::vector<std::string> calls;
  };
  using S = RoomPlayPhase::PlayStatus;
  const std::vector<Case> cases = {
      {"coins equal to the level-1 bet", S::PLAY_ROOM, 50, true, false, {"closed"}},
      {"one coin less", S::PLAY_ROOM, 49, true, false, {"exchange with callback"}},
      {"outside a room", S::NONE_ROOM, 0, true, true, {}},
      {"while the room syncs", S::SYNC_ROOM, 1000, true, false, {"closed"}},
      {"a table without level 1", S::PLAY_ROOM, 0, false, false, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.levelOne)
      Levels({{1, 2, 0, 50}, {2, 2, 20, 100}});
    else
      Levels({{2, 2, 20, 100}, {3, 2, 30, 200}});
    RoomPlayPhase::Instance().mStatus = c.status;
    CoinRoom::Instance().mCoins = c.coins;
    Open(Closed());
    TakeCalls();
    Press(kZone);
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(Wnd().isShow(), c.stays);
    PearlGroundGuideWndController::Instance().HideWnd();
    Frames(30);
  }
}

TEST_F(PearlGroundGuideWndTest, ItsIdsAndDrawOrdersAndTheFunctionWindowsLinks) {
  GroundBaseFunctionWndLinks::Instance().ShowPearlGroundGuideWnd();
  Frames(30);
  ASSERT_TRUE(Wnd().isShow()) << Dump();
  EXPECT_EQ(static_cast<int>(Wnd().ID()), 81);
  EXPECT_EQ(Wnd().layer(), 3);
  EXPECT_EQ(Wnd().mNotifyMsg.major, 79);
  const int base = Wnd().depth() * 100;
  ASSERT_TRUE(Wnd().mResetDepth1.Get() && Wnd().mResetDepth2.Get());
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);
  // The function window's stamp is the guide's.
  GroundBaseFunctionWndLinks::Instance().SetPearlGroundGuideRedPointFlag();
  ExpectStampedNow();
  GroundBaseFunctionWndLinks::Instance().HidePearlGroundGuideWnd();
  Frames(30);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(TakeCalls().empty());  // hiding runs no callback and plays nothing
}

}  // namespace
}  // namespace roomchattest
