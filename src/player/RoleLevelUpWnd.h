#pragma once
// The role level-up popup: the new level on an animated banner, up to five reward rows on one
// line, share and back buttons, and a six-second count-down after a 2.5 s intro; it closes by
// itself with a 0.5 s closing animation.
//
// Layout "RoleLevelUpWnd": "Zone__", "Sound", and the body "zhu" (an animator with
// "JSSJ_tiaoshouhui") holding "SJ_donghuabiaoxian/ShenJiLaBiaoTi_panel/DengJiZi",
// "AanNiu/AanNiu_lan/AanNiu_lan" (share), "AanNiu/AanNiu_huang/AanNiu_huang" (back, with the
// count-down "Zi_Shijian"), "ItemPanel/Item1" ... "Item5" ("Icon" with "ItemIcon",
// "CannonIcon" and "Label") and the drawing-order parts.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Armature.h"
#include "engine/Renderer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "player/RoleLevelUpWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"

class RoleLevelUpWnd : public Window, public ZR_Singleton<RoleLevelUpWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_BACK = 2;
  static constexpr int BUTTON_SHARE = 3;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_INTRO = 1;
  static constexpr int STATE_COUNTDOWN = 2;
  static constexpr int STATE_CLOSING = 3;
  static constexpr double INTRO_SECONDS = 2.5;
  static constexpr double COUNTDOWN_SECONDS = 6;
  static constexpr double CLOSING_SECONDS = 0.5;
  static constexpr float ROW_SPACING = 150;
  static constexpr const char* CLOSE_ANIMATION = "JSSJ_tiaoshouhui";

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    int mIconType = 0;
    engine::Ref<widgets::UISprite> ItemIcon;
    engine::Ref<widgets::UISprite> CannonIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  RoleLevelUpWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickBack();
  void OnClickShare();

  Message mNotifyMsg;
  int mState = STATE_IDLE;
  double mStateEndTime = 0;
  int mStateLastSecond = 0;
  engine::Ref<engine::GameObject> mZHUObj;
  engine::Ref<engine::Animator> mZHUAnimator;
  engine::Ref<widgets::UILabel> mLevel;
  engine::Ref<widgets::UILabel> mCountDownTime;
  std::array<ItemInfo, RoleLevelUpWndUpdateMsg::ITEM_MAX> mItemInfos;
  engine::Ref<engine::AudioSource> mSound;
  // The parts whose drawing order is set at show, with their offsets above the base.
  struct DepthPart {
    engine::Ref<engine::Renderer> mRenderer;
    engine::Ref<engine::Armature> mArmature;
    engine::Ref<widgets::UIPanel> mPanel;
    int mOffset = 0;
    std::string mName;
  };
  std::vector<DepthPart> mResetDepth;

 private:
  void StartClosing();
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
