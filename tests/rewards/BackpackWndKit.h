#pragma once
// The backpack's world: the shipped layout, small item, cannon, text and constant tables,
// the entry object on the manual clock, and recording stand-ins for the sounds, the cannon
// preview, the shop, the give-item window, the VIP and phone-binding windows and the equip.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "player/PlayerData.h"
#include "rewards/BackpackWndController.h"
#include "support/EngineTest.h"

namespace backpacktest {

// What the stand-ins were asked, in order ("sound open3", "preview load 101", "shop 2 null").
std::vector<std::string>& Calls();

constexpr const char* kUp = "BackpackWnd/UpLeft/";
constexpr const char* kItems = "BackpackWnd/UpLeft/ItemPanel/";
constexpr const char* kForts = "BackpackWnd/UpLeft/CannonPanel/";
constexpr const char* kItemGrid = "BackpackWnd/UpLeft/ItemPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* kFortGrid = "BackpackWnd/UpLeft/CannonPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* kPreviewTexture = "CannonPreviewTexture";
// GiveWarheadVIPLimit of the constant table.
constexpr int kGiveVIP = 3;

class BackpackKit : public engine::testing::EngineTest {
 protected:
  void SetUp() override;

  // The item table: these types shown in the backpack, in this order (and 5 not shown).
  void ItemTypes(const std::vector<int>& shown);
  // The cannon table: 0, 1, 101, 201 (timed), 301, 401 (timed), 501, 701, or the rows given.
  void Cannons(const std::vector<int>& types = {0, 1, 101, 201, 301, 401, 501, 701});
  PlayerData& Player();
  void Own(int cannonType, std::int64_t validTime = 0);
  // Opens as the lobby's button does and lets the opening end.
  void OpenFromLobby();
  void Frames(int n, double dt = 0.05);
  bool Click(const std::string& path);
  bool Shows(const std::string& path);
  std::string LabelAt(const std::string& path);
  std::string SpriteAt(const std::string& path);
  std::string TextureAt(const std::string& path);
  // The rows that show, as "type" with "*" when selected (ids read back from the window).
  std::vector<std::string> ItemRows();
  std::vector<std::string> FortRows();
  // The row object path of the k-th row of a sheet (0 is the template).
  static std::string Row(const char* grid, int k);
  std::string Box();
  BackpackWndController& Ctl() { return BackpackWndController::Instance(); }
  BackpackWnd& Wnd() { return BackpackWnd::Instance(); }
  // Calls since the last Take.
  std::vector<std::string> Take();
  int Count(const std::string& call);
};

}  // namespace backpacktest
