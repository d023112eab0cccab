#pragma once
// What the colour and rough toplist windows share: two tabs (score and lucky-score ranking),
// one rank sheet panel, a close button, the rules and box-gift buttons and a background
// armature. Within the first second after opening, the sheet's "Sheet3Change" animation is
// held back.
//
// Layout: the root (UIPanel, Animator with "Sheet3Change") holds "AniMove" with "CloseBtn",
// "Sheet1"/"Sheet1Btn" and "Sheet2"/"Sheet2Btn" (each with "Normal" and "Selected"),
// "Background"/<armature>, and "SheetInfo" (the rank sheet, with "TipsBtn" and "GiftBoxBtn").

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Object.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class RankToplistWnd : public Window {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int TOPLISTINFO_PANEL_ID = 2;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_SHEET3INFO_DAYTYPE = 4;
  static constexpr double ANIMATION_HOLD_SECONDS = 1.0;
  using SheetItem = RankSheetTab;

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickSheet(int sheet);
  // The rules and box-gift buttons.
  virtual void OnClickTips() = 0;
  virtual void OnClickGiftBox() = 0;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  bool mWndAniConFlag = false;
  double mWndAniConFlagEndTime = 0;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;

 protected:
  RankToplistWnd(std::string name, EWindowId id, int major, std::string armature);
  // The sheet record of this window's update message, or null for another message.
  virtual const GroundRankSheetMsg* SheetOf(const Message* msg) const = 0;
  // Takes what the window keeps of an accepted message (the colour A flag).
  virtual void Accept(const Message*) {}
  virtual void ClearOnShow() {}
  // The panel, made by the derived window.
  RankSheetPanel* mSheetPanel = nullptr;

 private:
  void Send(int cmd, int arg1);
  std::string mArmature;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
