#pragma once
// The rules popup: one of thirteen fixed rule and explanation pages over the window that asked
// for it. The pages are fixed art and texts of the layout; page 8 also shows the player's
// phone-credit exchange count, centred with its label. Asking again while the popup is open
// reveals the new page beside the one shown before; the next opening shows one page again.
//
// Layout "GroundInfoTipsWnd": the root panel; under "AniMove" the leaf animation
// "YeZi"/"2LeafAnimation" and the "CenterPanel" panel with "CloseBtn" and the thirteen page
// nodes (see PAGE_NAMES), page 8 holding "LessCount" with the labels "Label" and "Count".

#include <array>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class GroundInfoTipsWndUpdateMsg : public Message {
 public:
  GroundInfoTipsWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    updateCostExchangeCountChange = false;
  }

  bool updateWnd = false;                      // reveal the page of mTipsType
  bool updateCostExchangeCountChange = false;  // page 8's count again, when it shows
  int mTipsType = 0;
};

class GroundInfoTipsWnd : public Window, public ZR_Singleton<GroundInfoTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int PAGE_COUNT = 13;
  static constexpr int COST_EXCHANGE_PAGE = 8;
  // The page nodes under "AniMove"/"CenterPanel", by tips type 1 to 13.
  static constexpr const char* PAGE_NAMES[PAGE_COUNT] = {
      "ColorExchangeRuleTips",   "ColorScoreRankTips",           "RoughJackpotTips",
      "RoughScoreRankTips",      "GemStoneScoreRankTips",        "MermaidPlayTips",
      "RedEnvelopesExchangeRuleTips", "CostExchangeRuleTips",    "MainTaskRuleTips",
      "MagicHuntScoreRankTips",  "ActivitysChargeAccumulativeTips", "ColorExchangeRuleTips_A",
      "ColorScoreRankTips_A"};

  GroundInfoTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Every page hidden; the sorting orders of the panels and animations from the window depth.
  void OnShow() override;
  void OnRefresh() override;

  // The page node of a tips type; null outside 1 to 13.
  engine::GameObject* PageOf(int tipsType) const;
  // Page 8's count: the player's exchange count, the pair of labels centred on the page.
  void FillCostExchangeCount();

  Message mNotifyMsg;
  std::array<engine::Ref<engine::GameObject>, PAGE_COUNT> mPages;  // by tips type - 1
  engine::Ref<widgets::UILabel> mCostExchangeRuleTipsLessCountLabel;
  engine::Ref<widgets::UILabel> mCostExchangeRuleTipsLessCountCount;
  engine::Ref<widgets::UIPanel> mResetDepth1;     // the window's panel
  engine::Ref<engine::Armature> mResetDepth2;     // the leaf animation
  engine::Ref<widgets::UIPanel> mResetDepth3;     // "CenterPanel"
  std::array<engine::Ref<engine::Armature>, 6> mPageAnimations;  // mResetDepth4 to 9
  std::shared_ptr<ZR_Button> mCloseBtn;
};
