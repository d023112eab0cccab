#pragma once
// The gem maze controller's world: the entry object with a scripted loopback web server for
// actions 48 and 49, a player with gold and pearls, and recording stand-ins for the gem-maze
// window (it queues, for every update, the finish command the real window would send after
// its animation; Pump sends them), the card turn, the rule window, the shop, the pearl
// exchange, the broadcast manager, the lobby's base refresh and the sounds.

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
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "minigames/GemMazeRuleWndController.h"
#include "minigames/GemMazeTurnCardWndController.h"
#include "minigames/GemMazeWnd.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/web/WebJson.h"
#include "player/PlayerData.h"
#include "shop/ShopWndNewController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace gemmazetest {

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

// Shows without a layout; keeps every update it gets while shown, and queues the finish
// command of each (when answering).
class RecGemMazeWnd : public GemMazeWnd {
 public:
  void Show() override;
  void Hide() override;
  void Refresh(Message* msg) override;
  std::vector<GemMazeWndUpdateMsg> mSeen;
  std::deque<int> mPending;
  bool mAnswer = true;
  std::int64_t mShownGold = 0;  // the balance the window shows now
  int mLinksTaken = 0;
};

class RecTurnCard : public GemMazeTurnCardWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& optionItems, int rewardIndex, GLOBAL::Callback callback) override;
  GLOBAL::Callback mCallback;
};

class RecRule : public GemMazeRuleWndController {
 public:
  void ShowWnd(int itemType) override { Calls().push_back("rule " + std::to_string(itemType)); }
};

class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback) override {
    Calls().push_back("shop " + std::to_string(static_cast<int>(shopType)));
  }
};

class RecPearlExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("pearl exchange"); }
};

class RecBroadCast : public ZR_BroadCastManager {
 public:
  void AddNormalBroadCastRecordsForGemMazeBigReward(int count, int gemNum, std::int64_t winScore,
                                                    int itemType) override {
    Calls().push_back("broadcast " + std::to_string(count) + "," + std::to_string(gemNum) + "," +
                      std::to_string(winScore) + "," + std::to_string(itemType));
  }
};

class RecMain : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("RefreshBase"); }
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
  void PauseBGM() override { Calls().push_back("PauseBGM"); }
  void UnPauseBGM() override { Calls().push_back("UnPauseBGM"); }
  void PlayUISound(const std::shared_ptr<engine::AudioClip>& clip) override {
    Calls().push_back("ui " + (clip ? clip->GetName() : std::string("none")));
  }
};

// The real controller, noting each command of the window with the clock when it came.
class TimedCtrl : public GemMazeWndController {
 public:
  void HandleMessage(Message* msg) override;
  std::vector<std::pair<int, double>> mCommands;
};

// One round's inputs, as the golden cases give them.
struct RoundCase {
  std::string name;
  std::int32_t seed = 0;
  std::int32_t cumulateBoom = 0;
  std::int64_t bet = 0;
  std::int64_t cumulateBet = 0;
  WebJson ctrl;
  WebJson config;
};

class GemMazeKit : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1700000000000;

  void SetUp() override;
  // The real window on its built-in layout in place of the recording one.
  virtual bool RealWindow() const { return false; }
  void TearDown() override;

  PlayerData& Player();
  std::int64_t Owned(int itemType);
  void Step(double dt = 0.05);
  bool RunUntil(const std::function<bool()>& pred,
                std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
  std::vector<std::string> Take();

  struct Reply {
    int code = 0;
    std::string data;
    bool transportFail = false;  // answer with a 500: no reply envelope
  };
  void Script(int action, Reply reply);
  int Requests(int action);

  // The golden case of that name.
  static RoundCase Case(const std::string& name);
  // The data reply with these bets and the case's configuration.
  static std::string DataReply(const RoundCase& c, const std::vector<std::int64_t>& bets,
                               std::int64_t lastBet = 0);
  // The bet reply of the case: its control text enciphered, its win from the same replay.
  static std::string BetReply(const RoundCase& c, std::int32_t passIndex = -1,
                              const std::vector<RewardItemBase>& options = {},
                              const std::string& ctrlText = "");
  // The win of the case's round, from the round logic.
  static std::int64_t Win(const RoundCase& c);

  // Opens the game for the item and answers its data request.
  void Open(int itemType, const std::string& dataReply);
  // Sends the window's queued finish commands until none is left; for each, the command and
  // the balance the window showed when it was sent.
  std::vector<std::pair<int, std::int64_t>> Pump(int max = 10000);
  // Sends a window command.
  void Command(int cmd, int arg1 = 0);
  // Waits for the answer of the bet and takes it in.
  bool WaitBet(int n = 1);

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::map<int, int> mRequests;
  std::filesystem::path mRoot;
  SceneMain* mMain = nullptr;
  RecGemMazeWnd* mWnd = nullptr;
  TimedCtrl* mTimed = nullptr;
  RecTurnCard* mTurnCard = nullptr;
  GemMazeWndController* mCtrl = nullptr;
};

}  // namespace gemmazetest
