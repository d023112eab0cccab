#pragma once
// The colour ground's info window (both colour grounds). Its update message carries the rank
// sheet of the second tab.

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class ColorInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  using Sheet2InfoPanelUpdateMsg = GroundRankSheetMsg;
  ColorInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::ColorInfoWnd); }
  bool mIsA = false;
  Sheet2InfoPanelUpdateMsg mSheet2InfoPanelUpdateMsg;
};

class ColorInfoWnd : public Window, public ZR_Singleton<ColorInfoWnd> {
 public:
  using SheetItem = RankSheetTab;
  // The rank sheet of the window's ranking tab (its panel id 3).
  class Sheet2InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet2InfoPanel(ColorInfoWnd& owner) : RankSheetPanel(Member::ColorInfo, owner, owner.mNotifyMsg) {}
  };

  ColorInfoWnd() : Window("ColorInfoWnd", EWindowId::ColorInfoWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::ColorInfoWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
