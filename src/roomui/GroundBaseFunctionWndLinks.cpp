/*
 * Turns the room function bar's window requests into calls on the controllers and windows that own
 * them, keeping no state here. Most functions are a single forward, with nullptr passed where the
 * target takes an argument the bar has no value for. Three do work first: the finished-task guide
 * looks up its table row, the box opening spreads a list over fixed slots, and the colour
 * information window has a guide flag cleared. Callbacks and parameter objects are moved through,
 * so any answer goes straight from the opened window to the caller's callback.
 */
#include "roomui/GroundBaseFunctionWndLinks.h"

#include "grounds/ColorInfoWndController.h"
#include "grounds/ColorToplistWndController.h"
#include "grounds/GemStoneInfoTipsWnd.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughPotOpenWnd.h"
#include "grounds/RoughToplistWndController.h"
#include "lobby/NewGroundOpenWnd.h"
#include "match/MatchGroundWndController.h"
#include "minigames/PearlCannonLevelUpWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "minigames/PearlGroundGuideWnd.h"
#include "minigames/PearlGroundGuideWndController.h"
#include "minigames/PearlGroundRecordWndController.h"
#include "minigames/PearlSummonSureWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BoxOpenWndController.h"
#include "rewards/SourceOfCostWndController.h"
#include "roomui/FishShowWndController.h"
#include "roomui/FreeFireEndTipsWnd.h"
#include "roomui/GroundExitSecondSureWnd.h"
#include "roomui/RoomSetupWnd.h"
#include "vip/GroundBoxGiftWndController.h"
#include "tables/ZR_TaskConfig.h"
#include "tasks/GroundGuideWnd.h"
#include "tasks/GroundGuideWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "grounds/MagicHuntToplistWndController.h"

void GroundBaseFunctionWndLinks::ShowGroundGuideWnd(int groundType) {
  GroundGuideWndController::Instance().ShowWnd(groundType);
}

void GroundBaseFunctionWndLinks::ShowFirstNoviceTaskFinishGuide(int taskID) {
  // The controller takes a row by reference, so the id has to be resolved first. An id without a
  // row in the task table opens nothing and reports nothing.
  if (const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(taskID))
    GroundGuideWndController::Instance().ShowFirstNoviceTaskFinishGuide(*row);
}

void GroundBaseFunctionWndLinks::HideFirstNoviceTaskFinishGuide(bool flag) {
  // Hiding goes to the guide window itself, while showing the same guide goes through its
  // controller.
  GroundGuideWnd::Instance().HideFirstNoviceTaskFinishGuide(flag);
}

void GroundBaseFunctionWndLinks::ShowWarheadGuide() { GroundGuideWnd::Instance().ShowWarheadGuide(); }

