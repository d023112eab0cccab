#pragma once
// The rough pot's reads and the load chain the rough info window and the key merge window run
// through them. Each read shows the waiting cover until its reply and hands its own caller
// {true, the reply (std::shared_ptr)} or {false} (transport failure, an error code, a reply
// that does not read); overlapping callers each get the reply they asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "grounds/RoughPotRecords.h"
#include "net/web/WebRankActions.h"

namespace roughpot {

void ReadCurRoughPotInfo(GLOBAL::Callback callback);
void ReadRoughPotHistoryReward(GLOBAL::Callback callback);
void ReadRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback);

// A key or winning number as the info window and the opening window show it: six digits of
// n + 100000, formed in 64 bits.
std::string ShownKeyNum(std::int64_t n);

// The first history row of the phase before `runningPhase`, or null.
const WebRoughPotHistoryRewardBase* PreviousPhaseRow(const WebResponse_GetRoughPotHistoryRewardData* history,
                                                     std::int64_t runningPhase);

// The chain of one controller: its four stored replies, the message blocks it fills and where it
// delivers them. The info controller has the jackpot and history blocks (sheet1 set) and lists at
// most keyLimit keys; the merge controller has only the key blocks.
class Chain {
 public:
  struct Hooks {
    RoughKeySheetMsg* keys = nullptr;
    Sheet1InfoPanelUpdateMsg* sheet1 = nullptr;  // null: no jackpot and history blocks
    std::function<int()> keySheet;               // the controller's key tab, 1 or 2
    std::function<void()> clearFlags;            // every flag of the controller's update message
    std::function<void()> deliver;               // the message to the controller's own handler
    std::size_t keyLimit = SIZE_MAX;
  };

  explicit Chain(Hooks hooks);

  // Starts the chain (the caller checks that its window may run it).
  void RefreshSheet1InfoPanel();
  void RGetCurRoughPotInfoCallback(const GLOBAL::Params& params);
  void RGetRoughPotHistoryRewardCallback(const GLOBAL::Params& params);
  void RGetCurRoughPotRoleNumsCallback(const GLOBAL::Params& params);
  void RGetLastRoughPotRoleNumsCallback(const GLOBAL::Params& params);
  void GetRoughPotInfosError();
  void RefreshSheet1InfoPanelJackPotInfos();
  void RefreshSheet1InfoPanelHistoryInfos();
  void RefreshSheet1InfoPanelMyKeyInfoSheetInfo();
  void RefreshSheet1InfoPanelMyKeyInfoItemInfos();

  std::shared_ptr<WebResponse_GetCurRoughPotInfoData> mCurRoughPotInfoData;
  std::shared_ptr<WebResponse_GetRoughPotHistoryRewardData> mRoughPotHistoryRewardData;
  std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> mCurRoughPotRoleNumsData;
  std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> mLastRoughPotRoleNumsData;

 private:
  // A step's callback: dropped when the chain was restarted or is gone.
  GLOBAL::Callback Step(void (Chain::*step)(const GLOBAL::Params&));
  void Deliver();

  Hooks mHooks;
  int mRun = 0;
  std::shared_ptr<Chain*> mAlive;
};

}  // namespace roughpot
