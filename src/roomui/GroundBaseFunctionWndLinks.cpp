#include "roomui/GroundBaseFunctionWndLinks.h"

#include "lobby/NewGroundOpenWnd.h"
#include "roomui/FishShowWndController.h"
#include "roomui/FreeFireEndTipsWnd.h"
#include "roomui/GroundExitSecondSureWnd.h"
#include "roomui/RoomSetupWnd.h"

void GroundBaseFunctionWndLinks::ShowRoomSetupWnd() { RoomSetupWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowFishShowWnd() { FishShowWndController::Instance().ShowWnd(nullptr); }

void GroundBaseFunctionWndLinks::ShowGroundExitWnd(int groundType) {
  GroundExitSecondSureWndController::Instance().ShowWnd(groundType);
}

void GroundBaseFunctionWndLinks::ShowNewGroundOpenWnd() { NewGroundOpenWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowAutoFireFreeEndTipsWnd() {
  FreeFireEndTipsWndController::Instance().ShowWnd(nullptr);
}
