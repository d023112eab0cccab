#pragma once
// The saving pot window: the pot's gold, the own VIP level, the day's additions against the
// level's bound, the second bound, the collect fee, and buttons to collect, to the VIP window,
// to a tips panel and to close. Buttons act only once the window has finished opening.
//
// Layout "PiggyBankWnd": "CloseBtn/CloseBtn"; "JingZhuHeJingBi" with "AnNiu/GetBtn" (its
// "Disable" and "ConsumeLabel"), "YuanMen/CurScore", "VIPDengJi/VipLv" and "VIPDengJi/VIPUpBtn";
// "BlueBialog/Label1" ... "Label4"; "TipsBtn"; "TipsPanel" with "ScrollViewObj/ScrollView" and
// "CloseBtn".

#include <memory>
#include <vector>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class PiggyBankWnd : public Window, public ZR_Singleton<PiggyBankWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int BUTTON_VIPUP = 4;
  static constexpr int TIPS_PANEL_ID = 2;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr float OPENING_SECONDS = 0.5f;

  // The rules text, with a scale tween on show.
  class TipsPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    engine::Ref<widgets::TweenScale> mTweenScale;
    engine::Ref<widgets::UIPanel> mScrollViewUIPanel;
    std::shared_ptr<ZR_Button> mCloseBtn;
    PiggyBankWnd* mOwner = nullptr;
  };

  PiggyBankWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickGet();
  void OnClickVIPUp();
  void OnClickTips();
  void OnClickTipsClose();

  std::vector<engine::Ref<widgets::UIPanel>> mResetDepthPanels;  // with their order offsets
  std::vector<int> mResetDepthPanelOffsets;
  std::vector<engine::Ref<engine::Armature>> mResetDepthArmatures;
  std::vector<int> mResetDepthArmatureOffsets;
  Message mNotifyMsg;
  int mStatu = STATU_OPENING;
  float mStatuEndTime = 0;
  engine::Ref<engine::GameObject> mCloseBtn;
  engine::Ref<widgets::UILabel> mCurScore, mVIPLv, mTips2, mTips4, mConsumeValue;
  engine::Ref<engine::GameObject> mGetBtnDisable;
  engine::Ref<engine::GameObject> mTipsPanel;
  std::unique_ptr<TipsPanel> mTips;

 private:
  void AddPanelTarget(engine::GameObject* go, int offset);
  void AddArmatureTarget(engine::GameObject* go, int offset);
  std::shared_ptr<ZR_Button> mCloseButton, mGetButton, mVIPUpButton, mTipsButton;
};