void GroundBaseFunctionWndLinks::ShowRoomSetupWnd() { RoomSetupWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowFishShowWnd() { FishShowWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowGroundExitWnd(int groundType) {
  GroundExitSecondSureWndController::Instance().ShowWnd(groundType);
}

void GroundBaseFunctionWndLinks::ShowNewGroundOpenWnd() { NewGroundOpenWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowBoxOpenWnd(const std::vector<ItemBase>& items, int cannonLv,
                                                GLOBAL::Callback callback) {
  // The controller takes exactly six type and number pairs, so the list is copied into a fixed
  // array first. Slots without an item keep their default-constructed value, which lets the call
  // below read all six whatever the list's length.
  ItemBase six[6];
  // Both bounds are needed: the first keeps writes inside the array, the second keeps reads inside
  // the list. With two items, slots 0 and 1 are filled and four stay default; with eight, the last
  // two are dropped.
  for (std::size_t k = 0; k < 6 && k < items.size(); ++k) six[k] = items[k];
  BoxOpenWndController::Instance().ShowWnd(cannonLv, six[0].ItemType, six[0].ItemNum, six[1].ItemType,
                                           six[1].ItemNum, six[2].ItemType, six[2].ItemNum, six[3].ItemType,
                                           six[3].ItemNum, six[4].ItemType, six[4].ItemNum, six[5].ItemType,
                                           six[5].ItemNum, std::move(callback));
}

void GroundBaseFunctionWndLinks::ShowColorInfoWnd(bool colourA) {
  // The conditional picks one of two flags on the controller by reference, so only the chosen
  // colour form's guide flag is cleared and the other form keeps its own. This happens before
  // ShowWnd, so the flag is already false when the window opens.
  ColorInfoWndController& info = ColorInfoWndController::Instance();
  (colourA ? info.mFirstExchangeGuideFlag_A : info.mFirstExchangeGuideFlag) = false;
  info.ShowWnd(nullptr, colourA);
}

void GroundBaseFunctionWndLinks::ShowColorToplistWnd(bool colourA) {
  ColorToplistWndController::Instance().ShowWnd(nullptr, colourA);
}

void GroundBaseFunctionWndLinks::ShowRoughInfoWnd() { RoughInfoWndController::Instance().ShowWnd(nullptr); }
void GroundBaseFunctionWndLinks::ShowRoughToplistWnd() { RoughToplistWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowGemStoneInfoWnd(int mainSheet, int selectedID) {
  GemStoneInfoWndController::Instance().ShowWnd(mainSheet, selectedID, nullptr);
}

void GroundBaseFunctionWndLinks::ShowGemStoneTipsWnd() { GemStoneInfoTipsWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowCostSourceWnd() { SourceOfCostWndController::Instance().ShowWnd(nullptr); }

// The red-point state is read and set through static functions of the guide window, so neither
// call here goes through an instance of it.
bool GroundBaseFunctionWndLinks::IsPearlGroundGuideRedPoint() { return PearlGroundGuideWnd::IsShowRedPoint(); }

void GroundBaseFunctionWndLinks::SetPearlGroundGuideRedPointFlag() { PearlGroundGuideWnd::SetRedPointFlag(); }

void GroundBaseFunctionWndLinks::ShowPearlGroundGuideWnd() { PearlGroundGuideWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::HidePearlGroundGuideWnd() { PearlGroundGuideWndController::Instance().HideWnd(); }

void GroundBaseFunctionWndLinks::ShowPearlCannonLevelUpWnd() {
  PearlCannonLevelUpWndController::Instance().ShowWnd(nullptr);
}

void GroundBaseFunctionWndLinks::HidePearlCannonLevelUpWnd() { PearlCannonLevelUpWndController::Instance().HideWnd(); }

void GroundBaseFunctionWndLinks::ShowAutoFireFreeEndTipsWnd() {
  FreeFireEndTipsWndController::Instance().ShowWnd(nullptr);
}

void GroundBaseFunctionWndLinks::ShowGroundBoxGiftWnd(int kind) {
  GroundBoxGiftWndController::Instance().ShowWnd(kind, nullptr);
}

void GroundBaseFunctionWndLinks::ShowPearlRecordWnd() { PearlGroundRecordWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::HidePearlRecordWnd() { PearlGroundRecordWndController::Instance().HideWnd(); }

void GroundBaseFunctionWndLinks::ShowPearlSummonSureWnd(SysMessageWndController::Callback callback,
                                                        std::shared_ptr<GLOBAL::Params> Params) {
  // Both arguments are moved, so this function's hold on the parameter object passes on with the
  // callback and nothing of the pending confirmation is kept here.
  PearlSummonSureWndController::Instance().ShowWnd(std::move(callback), std::move(Params));
}

void GroundBaseFunctionWndLinks::HidePearlSummonSureWnd() { PearlSummonSureWndController::Instance().HideWnd(); }

void GroundBaseFunctionWndLinks::HidePearlExchangeWnd() { PearlExchangeWndController::Instance().HideWnd(); }

void GroundBaseFunctionWndLinks::HideMatchGroundWnd() { MatchGroundWndController::Instance().HideWnd(); }

// A null pointer stands for "no data" in the same update function that UpdateRoughPotData uses to
// hand over an answer.
void GroundBaseFunctionWndLinks::ClearRoughPotData() { RoughPotOpenWndController::UpdateRoughPotData(nullptr); }

void GroundBaseFunctionWndLinks::UpdateRoughPotData(const WebResponse_GetCurRoughPotInfoData& data) {
  // Passes the address of the caller's object, not a copy made here, so the pointer is good only
  // as long as that object lives.
  RoughPotOpenWndController::UpdateRoughPotData(&data);
}

void GroundBaseFunctionWndLinks::ShowMagicHuntTipsWnd() { MagicHuntInfoTipsWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowMagicHuntToplistWnd() { MagicHuntToplistWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowMagicGoldExchangeWnd() { MagicGoldExchangeWndController::Instance().ShowWnd(nullptr); }
