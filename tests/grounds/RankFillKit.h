#pragma once
// The ground rankings' world for the fill tests: the entry object with the local test server
// on loopback answering configurations (39) and day lists (28) from the content the case sets,
// a signed-in player with ground scores, and recording stand-ins for the windows, the waiting
// indicator and the sounds.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "fx/SoundManager.h"
#include "grounds/ColorInfoWnd.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/GemStoneInfoWnd.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntToplistWnd.h"
#include "grounds/RoughInfoWnd.h"
#include "grounds/RoughToplistWnd.h"
#include "popups/WaitingWndController.h"
#include "support/EngineTest.h"
#include "testserver/TestServer.h"

namespace rankfilltest {

using nlohmann::json;

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

// A window shown and hidden without a layout, keeping a copy of every update it gets while
// shown.
template <class Wnd, class Msg>
class RecWnd : public Wnd {
 public:
  void Show() override {
    this->mStatus = Window::WND_SHOW;
    this->mShowState = true;
    Calls().push_back("show " + this->Name());
  }
  void Hide() override {
    this->mStatus = Window::WND_HIDE;
    this->mShowState = false;
    Calls().push_back("hide " + this->Name());
  }
  void OnRefresh() override {
    if (const auto* msg = dynamic_cast<const Msg*>(this->refreshMsg())) {
      mPushes.push_back(*msg);
      Calls().push_back("push " + this->Name());
    }
  }
  std::vector<Msg> mPushes;
};

using RecColorInfo = RecWnd<ColorInfoWnd, ColorInfoWndUpdateMsg>;
using RecColorToplist = RecWnd<ColorToplistWnd, ColorToplistWndUpdateMsg>;
using RecRoughInfo = RecWnd<RoughInfoWnd, RoughInfoWndUpdateMsg>;
using RecRoughToplist = RecWnd<RoughToplistWnd, RoughToplistWndUpdateMsg>;
using RecGemStone = RecWnd<GemStoneInfoWnd, GemStoneInfoWndUpdateMsg>;
using RecHuntRoom = RecWnd<MagicHuntGroundRoomWnd, MagicHuntGroundRoomWndUpdateMsg>;
using RecHuntToplist = RecWnd<MagicHuntToplistWnd, MagicHuntToplistWndUpdateMsg>;

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
  void PlayMainBgMusic() override { Calls().push_back("main music"); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override {
    Calls().push_back("wait " + std::to_string(static_cast<int>(timeout)) + (effectDelayShow ? " delayed" : "") +
                      (timeOutCallback ? " with callback" : ""));
  }
  void HideWnd() override { Calls().push_back("unwait"); }
};

// A record of a day list.
json Rec(std::uint32_t user, std::int64_t score, std::int64_t addition = 0, const std::string& name = "");

class RankFillTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::uint32_t kMe = 1000;
  static constexpr const char* kMyName = "Me";

  void SetUp() override;
  void TearDown() override;

  // The configuration a GetConfig of id answers (its ConfigJson), and the list a
  // FisheryScoreRank of (type, today) answers with the server's clock at time; one request
  // may be made to fail ("config 13", "list 0 today").
  void Config(int id, const std::string& configJson);
  void List(int type, bool today, const json& records, std::int64_t time = 1700000000000);
  void FailNext(const std::string& step);
  // The player's today's score and addition on a rank type.
  void MyScore(int type, std::int64_t score, std::int64_t addition = 0);

  // Frames until pred holds; false when the real-time bound passed first.
  bool RunUntil(const std::function<bool()>& pred);
  // Frames until the call has been made.
  bool WaitCall(const std::string& call);
  // The rank requests the server answered since the last ClearAll, as "config 13" or
  // "list 0 today".
  std::vector<std::string> Steps();
  void ClearAll();
  int Count(const std::string& call) const;

  std::filesystem::path mRoot;
  std::unique_ptr<testserver::TestServer> mServer;
  std::atomic<std::int64_t> mNow{1700000000000};
  std::size_t mLogBase = 0;

  RecColorInfo* mColorWnd = nullptr;
  RecColorToplist* mColorTopWnd = nullptr;
  RecRoughInfo* mRoughWnd = nullptr;
  RecRoughToplist* mRoughTopWnd = nullptr;
  RecGemStone* mGemWnd = nullptr;
  RecHuntRoom* mHuntRoomWnd = nullptr;
  RecHuntToplist* mHuntTopWnd = nullptr;
};

// Bands {1-1: 5000}, {2-3: 3000}, {4-10: 1000}: threshold 1000, ten places.
extern const char* const kBands;

}  // namespace rankfilltest
