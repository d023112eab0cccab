#pragma once
// The marquee's world: the shipped broadcast layer in the scene, the entry object, a text
// table and the other tables the texts read, a web server on loopback that answers the two
// broadcast polls from a script (an empty list when the script has nothing), the player's
// record, and mini-game windows that report what the case says they show.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "lobby/ZR_BroadCastManager.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace broadcasttest {

constexpr std::int64_t kServerNow = 1700000000000;
constexpr std::uint32_t kMe = 77;

class RecGemMaze : public GemMazeWndController {
 public:
  bool IsShow(int itemType) override { return itemType == mShownType; }
  int mShownType = 0;  // 0: the window is closed
};

class RecKingKong : public KingKongMainWndController {
 public:
  bool IsShow(int itemType) override { return itemType == mShownType; }
  int mShownType = 0;
};

class BroadCastTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The tables come from mTables.
  void UseTables();
  // Rows of the text table (the text table is read again).
  void Texts(const std::map<int, std::string>& rows);
  // The next replies of the two polls: their Data records as JSON text.
  void ScriptSystem(const std::string& data);
  void ScriptNormal(const std::string& data);
  // While set, the server reads the polls and never answers them.
  void Hold(bool hold);

  // One frame of dt seconds and the manager's update, then frames of no time until every
  // poll sent has its reply: a reply is heard at the time its poll went out.
  void Step(double dt);
  void Run(double seconds, double dt = 0.05);
  double Now() const;

  // Frames of no time until the server has read n polls in all.
  bool WaitPolls(int n);
  int SystemPolls();
  int NormalPolls();

  ZR_BroadCastManager& Mgr() { return ZR_BroadCastManager::Instance(); }
  std::vector<std::unique_ptr<LabelMoveEffect>>& NormalLabels() { return Mgr().mNormalBroadCastLabelMoveEffects; }
  std::vector<std::unique_ptr<LabelMoveEffect>>& SystemLabels() { return Mgr().mSystemBroadCastLabelMoveEffects; }
  // The three texts of a label, end to end.
  static std::string TextOf(const LabelMoveEffect& label);
  // The x of a label's right end.
  static float RightEnd(const LabelMoveEffect& label);
  bool NormalShown() const;
  bool SystemShown() const;

  engine::testing::HttpTestServer mServer;
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  RecGemMaze* mGemMaze = nullptr;
  RecKingKong* mKingKong = nullptr;

 private:
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& req);
  bool InFlight() const;

  std::mutex mMutex;
  std::deque<std::string> mSystemReplies;
  std::deque<std::string> mNormalReplies;
  int mSystemPolls = 0;
  int mNormalPolls = 0;
  bool mHold = false;
};

}  // namespace broadcasttest
