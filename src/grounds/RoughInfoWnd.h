#pragma once
// The rough ground's info window. Its update message carries the jackpot sheet of the first tab
// and the rank sheet of the third;
// the rough toplist window uses the same sheet and place records.

#include <memory>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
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
  static constexpr int BUTTON_SHEET1INFO_MERGE = 5;
  static constexpr int BUTTON_SHEET1INFO_MYKEYINFO_SHEET = 8;
  class Sheet1InfoPanel;
  using SheetItem = RankSheetTab;
  // The rank sheet of the window's ranking tab (its panel id 4).
  class Sheet3InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet3InfoPanel(RoughInfoWnd& owner) : RankSheetPanel(Member::RoughInfo, owner, owner.mNotifyMsg) {}
  };

  RoughInfoWnd();
  ~RoughInfoWnd() override;
  // So far the window binds its jackpot sheet ("Sheet1Info"); its other controls are its own
  // panels'.
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  // A command to the controller.
  void Notify(int cmd, int arg1 = 0);
  Message mNotifyMsg;
  std::unique_ptr<Sheet1InfoPanel> mSheet1InfoPanel;
};
