#include "roomui/GroundBaseFunctionWndLinks.h"

#include "lobby/NewGroundOpenWnd.h"
#include "roomui/GroundExitSecondSureWnd.h"
#include "roomui/RoomSetupWnd.h"

void GroundBaseFunctionWndLinks::ShowRoomSetupWnd() { RoomSetupWndController::Instance().ShowWnd(); }

void GroundBaseFunctionWndLinks::ShowGroundExitWnd(int groundType) {
  GroundExitSecondSureWndController::Instance().ShowWnd(groundType);
}

void GroundBaseFunctionWndLinks::ShowNewGroundOpenWnd() { NewGroundOpenWndController::Instance().ShowWnd(); }
