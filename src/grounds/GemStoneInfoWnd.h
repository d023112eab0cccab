#pragma once
// The gem-stone ground's info window. Its update message carries the rank sheet of the
// second tab.

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class GemStoneInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  using Sheet2InfoPanelUpdateMsg = GroundRankDaySheetMsg;
  GemStoneInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::GemStoneInfoWnd); }
  Sheet2InfoPanelUpdateMsg mSheet2InfoPanelUpdateMsg;
};

class GemStoneInfoWnd : public Window, public ZR_Singleton<GemStoneInfoWnd> {
 public:
  GemStoneInfoWnd() : Window("GemStoneInfoWnd", EWindowId::GemStoneInfoWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::GemStoneInfoWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
