#pragma once
// The rough ground's info window. Its update message carries the rank sheet of the third tab;
// the rough toplist window uses the same sheet and place records.

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class RoughInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  using Sheet3InfoPanelUpdateMsg = GroundRankSheetMsg;
  RoughInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughInfoWnd); }
  Sheet3InfoPanelUpdateMsg mSheet3InfoPanelUpdateMsg;
};

class RoughInfoWnd : public Window, public ZR_Singleton<RoughInfoWnd> {
 public:
  using SheetItem = RankSheetTab;
  // The rank sheet of the window's ranking tab (its panel id 4).
  class Sheet3InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet3InfoPanel(RoughInfoWnd& owner) : RankSheetPanel(Member::RoughInfo, owner, owner.mNotifyMsg) {}
  };

  RoughInfoWnd() : Window("RoughInfoWnd", EWindowId::RoughInfoWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::RoughInfoWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
