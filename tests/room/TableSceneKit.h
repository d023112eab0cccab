#pragma once
// The table as the room builds it: the battle scene made by its own builder, bound by the room's
// load with the room phase's screen fit, and the four shipped seat templates seated from the join
// snapshot. No camera is made by the case.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "RoomBaseKit.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "player/PlayerDataManager.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"

namespace basetest {

class TableSceneTest : public RoomBaseTest {
 protected:
  static constexpr float W = ZR_Bullet::MAX_WEIGHT;
  static constexpr float H = ZR_Bullet::MAX_HEIGHT;

  void SetUp() override {
    RoomBaseTest::SetUp();
    PutCannonLevels(10);
    for (int i = 1; i <= 4; ++i) CopyShipped("RoomPlayer" + std::to_string(i) + ".prefab");
  }
  // A shipped built-in file, copied into the case's built-in folder.
  void CopyShipped(const std::string& relative) {
    std::ifstream in(std::string(FISH_SOURCE_DIR) + "/assets/builtin/" + relative, std::ios::binary);
    ASSERT_TRUE(in) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    WriteBuiltin(relative, text.str());
  }

  // Loads the battle scene and seats a player in every chair, me in myChair.
  void LoadAndSeat(std::uint16_t myChair) {
    PlayGround({Ground(1, 1)}, myChair);
    Room().Load();
    ASSERT_TRUE(LoadToEnd());
    PutGameScene();
    PlayerDataManager::Instance().mRoomTagUserInfoHeads.clear();
    for (std::uint16_t chair = 0; chair < 4; ++chair)
      AddHead(chair == myChair ? kMe : 0x100u + chair, kTable, chair, US_PLAYING,
              "p" + std::to_string(chair));
    Room().Enter();
  }

  engine::Camera& FishCam() { return *Room().fishCamera(); }
  engine::Camera& BulletCam() { return *Room().bulletCamera(); }
  // A fish-plane point where the bullets see it.
  engine::Vector3 OnBulletPlane(engine::Vector3 fishPoint) {
    return ZR_BulletManager::MapBetween(&FishCam(), &BulletCam(), fishPoint);
  }
  // A fish model as the shipped ones are: tagged, named by its id, with a box to hit.
  static engine::GameObject& FishModel(engine::GameObject& model) {
    model.SetTag("Fish");
    model.AddComponent<engine::BoxCollider>().SetSize({16, 8, 8});
    return model;
  }
};

}  // namespace basetest
