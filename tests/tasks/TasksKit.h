#pragma once
// The world of the novice task and activity windows: the entry object on the manual clock
// with the shipped built-in layouts, the case's tables, a player, a scripted web API on a
// loopback HTTP server, and recording stand-ins for the rewards popup, the charge gift window,
// the go-to-ground entry, the in-room HUD, the waiting cover and the window sounds.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "net/web/WebJson.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "player/PlayerData.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeGiftWndController.h"

namespace taskstest {

std::vector<std::string>& Calls();

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  using RewardGettedWndController::ShowWnd;
};
class RecChargeGift : public ChargeGiftWndController {
 public:
  void ShowWndForNoviceTaskGift(GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};
class RecTasks : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override;
};
class RecHud : public GroundBaseFunctionWndController {
 public:
  void RefreshMyCostInfo() override { Calls().push_back("hud cost"); }
  void RefreshNoviceTaskInfo() override { Calls().push_back("hud novice"); }
};
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override;
  void HideWnd() override { Calls().push_back("waiting hidden"); }
};
class RecCenterTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float showTime, const std::string& content) override;
  using SystemTipsWndController::ShowCenterWordTips;
};
class RecRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, int stringid) override;
  using RoleInfoTipsWndController::ShowWnd;
};
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

class TasksKit : public engine::testing::EngineTest {
 protected:
  static constexpr int kClaim = 1010;

  void SetUp() override;
  void TearDown() override;

  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // Novice rows: (id, condition type, target, stage), reward 1 of item 3 x (id x 10).
  struct Novice {
    int id;
    int condition;
    std::int64_t target;
    int stage;
  };
  void PutNovice(const std::vector<Novice>& rows, bool withOthers = true);
  PlayerData& Player();
  TaskData_New& Task() { return Player().mTaskData; }
  void Step(double dt = 0.05);
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
  std::vector<std::string> Take();
  static GLOBAL::Callback Into(const std::string& name);

  // The next claim's answer: an error code, or the task ids and rewards of a success.
  void ReplyClaim(std::vector<int> ids, std::vector<RewardItemBase> rewards);
  void ReplyError(std::uint32_t code, int action = kClaim);
  // The next answer of an action: success with that reply record.
  void Reply(int action, const WebJson& data);
  // The task ids of every claim sent.
  std::vector<std::vector<int>> Claims();
  // The request data of every request of that action.
  std::vector<WebJson> Requests(int action);
  // Runs frames until the claim's reply was handled.
  bool Answered();

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<std::string>> mReplies;  // envelopes by action
  std::vector<std::pair<int, std::string>> mBodies;  // action and body of every request
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  RecChargeGift* mChargeGift = nullptr;
  RewardGettedWndController* mRewards = nullptr;
};

}  // namespace taskstest
