#pragma once
// The windows the in-room function bar opens or closes. The room settings, fish list, leave
// confirmation, free auto-fire end, new-ground, chest-opening, phone-credit sources, colour info,
// colour and rough toplist, gem-stone and magic-hunt tips windows and the pearl ground's guide,
// cannon level-up, record and summon confirmation go to their controllers; the others are not
// in the client yet and do nothing here until their windows exist. Tests put a recording
// stand-in in its place.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "popups/SysMessageWnd.h"
#include "net/web/IWebRequestBase.h"

struct WebResponse_GetCurRoughPotInfoData;

class GroundBaseFunctionWndLinks : public ZR_Singleton<GroundBaseFunctionWndLinks> {
 public:
  // The room settings, fish list and leave confirmation windows.
  virtual void ShowRoomSetupWnd();
  virtual void ShowFishShowWnd();
  virtual void ShowGroundExitWnd(int groundType);
  // The ground guide window and its guides (the finished-task guide takes the task's row).
  virtual void ShowGroundGuideWnd(int groundType);
  virtual void ShowFirstNoviceTaskFinishGuide(int taskID);
  virtual void HideFirstNoviceTaskFinishGuide(bool flag);
  virtual void ShowWarheadGuide();
  // The pearl ground's guide (and its red-point flag), cannon level-up, record and summon
  // confirmation windows; the match ground window.
  virtual void ShowPearlGroundGuideWnd();
  virtual void HidePearlGroundGuideWnd();
  // The pearl exchange button's red point, shared with the pearl ground guide (which keeps it).
  virtual bool IsPearlGroundGuideRedPoint();
  virtual void SetPearlGroundGuideRedPointFlag();
  virtual void HidePearlExchangeWnd();
  virtual void ShowPearlCannonLevelUpWnd();
  virtual void HidePearlCannonLevelUpWnd();
  virtual void ShowPearlRecordWnd();
  virtual void HidePearlRecordWnd();
  // Params: [summon row id (int32), cost item type (int32), cost count (int64)].
  virtual void ShowPearlSummonSureWnd(SysMessageWndController::Callback callback,
                                      std::shared_ptr<GLOBAL::Params> Params);
  virtual void HidePearlSummonSureWnd();
  // The match overlay of a match ground.
  virtual void HideMatchGroundWnd();
  // The box-gift window of a ground kind: 1 colour, 2 rough, 3 gem stone, 4 magic hunt, 5 colour A.
  virtual void ShowGroundBoxGiftWnd(int kind);
  // The window of the sources of phone credit.
  virtual void ShowCostSourceWnd();
  // The colour grounds' information window (its first-exchange guide flag cleared first) and
  // toplist window; colourA picks the colour-A form.
  virtual void ShowColorInfoWnd(bool colourA);
  virtual void ShowColorToplistWnd(bool colourA);
  virtual void ShowRoughInfoWnd();
  virtual void ShowRoughToplistWnd();
  // The gem-stone information window on a main sheet with the chosen ship, and its rule tips.
  virtual void ShowGemStoneInfoWnd(int mainSheet, int selectedID);
  virtual void ShowGemStoneTipsWnd();
  // The magic-hunt rules tips.
  virtual void ShowMagicHuntTipsWnd();
  virtual void ShowMagicHuntToplistWnd();
  virtual void ShowMagicGoldExchangeWnd();
  // Free auto fire is used up for today.
  virtual void ShowAutoFireFreeEndTipsWnd();
  // The rough pot window's data is dropped.
  virtual void ClearRoughPotData();
  // The rough pot window's phase watch is given the latest pot answer.
  virtual void UpdateRoughPotData(const WebResponse_GetCurRoughPotInfoData& data);
  // A ground the new cannon level opens.
  virtual void ShowNewGroundOpenWnd();
  // The box-opening window with the cannon level and up to six items (missing ones are empty).
  virtual void ShowBoxOpenWnd(const std::vector<ItemBase>& items, int cannonLv, GLOBAL::Callback callback);
};
