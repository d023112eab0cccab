/*
 * Turns the outgoing effects of a special play into lines of text. A test builds a server command
 * with Award or Bet and hands it to the room; the room then calls windows, turntables and the
 * socket, whose recorders write one line each to the shared trace through Rec. Tests compare those
 * lines by prefix and read the seats directly for flags and coins. The recorders must be installed
 * before the room acts, which the fixture's SetUp does.
 */
#pragma once
// The room's special plays and rewards: a table of four seated players with recording
// windows, turntables, socket and fish manager, and the commands the server sends.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "minigames/DiceWndController.h"
#include "minigames/MermaidPlayWndController.h"
#include "minigames/MysteriousBoxWndController.h"
#include "minigames/MysteriousturntableWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleLevelUpWndController.h"
#include "rewards/LotteryWndController.h"
#include "room/OnGameRewardManager.h"
#include "room/PlayerLaserGun.h"
#include "room/WarheadManager.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace basetest::awardplay {

using Strings = std::vector<std::string>;

constexpr int kCoin = 1;
constexpr std::uint16_t kMine = 0;
constexpr std::uint16_t kOther = 1;

class SpecialTurntable : public RecBigTurntable {
 public:
  void Show(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, int type,
            float delay) override {
    // Logs id, chair, my chair, amount x type and delay. Turntable 32 for chair 3 with 900 of type
    // 1 after 8 seconds reads "Turntable:32,3,0,900x1,8"; a fraction of the delay is cut off.
    Rec("Turntable:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" + Num(type) +
        "," + Num(static_cast<std::int64_t>(delay)));
  }
  void ShowFor2Reward(int id, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, std::int64_t num2,
                      int type, int type2, float delay) override {
    // The "2" in the prefix tells a two-reward turntable from a single one, while a search for
    // "Turntable" finds both.
    Rec("Turntable2:" + Num(id) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "x" + Num(type) +
        "," + Num(num2) + "x" + Num(type2) + "," + Num(static_cast<std::int64_t>(delay)));
  }
};

class RecDice : public DiceWndController {
 public:
  // The callback is left unnamed and dropped, so the window does not end the play by itself; tests
  // send the result instead.
  void ShowWnd(std::int64_t start, int count, int face, GLOBAL::Callback) override {
    Rec("Dice.Show:" + Num(start) + "," + Num(count) + "," + Num(face));
  }
  void SetBetResult(const CMD_S_DiceFish_Bet& cmd) override { Rec("Dice.Result:" + Num(cmd.iBetCount)); }
};

class RecMysteriousTurntable : public MysteriousturntableWndController {
 public:
  // The base number is read from the member at the time of the call, so the room must set it
  // before it shows the window.
  void ShowWnd() override { Rec("MysteriousTurntable.Show:" + Num(mBaseNum)); }
  void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) override {
    Rec("MysteriousTurntable.End:" + Num(cmd.wChair));
  }
};

class RecMysteriousBox : public MysteriousBoxWndController {
 public:
  void ShowWnd(std::int32_t seconds, std::int64_t baseNum) override {
    Rec("MysteriousBox.Show:" + Num(seconds) + "," + Num(baseNum));
  }
  void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) override { Rec("MysteriousBox.End:" + Num(cmd.wChair)); }
};

class RecLottery : public LotteryWndController {
 public:
  void OnLotteryStart(const CMD_S_LotteryStart& cmd) override { Rec("Lottery.Start:" + Num(cmd.wChair)); }
  void OnLotteryResult(const CMD_S_Lottery& cmd) override { Rec("Lottery.Result:" + Num(cmd.iResultIndex)); }
};

class RecLevelUp : public RoleLevelUpWndController {
 public:
  void ShowWnd(int level) override { Rec("LevelUp.Show:" + Num(level)); }
};

class SpecialSocket : public RecRoomSocket {
 public:
  bool Request_CMD_C_Robot_DiceFish_Bet(std::uint16_t chair, std::int32_t type) override {
    Rec("Socket.RobotDice:" + Num(chair) + "," + Num(type));
    return true;
  }
  bool Request_CMD_C_SeaRoverKillFish(const CMD_C_SeaRoverKillFish& cmd) override {
    std::string text;
    // Each hit is written "id@x,y,z" and hits are parted by a space, so the order of the list is
    // checked as well.
    for (const tagHitFishData& h : cmd.stHit)
      text += (text.empty() ? "" : " ") + Num(h.dwFishObjID) + "@" + Num(h.iPosX) + "," + Num(h.iPosY) + "," +
              Num(h.iPosZ);
    Rec("Socket.SeaRover:" + text);
    return true;
  }
  bool Request_CMD_C_OnGameRewardGet() override {
    Rec("Socket.RewardGet");
    // The answer can be set by a test to play a refused request; SetUp starts it as true.
    return mAnswer;
  }
};

class SeaRoverFish : public ScriptFish {
 public:
  // Returns the fish the test has listed instead of searching the pool. The pointers are not owned
  // here.
  std::vector<ZR_Fish*> GetSeaRoverTestKillFish() override { return mKillable; }
  std::vector<ZR_Fish*> mKillable;
};

class SpecialPlayTest : public RoomBaseTest {
 protected:
  void SetUp() override;  // AwardPlayKit.cpp

  // The seat is dereferenced unchecked, so the chair must be 0 to 3, the ones SetUp fills.
  RoomPlayer& P(std::uint16_t chair) { return *Room().mPlayers[chair]; }

  static CMD_S_GetSpecialPlay Award(std::uint16_t chair, int type, std::int64_t coin = 0,
                                    std::int64_t startTime = 0) {
    CMD_S_GetSpecialPlay cmd;
    cmd.wChair = chair;
    cmd.iSpecialPlayType = type;
    cmd.stCatch.lReceiveCoin = coin;
    cmd.lStartTime = startTime;
    // The upper half is filled on purpose: the low 32 bits are 9, so reading the whole number as
    // seconds would show.
    cmd.lSpecialPlayParam = 0x1234500000009LL;
    // The base number of the mysterious turntable and box.
    cmd.lSpecialPlayParam2 = 77;
    return cmd;
  }
  // In the tests type 0 takes the winnings and type 1 bets on, with result 1 for a win and 2 for a
  // loss.
  static CMD_S_DiceFish_Bet Bet(std::uint16_t chair, std::int64_t value, int type, int count, int result) {
    CMD_S_DiceFish_Bet cmd;
    cmd.wChair = chair;
    cmd.lBetValue = value;
    cmd.iBetType = type;
    cmd.iBetCount = count;
    cmd.iBetResult = result;
    return cmd;
  }

  // Both point at the installed instances, which the fixture does not own.
  SpecialSocket* mSocket = nullptr;
  SeaRoverFish* mFish = nullptr;
};

}  // namespace basetest::awardplay
