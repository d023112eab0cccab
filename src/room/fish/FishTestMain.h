#pragma once
// The stand-alone fish test scene: runs the room clock and the fish, buff and shoal managers
// without server, room or windows, with eight commands to spawn an editor group, start and
// stop a shoal and start the three test buffs. The game's start-up never makes it.

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "room/fish/ZR_FishEditor.h"

class Main {
 public:
  // The commands, in the order of the scene's buttons.
  enum class ECommand {
    CreateFish,         // "鱼群测试": spawn the group file
    CreateFishInv,      // "鱼群测试34号位": the same, inverted (chairs 3 and 4)
    StartShoal,         // "鱼阵测试": start shoal T_ShoalID
    StartShoalInv,      // "鱼阵测试34号位": the same, inverted
    Stop,               // "停止鱼阵测试"
    PauseBuff,          // "产生暂停Buff": buff 1
    SlowBuff,           // "产生减速Buff": buff 2
    FastBuff,           // "产生加速Buff": buff 3
  };
  struct Rect {
    float x, y, width, height;
  };
  static constexpr Rect CREATEFISH_BTN_RECT{50, 50, 100, 50};
  static constexpr Rect CREATEFISH_INV_BTN_RECT{390, 50, 100, 50};
  static constexpr Rect CLEARALLFISH_BTN_RECT{50, 120, 100, 50};
  static constexpr Rect CLEARALLFISH_INV_BTN_RECT{390, 120, 100, 50};
  static constexpr Rect CREATEBUFF_BTN_RECT{50, 190, 100, 50};
  static constexpr Rect CREATEFISH_BTN_RECT2{170, 50, 100, 50};
  static constexpr Rect CLEARALLFISH_BTN_RECT2{170, 120, 100, 50};
  static constexpr Rect CREATEBUFF_BTN_RECT2{170, 190, 100, 50};
  // The button's place and label.
  static Rect ButtonRect(ECommand command);
  static const char* ButtonLabel(ECommand command);

  static constexpr const char* SHOAL_ROOT = "ShoalRoot";
  static constexpr std::int64_t START_SERVER_TIME = 2;

  static Main* Instance() { return mInstance; }

  Main() = default;
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Becomes the instance, finds "ShoalRoot" below the scene node, initialises the managers, loads the tables and
  // sets the clock to server time 2. False without a "ShoalRoot" node.
  bool Start(engine::GameObject& scene);
  // Per frame: clock, fish manager, the shoal manager's test update, the timetable test.
  void Update();
  // The button of the command was pressed.
  void OnCommand(ECommand command);
  // Clears the managers.
  void OnQuit();

  // The editor path conversion of every fish of a group file: T_GroupName's when groupPath is
  // empty. The converted paths are not kept; T_ServerIndex grows by one per path. The number
  // of paths converted.
  int T_GroupTest(const std::string& groupPath = {});
  // The timetable test from the shoal file named T_ShoalName.
  bool T_StartShoalTest();
  void T_StopShoalTest();

  std::string T_GroupName;
  std::int32_t T_ServerIndex = 1;
  std::int32_t T_ShoalID = 0;
  std::string T_ShoalName = "123";
  bool T_ShoalFlag = false;
  float T_ShoalEndTime = 0;
  ZR_FishShoal T_ShoalData;
  engine::Ref<engine::GameObject> mShoalRoot;

 private:
  void CreateFishFromGroupFile(bool inverted);
  void UpdateShoalTest();

  static Main* mInstance;
};
