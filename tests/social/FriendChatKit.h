#pragma once
// The friend-chat manager against a scripted web server on loopback: the entry object hosts
// the requests, the manual clock drives the polls, the random source is scripted, and the
// lobby, friend and chat windows are recording fakes.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "lobby/MainWndController.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"
#include "social/FriendWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace friendtest {

// Every call into the fake windows, in order ("Main.RefreshChatRedPoint" ...).
std::vector<std::string>& Calls();
int Count(const std::string& call);

class RecMain : public MainWndController {
 public:
  void RefreshFriendRedPoint() override { Calls().push_back("Main.RefreshFriendRedPoint"); }
  void RefreshChatRedPoint() override { Calls().push_back("Main.RefreshChatRedPoint"); }
  void RefreshChatInfoContent() override { Calls().push_back("Main.RefreshChatInfoContent"); }
};
class RecFriendWnd : public FriendWndController {
 public:
  void RefreshSheet2RedPoint() override { Calls().push_back("Friend.RefreshSheet2RedPoint"); }
  void ForceRefreshSheet2() override { Calls().push_back("Friend.ForceRefreshSheet2"); }
};
class RecChatWnd : public AllChatWndController {
 public:
  void RefreshWordChatList() override { Calls().push_back("Chat.RefreshWordChatList"); }
  void ResetRefreshNextTime() override { Calls().push_back("Chat.ResetRefreshNextTime"); }
  void RefreshSheet2RedPoint() override { Calls().push_back("Chat.RefreshSheet2RedPoint"); }
  void CheckNewFriendChat() override { Calls().push_back("Chat.CheckNewFriendChat"); }
};

// What the server answers one action with.
struct Script {
  std::uint32_t errorCode = 0;
  nlohmann::json data = nullptr;  // the reply record; a string is sent as it stands
  bool hold = false;              // held back until Release()
  bool neverAnswer = false;
};

class FriendChatTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::uint32_t kMe = 1001;
  // The scripts' key of the second request of a request cycle (answered requests).
  static constexpr int kApproved = 5901;

  void SetUp() override;
  void TearDown() override;

  FriendChatManager& Mgr() { return FriendChatManager::Instance(); }

  // The answer to an action from now on.
  void Answer(int action, Script script);
  void AnswerData(int action, nlohmann::json data) { Answer(action, Script{0, std::move(data)}); }
  // Answers picked from the request body, before the per-action ones (true: use `out`).
  void AnswerBy(std::function<bool(const nlohmann::json& body, Script& out)> pick);

  // Signs in as userID (the player record the manager reads its id from).
  void SignIn(std::uint32_t userID);
  // Starts the manager and waits for the sensitive words and settings replies.
  void StartManager();

  // Frames of zero length (the clock stands still) until pred holds, bounded in real time.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(5));
  // Waits until every request sent so far has its reply handled (nothing in flight).
  bool Settle();
  // One frame of dt seconds with the manager's poll schedule.
  void Poll(double dt = 0);

  // Action ids of the requests the server read, in arrival order.
  std::vector<int> Actions() const;
  // The bodies of the requests of one action.
  engine::testing::CheckedList<nlohmann::json> Bodies(int action) const;
  std::size_t Sent(int action) const { return Bodies(action).size(); }

  // A callback that appends what it receives: "false", "true", "true <n>".
  GLOBAL::Callback Recorder(std::vector<std::string>& out);

  // The random source: returns min + mRandomOffset and records each range asked for.
  std::vector<std::pair<int, int>> mRanges;
  int mRandomOffset = 3;

  engine::testing::HttpTestServer mServer;
  std::filesystem::path mRoot;

 private:
  engine::testing::HttpTestResponse Handle(const engine::testing::HttpTestRequest& req);
  mutable std::mutex mMutex;
  std::map<int, Script> mScripts;
  std::function<bool(const nlohmann::json&, Script&)> mPick;
};

// JSON of a friend, a request, a world record.
nlohmann::json Friend(std::uint32_t userID, std::int64_t gold, int vip, bool online);
nlohmann::json Apply(int recordID);
nlohmann::json World(std::int64_t recordID, std::int64_t addTime);

}  // namespace friendtest
