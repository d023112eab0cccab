#pragma once
// The rough ground's info window. Its update message carries the jackpot sheet of the first tab
// and the rank sheet of the third;
// the rough toplist window uses the same sheet and place records.

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RoughPotRecords.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class RoughInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  using Sheet3InfoPanelUpdateMsg = GroundRankSheetMsg;
  RoughInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughInfoWnd); }
  // Clears the update flags of every sheet.
  void Reset() {
    mSheet1InfoPanelUpdateMsg.Reset();
    mSheet3InfoPanelUpdateMsg.Reset();
  }
  Sheet1InfoPanelUpdateMsg mSheet1InfoPanelUpdateMsg;
  Sheet3InfoPanelUpdateMsg mSheet3InfoPanelUpdateMsg;
};

class RoughInfoWnd : public Window, public ZR_Singleton<RoughInfoWnd> {
 public:
  RoughInfoWnd() : Window("RoughInfoWnd", EWindowId::RoughInfoWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::RoughInfoWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
