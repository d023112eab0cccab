#pragma once
// The slot machine's pay table on four pages; page 2 lists, for the bet the slot window chose,
// what three to six of each symbol pay and what six wilds pay. KingKongTipsWndController shows
// it with that bet.
//
// Layout "KingKongTipsWnd": "CloseBtn"/"CloseBtn", "fanye"/"LeftBtn" and "fanye"/"RightBtn",
// the pages "Tips1Panel".."Tips4Panel". Page 2 holds "ScrollViewObj"/"ScrollView" (a clipping
// UIPanel with a UIScrollView) whose "Grid"/"Item" has the rows "Sprite0".."Sprite10" (the
// symbol ids; rows 0..9 with the labels "Label1".."Label4" for runs of 6, 5, 4 and 3, the
// wild row 10 with "Label1" for six wilds), and "BarControl"/"Bar" (a UIScrollBar) with the
// thumb "Climp".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class KingKongTipsWnd : public Window, public ZR_Singleton<KingKongTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int PAGE_COUNT = 4;
  static constexpr int SYMBOL_ROWS = 11;  // ten symbols and the wild (10)
  static constexpr int WILD = 10;
  static constexpr float BAR_TRACK = -417;  // the thumb's travel, from the top (0) down

  KingKongTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;

  // An amount as the pay table prints it: grouped digits up to 99,999, then thousands ("k")
  // and millions ("M"), whole or with the shortest single-precision fraction; plain digits
  // from 1,000,000,000 on.
  static std::string RewardNumToStr(std::int64_t num);
  // What a run of count (3..6) of the symbol pays for the bet.
  static std::int64_t RunAmount(std::int64_t bet, int count, int symbol);

  void ShowPage(int index);
  void OnClickLeft();
  void OnClickRight();
  void OnBarDrag(bool start);

  int mIndex = 1;
  std::array<engine::Ref<engine::GameObject>, PAGE_COUNT> mTipsPanels;
  engine::Ref<widgets::UIScrollView> mTips2PanelScrollView;
  engine::Ref<widgets::UIProgressBar> mTips2PanelBar;
  engine::Ref<engine::GameObject> mTips2PanelBarClimp;
  bool mTips2PanelBarDropFlag = false;
  engine::Vector3 mTips2PanelBarDropStartPos;
  engine::Vector2 mTips2PanelBarDropStartMousePos;
  std::array<std::vector<engine::Ref<widgets::UILabel>>, SYMBOL_ROWS> mTips2PanelRewardLabels;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  Message mNotifyMsg;

 private:
  void FillAmounts(std::int64_t bet);
  static void PlayButtonSound();
  std::shared_ptr<ZR_Button> mCloseBtn, mLeftBtn, mRightBtn;
};
