#pragma once
// The world of the in-room function window: the shipped layouts in a built-in folder of the
// case's own, the texts and tables it reads, the entry object on the manual clock, a player,
// a room phase with a ground row, and recording stand-ins for the windows and services it
// opens (the room socket, the warhead and skill managers, the tips, the task, tips and reward
// windows, the ground panels' links, the web sender's room road).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "roomui/FunctionWndFakes.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "support/EngineTest.h"

namespace functionwndtest {



// Everything the stand-ins saw, in order.
std::vector<std::string>& Calls();

class FunctionWndTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000'000;  // server ms
  static constexpr std::uint32_t kUserID = 9;

  void SetUp() override;
  void TearDown() override;

  // Stores rows as the table of the manager M and reloads it.
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    M::Instance().LoadTable();
  }
  // The room plays a ground of this type (ground id = type, boss summon row 7 when summon).
  void Ground(int groundType, int bossSummonID = 0, int coinItem = 1);
  // Enters the ground as the room does: ShowWnd, GroundStart, and the show animation's end.
  void Enter(int groundType);
  void Stage(int stage);
  void Items(const std::map<int, std::int64_t>& counts);
  void Run(double seconds);
  void Click(const std::string& path);
  std::vector<std::string> TakeCalls();
  static std::string Dump();
  static GroundBaseFunctionWnd& Wnd() { return GroundBaseFunctionWnd::Instance(); }
  static GroundBaseFunctionWndController& Ctl() { return GroundBaseFunctionWndController::Instance(); }
  // Whether the node under the window root is active in the hierarchy.
  static bool Visible(const std::string& path);
  // The node under the window root; its own active flag (also under a hidden parent); its
  // label's text. A missing node or label fails the test.
  static engine::GameObject* Node(const std::string& path);
  static bool On(const std::string& path);
  static std::string Text(const std::string& path);

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  ZR_GroundCfg mGround;
  // The room road of the web sender: the action ids sent and their callbacks.
  std::vector<std::int32_t> mWebActions;
  std::vector<GLOBAL::Callback> mWebCallbacks;
  std::unique_ptr<RecRoom> mRoom;
};

}  // namespace functionwndtest
