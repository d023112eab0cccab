/*
 * Builds the world the player tests run in: a started SceneMain, game tables served from the
 * fixture's own map, and recorders standing in for the windows and the room phase. Each recorder
 * adds a short text to one shared list instead of doing its work, and tests compare that list to
 * see what the player store asked for. SetUp starts the scene before it replaces the table source
 * and installs the recorders. A test then sets the clock before it calls NewRecord, which stamps
 * the record with the current server time.
 */
#include "player/PlayerTestKit.h"

#include "engine/DateTime.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/MainWndController.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/ReliefFundWndController.h"
#include "room/RoomPlayPhase.h"
#include "roomui/CannonChangeWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ExchangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/VIPWndController.h"
#include "support/TestSandbox.h"

namespace playertest {

// Shared by all recorders and alive for the whole run; InstallRecorders empties it for each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {

void Note(std::string what) { Calls().push_back(std::move(what)); }

struct RecMain : MainWndController {
  void RefreshBase() override { Note("RefreshBase"); }
};
struct RecGroundFunction : GroundBaseFunctionWndController {
  void RefreshRedPoint() override { Note("GroundRefreshRedPoint"); }
};
struct RecRoom : RoomPlayPhase {
  void DayCross() override { Note("DayCross"); }
};
struct RecCannonChange : CannonChangeWndController {
  void OnItemEquip(int cannonType) override { Note("OnItemEquip(" + std::to_string(cannonType) + ")"); }
};
struct RecShop : ShopWndNewController {
  void RefreshBase() override { Note("ShopRefreshBase"); }
};
struct RecVIP : VIPWndController {
  void RefreshMyVIPInfo() override { Note("RefreshMyVIPInfo"); }
};
struct RecMagicHunt : MagicHuntGroundRoomWndController {
  void RefreshMyInfo() override { Note("MagicHuntRefreshMyInfo"); }
};
struct RecMagicGold : MagicGoldExchangeWndController {
  void RefreshMyInfo() override { Note("MagicGoldRefreshMyInfo"); }
};
struct RecMagicGoldSure : MagicGoldExchangeSureWndController {
  void RefreshMyInfo() override { Note("MagicGoldSureRefreshMyInfo"); }
};
struct RecCharge : ChargeActivityWndController {
  void ActivityDataChangeForChargeSuccess(std::int64_t money) override {
    Note("ChargeSuccess(" + std::to_string(money) + ")");
  }
  void BuyDailyGiftSuccess(int giftID) override {
    Note("BuyDailyGiftSuccess(" + std::to_string(giftID) + ")");
  }
  // Gives only gift 5 a price, 990, and logs nothing, so a price lookup leaves no trace in the
  // expected call lists.
  int GetDailyGiftPrice(int giftID) override { return giftID == 5 ? 990 : 0; }
};
struct RecRelief : ReliefFundWndController {
  void Refresh() override { Note("ReliefRefresh"); }
};
struct RecPhoneBlind : PhoneBlindWndController {
  // Drops the callback, so a caller never gets an answer from this window.
  void ShowWnd(GLOBAL::Callback) override { Note("PhoneBlindShowWnd"); }
};
struct RecExchange : ExchangeWndController {
  void CostExchangeCountChange() override { Note("ExchangeCostExchangeCountChange"); }
};

}  // namespace

void InstallRecorders() {
  Calls().clear();
  MainWndController::Install<RecMain>();
  GroundBaseFunctionWndController::Install<RecGroundFunction>();
  RoomPlayPhase::Install<RecRoom>();
  CannonChangeWndController::Install<RecCannonChange>();
  ShopWndNewController::Install<RecShop>();
  VIPWndController::Install<RecVIP>();
  MagicHuntGroundRoomWndController::Install<RecMagicHunt>();
  MagicGoldExchangeWndController::Install<RecMagicGold>();
  MagicGoldExchangeSureWndController::Install<RecMagicGoldSure>();
  ChargeActivityWndController::Install<RecCharge>();
  ReliefFundWndController::Install<RecRelief>();
  PhoneBlindWndController::Install<RecPhoneBlind>();
  ExchangeWndController::Install<RecExchange>();
}

void PlayerTest::SetUp() {
  EngineTest::SetUp();
  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  engine::GameObject& entry = engine::GameObject::Create("Main");
  entry.AddComponent<SceneMain>();
  // Instance is read only after this frame, because the component starts when a frame runs and not
  // when it is added.
  Frames(1);  // the entry object starts
  mMain = SceneMain::Instance();
  // A fatal failure in SetUp makes gtest skip the test body, so tests can use mMain without
  // checking it.
  ASSERT_NE(mMain, nullptr);
  // After the start: the resource manager installs its own table source on the way.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    // Looked up on each request, so tables added later in a test are found; an unknown name gives
    // no table.
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  InstallRecorders();
}

void PlayerTest::TearDown() {
  EngineTest::TearDown();
  // The source captured the fixture, so it has to go before the fixture and its tables are
  // destroyed.
  TableParser::SetSource({});
}

void PlayerTest::UseConstants(const ZR_ConstantConfig& row) {
  ZR_ConstantConfig r = row;
  // Works on a copy, so the caller's row keeps its own ID while the stored one always has ID 1.
  r.ID = 1;
  Put<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{r});
  // Widened before multiplying, so the product is formed in 64 bits: 650 gives 23,400,000.
  GLOBAL::s_lTimeZone = static_cast<std::int64_t>(r.TimeZone) * 36000;
}

void PlayerTest::SetNow(std::int64_t stamp) { mMain->SetServerTimeStamp(stamp); }

PlayerData& PlayerTest::NewRecord() {
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  // Stamped with now, so the record belongs to the current day and no daily reset is due. The
  // returned reference is good only until mPlayerData is given another record.
  PlayerDataGLOBAL::mPlayerData->mFreshDayTime = PlayerDataGLOBAL::ServerTimeStamp();
  return *PlayerDataGLOBAL::mPlayerData;
}

std::int64_t Utc(int year, int month, int day, int hour, int minute, int second, int ms) {
  auto t = engine::DateTime::FromParts(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
  // Parts that form no valid date give 0, the start of 1970, without any failure, so a mistyped
  // date shows up only as a very old time.
  return t ? t->ToUnixMilliseconds() : 0;
}

}  // namespace playertest
