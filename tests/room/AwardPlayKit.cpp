/*
 * Readies each special-play test by installing the recorders, loading the constants and the
 * ground, seating four players and emptying the trace last.
 */
#include "AwardPlayKit.h"

namespace basetest::awardplay {

void SpecialPlayTest::SetUp() {
  RoomBaseTest::SetUp();
  mSocket = &RoomSocketManager::Install<SpecialSocket>();
  mSocket->mAnswer = true;
  BigTurntableManager::Install<SpecialTurntable>();
  DiceWndController::Install<RecDice>();
  RoleLevelUpWndController::Install<RecLevelUp>();
  MysteriousturntableWndController::Install<RecMysteriousTurntable>();
  MysteriousBoxWndController::Install<RecMysteriousBox>();
  LotteryWndController::Install<RecLottery>();
  mFish = &ZR_FishManager::Install<SeaRoverFish>();
  std::vector<ZR_ConstantConfig> constants(1);
  constants[0].ID = 1;
  constants[0].MaxDiceCount = 5;
  constants[0].OnGameRewardDayLimitCount = 3;
  Put<ZR_ConstantConfigManager>(constants);
  PlayGround({Ground(3, 3, 1, 10, kCoin)}, kMine);
  // Chair 2, for example, gets user 0x102. Each seat starts with 1000 coins and 50 diamonds, the
  // base of the sums the tests expect.
  for (std::uint16_t chair = 0; chair < 4; ++chair) {
    Room().mPlayers[chair] = std::make_unique<RoomPlayer>(chair);
    Room().mPlayers[chair]->Enter(chair, 1000, 1, 1, 50, "", 0x100 + chair);
  }
  PlayerDataGLOBAL::SetItemNum(kCoin, 1000);
  // Drops whatever the setup itself recorded.
  Trace().clear();
}

}  // namespace basetest::awardplay
