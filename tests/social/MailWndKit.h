#pragma once
// The mail window's world: the entry object on the shipped built-in layouts, a scripted web
// API on a loopback HTTP server, a loopback room server for the seated path, a text table of
// "T<id>" texts, a signed-in player, and a recording rewards popup.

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

#include "game/SceneMain.h"
#include "fx/SoundManager.h"
#include "net_tcp/LoopbackServer.h"
#include "net_tcp/TcpFixture.h"
#include "rewards/RewardGettedWndController.h"
#include "social/MailManager.h"
#include "social/MailWnd.h"
#include "social/MailWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace mailtest {

using nlohmann::json;

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mSounds.push_back(SoundName); }
  std::vector<std::string> mSounds;
};
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback) override {
    mShown.push_back(itemBases);
  }
  std::vector<std::vector<RewardItemBase>> mShown;
};

// One mail of a list reply.
struct Mail {
  std::int64_t id = 1;
  std::int64_t sendTime = 0;
  bool read = false;
  bool attachment = false;
  bool getted = false;
  int showType = 7;
  std::int64_t showParam = 0;
  std::string title = "Title";
  std::string nick = {};  // the sender's nickname with its language tag
};

class MailWndTest : public engine::testing::EngineTest {
 public:
  static constexpr const char* kPath = "/api/WebService/Handle";
  static constexpr int kList = 11, kDelete = 13, kDetail = 14, kReward = 2102;
  static constexpr std::int64_t kDay = 86400000;
  // 2023-12-09 01:00 UTC (the server zone is UTC here).
  static constexpr std::int64_t kTime = 19700 * kDay + 3600000;

  void SetUp() override;
  void TearDown() override;

  // --- the server ---
  void Reply(int action, std::uint32_t errorCode, const std::string& data);
  // A list reply of system mail.
  static std::string List(const std::vector<Mail>& mails, int emailType = 1);
  // A detail reply: the mail with its content and items ({type, count, bind}).
  static std::string Detail(const Mail& mail, const std::string& content, const json& items);

  // --- the screen ---
  bool Click(const std::string& path);
  std::string LabelText(const std::string& path);
  bool ActiveAt(const std::string& path);
  std::string Dump();
  bool Waiting();
  std::string MessageBoxText();

  // Opens the window on the system sheet with this list and waits for it to be drawn and ready.
  void Open(const std::vector<Mail>& mails);
  // Runs frames until every request so far has been answered and handled.
  bool Settle();
  MailWnd& Wnd() { return MailWnd::Instance(); }
  MailWndController& Ctl() { return MailWndController::Instance(); }

  // --- time and the wire ---
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(4));
  void RunFrames(int n, double dt = 1.0 / 60);
  engine::testing::CheckedList<json> Requests(int action) const;
  void Seat();
  std::optional<tcptest::Plain> NextRoomPacket();
  void AnswerRoom(std::int32_t action, std::uint32_t code, const std::string& json);

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  engine::testing::HttpTestServer mServer;
  tcptest::LoopbackServer mRoomServer;
  std::optional<tcptest::Connection> mRoomConn;
  RecRewards* mRewards = nullptr;
  RecSound* mSound = nullptr;

 private:
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& request);
  std::mutex mMutex;
  std::map<int, std::deque<engine::testing::HttpTestResponse>> mScript;
};

}  // namespace mailtest
