/*
 * Stands in for the room socket, the ground panels' links, the fish manager and the current room.
 * The socket, the links and the room write each request they get as a text line into the list
 * behind Calls(), so a case can compare order and arguments in one place. The fish manager records
 * nothing and answers from maps that the case fills. The fixture installs the first three as
 * singletons and hands the room to the room phase.
 */
#pragma once
// The recording stand-ins of the function window's tests that the cases look into.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/AbstractBaseRoom.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWndLinks.h"

namespace functionwndtest {

class RecSocket : public RoomSocketManager {
 public:
  bool Request_SUB_C_PING_CLIENT() override;
  bool Request_CMD_C_BossSummon(std::int32_t bossSummonID, std::int32_t consumeItemType) override;
  bool Request_CMD_C_SearoverSummon(std::uint16_t index) override;
  // The answer to all three requests. A request is recorded before it is answered, so a refused
  // one still shows in the call list.
  bool mAccept = true;
};

class RecLinks : public GroundBaseFunctionWndLinks {
 public:
  void ShowRoomSetupWnd() override;
  void ShowFishShowWnd() override;
  void ShowGroundExitWnd(int groundType) override;
  void ShowGroundGuideWnd(int groundType) override;
  void ShowFirstNoviceTaskFinishGuide(int taskID) override;
  void HideFirstNoviceTaskFinishGuide(bool flag) override;
  void ShowWarheadGuide() override;
  void ShowPearlGroundGuideWnd() override;
  void HidePearlGroundGuideWnd() override;
  void SetPearlGroundGuideRedPointFlag() override;
  void HidePearlExchangeWnd() override;
  void ShowPearlCannonLevelUpWnd() override;
  void HidePearlCannonLevelUpWnd() override;
  void ShowPearlRecordWnd() override;
  void HidePearlRecordWnd() override;
  void ShowPearlSummonSureWnd(SysMessageWndController::Callback callback, std::shared_ptr<GLOBAL::Params> Params) override;
  void HidePearlSummonSureWnd() override;
  void HideMatchGroundWnd() override;
  void ShowGroundBoxGiftWnd(int kind) override;
  void ShowColorInfoWnd(bool colourA) override;
  void ShowColorToplistWnd(bool colourA) override;
  void ShowRoughInfoWnd() override;
  void ShowRoughToplistWnd() override;
  void ShowGemStoneInfoWnd(int mainSheet, int selectedID) override;
  void ShowGemStoneTipsWnd() override;
  void ShowMagicHuntTipsWnd() override;
  void ShowMagicHuntToplistWnd() override;
  void ShowMagicGoldExchangeWnd() override;
  void ShowAutoFireFreeEndTipsWnd() override;
  void ClearRoughPotData() override;
  void ShowNewGroundOpenWnd() override;
  void ShowBoxOpenWnd(const std::vector<ItemBase>& items, int cannonLv, GLOBAL::Callback callback) override;

  // Callback and params of the latest ShowPearlSummonSureWnd, kept without being run: the case
  // decides when the player confirms. A second show overwrites both.
  SysMessageWndController::Callback mSureCallback;
  std::shared_ptr<GLOBAL::Params> mSureParams;
  // Kept by ShowBoxOpenWnd in the same way, empty until the first box is opened.
  GLOBAL::Callback mRewardCallback;
};

// Live counts by fish config id and birth times by server id.
class RecFish : public ZR_FishManager {
 public:
  int GetFishLiveNum(int fishConfigID) const override;
  std::int64_t GetFishStartTime(std::uint32_t fishID) const override;
  // A config id that is not in the map counts as 0 live fish.
  std::map<int, int> mLive;
  std::map<std::uint32_t, std::int64_t> mStart;
};

// The current room: a seat in a special play, auto fire and cannon level-ups recorded.
class RecRoom : public BaseRoom {
 public:
  bool IsSpecialPlaying(std::uint16_t chair) override;
  void SetAutoFireFlag(bool value) override;
  void CannonLevelUpSuccess() override;
  // Returned for whatever chair is asked about.
  bool mSpecialPlaying = false;
};

}  // namespace functionwndtest
