#pragma once
// The cannon-unlock tips popup: shown when the cannon stands on a level not yet unlocked. It
// offers go-charge (not enough of the unlock item) or unlock (enough), and always continue.
//
// Layout "RoomBattleTipsWnd": the root's panel, and "CannonLvUnLockTipsPanel" (with a scale
// tween) holding the labels "Title" and "Content" and the buttons "GotoChargeBtn", "UnLockBtn"
// and "ContinueBtn", each with a label "Label".

#include <cstdint>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class RoomBattleTipsWndUpdateMsg : public Message {
 public:
  RoomBattleTipsWndUpdateMsg();
  void Reset() { updateCannonLvUnLockTipsPanel = false; }

  bool updateCannonLvUnLockTipsPanel = false;
  int mCannonLvUnLockTipsPanelType = 0;  // 1 go charge, 2 unlock
  // The shortfall or the cost, kept whole: a cost may pass 2^31.
  std::int64_t mCannonLvUnLockTipsPanelNum = 0;
};

class RoomBattleTipsWnd : public Window, public ZR_Singleton<RoomBattleTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_GOTO_CHARGE = 2;
  static constexpr int BUTTON_CONTINUE = 3;
  static constexpr int BUTTON_UNLOCK = 4;
  static constexpr int CANNON_LV_UNLOCK_TIPS_PANEL_ID = 2;
  static constexpr int TYPE_GOTO_CHARGE = 1;
  static constexpr int TYPE_UNLOCK = 2;
  static constexpr int TEXT_TITLE = 400;
  static constexpr int TEXT_GOTO_CHARGE = 401;
  static constexpr int TEXT_CONTINUE = 402;
  static constexpr int TEXT_UNLOCK = 403;
  static constexpr int TEXT_SHORTFALL = 404;
  static constexpr int TEXT_COST = 405;

  class CannonLvUnLockTipsPanel : public Panel {
   public:
    explicit CannonLvUnLockTipsPanel(RoomBattleTipsWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void ShowGotoCharge(std::int64_t num);
    void ShowUnlock(std::int64_t num);

    engine::Ref<widgets::UILabel> mContent;
    engine::Ref<engine::GameObject> mGotoChargeBtn;
    engine::Ref<engine::GameObject> mUnLockBtn;
    engine::Ref<engine::GameObject> mContinueBtn;
    engine::Ref<widgets::TweenScale> mScaleTween;
    std::shared_ptr<ZR_Button> mGotoChargeButton, mUnLockButton, mContinueButton;

   private:
    void ShowChoice(bool unlock, int textID, std::int64_t num);
    RoomBattleTipsWnd& mOwner;
  };

  RoomBattleTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void Press(int button);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  CannonLvUnLockTipsPanel mCannonLvUnLockTipsPanel;
};
