#pragma once
// The exchange window's world: the entry object on the shipped built-in layouts (stopped
// before the resource update), a scripted web API on a loopback HTTP server, a loopback room
// server for the seated path, a text table of "T<id>" texts (with the placeholders the
// exchange texts fill), a signed-in player with a bound phone, and recording stand-ins for
// the windows the exchange opens that are not built here.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "fx/SoundManager.h"
#include "net_tcp/LoopbackServer.h"
#include "net_tcp/TcpFixture.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "rewards/SourceOfCostWndController.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "shop/EntityExctractWndController.h"
#include "shop/ExchangeRecordWndController.h"
#include "shop/ExchangeWndController.h"
#include "shop/RealCostExtractWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tasks/TaskWndController.h"
#include "widgets/UIPointer.h"

namespace exchangetest {

using nlohmann::json;

// Every call of the stand-ins, in order; the window sounds played.
std::vector<std::string>& Calls();
std::vector<std::string>& Sounds();

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Sounds().push_back(SoundName); }
};
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  std::vector<std::vector<RewardItemBase>> mShown;
};
class RecSourceOfCost : public SourceOfCostWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override;
};
class RecRules : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int tipsType, GLOBAL::Callback callback) override;
};
class RecTask : public TaskWndController {
 public:
  void QuickInClassicsRoom() override { Calls().push_back("QuickInClassicsRoom"); }
};
class RecPhoneBlind : public PhoneBlindWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override;
};
// The forms and the records window: the call is noted and the callback kept.
class RecRealCost : public RealCostExtractWndController {
 public:
  void ShowWnd(int exchangeID, GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};
class RecEntity : public EntityExctractWndController {
 public:
  void ShowWnd(int exchangeID, GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};
class RecRecords : public ExchangeRecordWndController {
 public:
  void ShowWnd(int sheet, GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};

// The web API's answers, scripted per action id and used in order; an action without a
// script gets an empty success.
class WebScript {
 public:
  void Reply(int action, std::uint32_t errorCode, const std::string& data, std::int64_t serverTime);
  void Raw(int action, engine::testing::HttpTestResponse response);
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& request);

 private:
  std::mutex mMutex;
  std::map<int, std::deque<engine::testing::HttpTestResponse>> mScript;
};

// One goods of the catalogue.
struct Goods {
  int id = 0;
  int priceType = 3;
  std::int64_t price = 10;
  int useType = 1;
  std::int64_t numLimit = 0;
  int dayReset = 0;
  int vip = 0;
  std::string name = "Goods";
  int iconType = 1;
  std::int64_t rewardNum = 100;
  bool recommend = false;
};

class ExchangeTest : public engine::testing::EngineTest {
 public:
  static constexpr const char* kPath = "/api/WebService/Handle";
  static constexpr int kGoodsInfo = 25, kGetConfig = 39, kAllRecords = 40, kNoRemote = 1031, kRemote = 2103;
  // Two server days: a server midnight (the server zone is UTC here) and a time on it.
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kDay1 = 19700 * kDay + 3600000;
  static constexpr std::int64_t kDay2 = kDay1 + kDay;

  void SetUp() override;
  void TearDown() override;

  // --- the server's replies ---
  static std::string Catalogue(const std::vector<Goods>& goods);
  // {"Records":[{ShopID, ExchangedCount}...]}.
  static std::string Counts(const std::vector<std::pair<int, std::int64_t>>& counts);
  // {"Records":[{Nickname, ShopID}...]}.
  static std::string Records(const std::vector<std::pair<std::string, int>>& records);
  // Scripts one whole load: counts, then the catalogue, then the ticker's records.
  void ScriptLoad(const std::vector<Goods>& goods,
                  const std::vector<std::pair<int, std::int64_t>>& counts = {},
                  const std::vector<std::pair<std::string, int>>& records = {},
                  std::int64_t serverTime = kDay1);

  // --- the screen ---
  bool Click(const std::string& path) { return widgets::Click(path); }
  std::string LabelText(const std::string& path);
  bool ActiveAt(const std::string& path);
  bool Waiting();
  std::string CentreTip();
  std::string MessageBoxText();
  // The text of the small tips popup while it shows; empty otherwise.
  std::string Tip();
  // Opens the window on the Cost sheet and waits until the load and the records answered.
  void Open(ExchangeWnd::SheetType sheet = ExchangeWnd::SheetType::Cost);
  ExchangeWnd& Wnd() { return ExchangeWnd::Instance(); }
  ExchangeWndController& Controller() { return ExchangeWndController::Instance(); }

  // --- the player ---
  void SetItem(int itemType, std::int64_t count);
  std::int64_t Item(int itemType);
  RoleBaseData& Base() { return PlayerDataGLOBAL::mPlayerData->mRoleBaseData; }

  // --- time and the wire ---
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(4));
  void RunFrames(int n, double dt = 1.0 / 60);
  // The Data records of the requests of one action, in order.
  engine::testing::CheckedList<json> Requests(int action) const;
  // The same as the text of their Data, members in the order sent.
  std::vector<std::string> RequestTexts(int action) const;
  std::vector<int> Actions() const;
  // Waits until the server has read n requests in all.
  bool WaitRequestCount(std::size_t n);
  // Seats the player: the room socket connected to the loopback room server and playing.
  void Seat();
  // The next packet of the client on the room connection, running frames while none came.
  std::optional<tcptest::Plain> NextRoomPacket();
  void AnswerRoom(std::int32_t action, std::uint32_t code, const std::string& json);

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;  // table name -> encoded table
  engine::testing::HttpTestServer mServer;
  WebScript mWeb;
  tcptest::LoopbackServer mRoomServer;
  std::optional<tcptest::Connection> mRoomConn;
  engine::Ref<SceneMain> mMain;
  RecRewards* mRewards = nullptr;
  RecRealCost* mRealCost = nullptr;
  RecEntity* mEntity = nullptr;
  RecRecords* mRecords = nullptr;
};

}  // namespace exchangetest
