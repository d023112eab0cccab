#pragma once
// The monthly sign-in's world: the entry object on the manual clock with the shipped built-in
// layouts, a server zone of +06:30, sample sign-in and VIP tables, a player, a scripted web API
// on a loopback HTTP server, and recording stand-ins for the rewards popup, the shop, the VIP
// window, the lobby and the window sounds.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tasks/SinInWnd.h"
#include "tasks/SinInWndController.h"
#include "vip/VIPWndController.h"

namespace signintest {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Every call of the stand-ins and every window sound, in order.
Strings& Calls();

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
};
class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override;
};
class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) override;
};
class RecMain : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("Main.RefreshBase"); }
};

class SignInTest : public engine::testing::EngineTest {
 public:
  static constexpr int kSignIn = 1003;
  static constexpr int kZone = 650;  // +06:30
  static constexpr std::int64_t kZoneMs = 23400000;

  void SetUp() override;
  void TearDown() override;

  // UTC milliseconds of a server-zone wall time.
  static std::int64_t ServerMs(int year, int month, int day, int hour = 12, int minute = 0);
  // The server clock now stands at that server-zone time; the daily reset counts as run.
  void SetNow(int year, int month, int day, int hour = 12, int minute = 0);
  // The sign-in table: month days 1 to days (ids 100 + day, reward 1 of type 1 and amount
  // 1000 x day) except those in missing, and month chests (ids 150 + k) needing these days.
  void PutSignIn(int days, const std::vector<int>& chests = {7, 0}, const std::vector<int>& missing = {});
  void PutRows(const std::vector<ZR_SigninConfig>& rows);
  // VIP level 0's catch-ups: allowance, the item paid, first price and increase.
  void PutVIP(int allowance, int itemType, int first, std::int64_t add);
  void PutVIPRows(const std::vector<ZR_VIPLevelConfig>& rows);

  RoleMonthSignIn& Month() { return PlayerDataGLOBAL::mPlayerData->mRoleMonthSignIn; }
  TaskData_New& Task() { return PlayerDataGLOBAL::mPlayerData->mTaskData; }

  // --- the server ---
  // The next SignIn answer: ok with that id and rewards, or an error code.
  void ReplySignIn(int id, const std::vector<RewardItemBase>& rewards = {{1, 500, false}});
  void ReplyError(std::uint32_t code);
  std::vector<json> SignInRequests() const;

  // --- the screen ---
  SinInWnd& Wnd() { return SinInWnd::Instance(); }
  SinInWndController& Controller() { return SinInWndController::Instance(); }
  void Open() { Controller().ShowWnd(nullptr); }
  // The cell showing that day of the month, or null.
  SinInWnd::DayReward* Cell(int day);
  int ShownCells();
  // Brings the cell's row into view as a drag would, then clicks it.
  bool ClickCell(int day);
  bool Click(const std::string& path);
  // The marks of a cell shown, as letters: C cover, S signed, R retroactive, L light, M mask.
  std::string Marks(int day);
  static bool Active(const engine::Ref<engine::GameObject>& go);
  std::string MessageBoxText();
  bool MessageOK();
  bool Waiting();
  // Runs frames until the predicate holds (bounded).
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(4));
  // Waits for the reply of a request sent: the cover is gone.
  bool Answered();
  float ScrollY();

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::deque<engine::testing::HttpTestResponse> mReplies;
};

}  // namespace signintest
