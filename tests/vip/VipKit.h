#pragma once
// The VIP and easy-upgrade world: the entry object with a scripted loopback web server for
// the claims, the shipped built-in layouts, the case's tables, a player, and recording
// stand-ins for the VIP window, the rewards popup, the shop, the channel chooser, the
// classic-ground selection, the waiting cover and the sounds.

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
#include "game/SceneMain.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "lobby/rooms/ClassicsRoomWndController.h"
#include "player/PlayerData.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "vip/VIPWnd.h"
#include "vip/VIPWndUpdateMsg.h"

namespace viptest {

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

// Shows without a layout and keeps a copy of every update it gets while shown.
class RecVIPWnd : public VIPWnd {
 public:
  void Show() override;
  void Hide() override;
  void Refresh(Message* msg) override;
  std::vector<VIPWndUpdateMsg> mSeen;
};

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  void ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases,
                                  GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};

class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};

class RecChooser : public ThirdPayTypeChooseWndController {
 public:
  void ShowWnd(int type, int wave, int coda, int kbz, int blue, int ok, int google, Callback callback,
               GLOBAL::Params Params) override;
  Callback mCallback;
};

class RecClassics : public ClassicsRoomWndController {
 public:
  void RefreshLockFlag() override { Calls().push_back("RefreshLockFlag"); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override;
  void HideWnd() override { Calls().push_back("waiting hidden"); }
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

class VipKit : public engine::testing::EngineTest {
 protected:
  // Noon of 2023-11-14 in a +06:30 server zone.
  static constexpr std::int64_t kZone = 650 * 36000;
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kNow = 1700000000000 / kDay * kDay - kZone + kDay / 2;

  void SetUp() override;
  void TearDown() override;

  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  PlayerData& Player();
  void Step(double dt = 0.05);
  bool RunUntil(const std::function<bool()>& pred,
                std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
  // The calls since the last Take.
  std::vector<std::string> Take();
  // A callback that records its list as "cb{true}" style text.
  static GLOBAL::Callback Into(const std::string& name);

  struct Reply {
    int code = 0;
    std::string data;
  };
  void Script(int action, Reply reply);
  std::vector<std::string> Bodies();

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::vector<std::string> mBodies;
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  RecVIPWnd* mVIPWnd = nullptr;
  RecRewards* mRewards = nullptr;
  RecShop* mShop = nullptr;
  RecChooser* mChooser = nullptr;
};

}  // namespace viptest
