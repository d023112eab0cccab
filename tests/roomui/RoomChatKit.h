#pragma once
// The world of the in-room chat and face windows: the shipped layouts (copied into a built-in
// folder of the case's own, beside the face models the case adds), the texts and tables they
// read, the entry object on the manual clock with a server time, a player at chair 0, and
// recording stand-ins for the room socket, the sounds, the tips, the message box and the VIP
// window.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "tables/ZR_GroundFaceConfig.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "support/EngineTest.h"

namespace roomchattest {

// Everything the stand-ins saw, in order.
std::vector<std::string>& Calls();

class RecSocket : public RoomSocketManager {
 public:
  bool Request_CMD_C_Mutual_Chat(std::uint16_t sendType, const std::string& content) override;
  bool Request_CMD_C_Mutual_Use_Face(std::uint16_t useChair, std::uint16_t beUsedChair,
                                     std::uint16_t faceIndex) override;
  bool mAccept = true;
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

class RoomChatTest : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000'000;  // server ms
  static constexpr std::uint32_t kGameID = 77;
  static constexpr int kMyVIP = 3;
  static constexpr int kMyFace = 5;

  void SetUp() override;
  void TearDown() override;

  // Faces 1..chatFaces (chat faces, VIP limit 0 but face 3 needs VIP 4) and 100..103.
  void FaceTable(int chatFaces);
  void CoolTime(int seconds);
  // A face model "Ground_Face_{id:D2}" among the built-in resources.
  void AddFaceModel(int faceID);
  void Frames(int n, double dt = 1.0 / 60) { engine::testing::EngineTest::Frames(n, dt); }
  // Runs frames for about seconds of game time.
  void Run(double seconds);
  std::vector<std::string> TakeCalls();
  static std::string Dump();

  RecSocket* mSocket = nullptr;
  SceneMain* mMain = nullptr;
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  void UseTables();
  void Encode();
};

}  // namespace roomchattest
