#pragma once
// The ranking collection's world: the entry object with a scripted web API on a loopback
// HTTP server, the built-in layouts for the shared popups, a text table of "T<id>" texts, a
// signed-in player, and recording stand-ins for the window and for every service the
// controller calls (sounds, waiting cover, ground tips, go-to-ground, friend polls, the
// special grounds' loaders, which keep their callbacks until the case answers them).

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

#include "game/SceneMain.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "player/SignatureChangeWnd.h"
#include "ranking/RankingCollectionWnd.h"
#include "ranking/RankingCollectionWndController.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tasks/TaskWndController.h"

namespace rankingtest {

using nlohmann::json;
using Kind = ERankingCollectionType;
using Msg = RankingCollectionWndUpdateMsg;

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

// The window: shown and hidden without a layout, keeping a copy of every update it gets
// while shown.
class RecWnd : public RankingCollectionWnd {
 public:
  void Show() override;
  void Hide() override;
  void OnRefresh() override;
  std::vector<Msg> mPushes;
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override;
  void HideWnd() override { Calls().push_back("unwait"); }
};

class RecTips : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int tipsType, GLOBAL::Callback callback) override;
};

class RecTask : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override;
};

class RecFriends : public FriendChatManager {
 public:
  void GetFriendApplyDatas() override { Calls().push_back("friend requests polled"); }
  bool IsMyFriend(std::uint32_t userID) const override;
  std::vector<std::uint32_t> mFriends;
};

class RecChat : public AllChatWndController {
 public:
  void ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback) override;
};

class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override;
};

class RecSignature : public SignatureChangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override;
};

// The loaders keep their callbacks; Answer runs the last one kept.
struct HeldCallback {
  GLOBAL::Callback callback;
  void Keep(const std::string& name, GLOBAL::Callback cb) {
    Calls().push_back("load " + name);
    callback = std::move(cb);
  }
  void Answer(bool ok) {
    GLOBAL::Callback cb = callback;
    callback = nullptr;
    if (cb) cb(GLOBAL::Params{ok});
  }
};

class RecColor : public ColorInfoWndController {
 public:
  void GetColorRankAll(GLOBAL::Callback callback) override { mHeld.Keep("colour", std::move(callback)); }
  void GetColorRankAll_A(GLOBAL::Callback callback) override { mHeld.Keep("colour A", std::move(callback)); }
  HeldCallback mHeld;
};

class RecRough : public RoughInfoWndController {
 public:
  void GetRoughRankAll(GLOBAL::Callback callback) override { mHeld.Keep("rough", std::move(callback)); }
  HeldCallback mHeld;
};

class RecGemStone : public GemStoneInfoWndController {
 public:
  void GetGemStoneRankAll(GLOBAL::Callback callback) override {
    mHeld.Keep("gem stone", std::move(callback));
  }
  HeldCallback mHeld;
};

class RecMagicHunt : public MagicHuntToplistWndController {
 public:
  void GetRankAll(GLOBAL::Callback callback) override { mHeld.Keep("magic hunt", std::move(callback)); }
  HeldCallback mHeld;
};

// The web API's answers, scripted per action id and used in order; an action without a
// script gets an empty success.
class WebScript {
 public:
  void Reply(int action, std::uint32_t errorCode, std::optional<std::string> data);
  void Raw(int action, engine::testing::HttpTestResponse response);
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& request);

 private:
  std::mutex mMutex;
  std::map<int, std::deque<engine::testing::HttpTestResponse>> mScript;
};

class RankingTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::uint32_t kMe = 1000;
  static constexpr const char* kMyName = "Me|0";
  static constexpr int kMyFace = 5;
  static constexpr int kMyVIP = 3;
  static constexpr int kGoldRank = 16, kBulletRank = 24, kAddFriend = 53;

  void SetUp() override;
  void TearDown() override;

  // The shipped window instead of the recording one.
  bool mRealWindow = false;

  RankingCollectionWndController& Ctl() { return RankingCollectionWndController::Instance(); }
  // A command of the window with the kind in arg3.
  void Command(int cmd, Kind kind);
  void Command(int cmd);

  // Frames until pred holds; false when the real-time bound passed first.
  bool RunUntil(const std::function<bool()>& pred);
  bool WaitCall(const std::string& call);
  // The Data records of the requests of one action, in order.
  engine::testing::CheckedList<json> Requests(int action) const;
  bool Saw(const std::string& call) const;
  void ClearAll();

  // The pushes that carried a flag.
  std::vector<const Msg*> Pushes(bool Msg::*flag) const;
  std::vector<const Msg*> Type1Pushes() const;
  std::vector<const Msg*> Type2Pushes() const;

  std::filesystem::path mRoot;
  engine::testing::HttpTestServer mServer;
  WebScript mWeb;
  SceneMain* mMain = nullptr;
  RecWnd* mWnd = nullptr;  // null with the shipped window
  RecFriends* mFriends = nullptr;
  RecColor* mColor = nullptr;
  RecRough* mRough = nullptr;
  RecGemStone* mGem = nullptr;
  RecMagicHunt* mHunt = nullptr;
};

// Milliseconds since 1970 UTC of a UTC wall-clock time.
std::int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);

}  // namespace rankingtest
