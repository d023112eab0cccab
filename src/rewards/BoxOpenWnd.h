#pragma once
// The chest-opening window: the chest of a cannon level comes in with ribbons, opens by itself
// and hands its slots to the rewards popup; as the popup closes, the chest fades out with it and
// the caller's callback runs.
//
// Layout "BoxOpenWnd": "Mask__" (animator), "CaiDai1" (the ribbons, with the renderers
// "Piaodai_jin", "Piaodai_lam", "Piaodai_hong" and "Piaodai_"), "BaoXiang_JinRu" (the chest
// coming in: animator, "IconPanel" with the sprite "Icon", the effects "XingXing" and
// "ShanGuang") and "BaoXiang_DaKai" (the chest opening: animator, "IconPanel" with the sprites
// "Icon_Close" and "Icon_Open").

#include <array>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "rewards/BoxOpenWndUpdateMsg.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class BoxOpenWnd : public Window, public ZR_Singleton<BoxOpenWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_INTRO = 1;
  static constexpr int STATE_OPENING = 3;
  static constexpr int STATE_OPENED = 4;
  static constexpr int STATE_CLOSING = 5;
  static constexpr int STATE_CLOSED = 6;

  static constexpr float INTRO_TIME = 0.3f;
  static constexpr float OPEN_TIME = 0.7f;
  static constexpr float CLOSE_TIME = 0.3f;

  BoxOpenWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  Message mNotifyMsg;
  int mState = STATE_IDLE;
  float mStateEndTime = 0;
  int mItemInfoNum = 0;
  std::array<BoxOpenWndUpdateMsg::ItemInfo, BoxOpenWndUpdateMsg::ITEM_MAX> mItemInfos;
  engine::Ref<engine::GameObject> mMask, mBoxIn, mBoxOpen, mRibbons;
  engine::Ref<engine::Animator> mMaskAniCon, mBoxInAniCon, mBoxOpenAniCon;
  engine::Ref<widgets::UISprite> mBoxInIcon, mBoxCloseIcon, mBoxOpenIcon;
  engine::Ref<widgets::UIPanel> mResetDepth1;                  // the window's panel
  std::array<engine::Ref<engine::Renderer>, 4> mRibbonDepths;  // D + 3
  std::array<engine::Ref<widgets::UIPanel>, 2> mIconPanels;    // D + 2
  std::array<engine::Ref<engine::Renderer>, 2> mEffectDepths;  // D + 1

 private:
  void StartChest(const BoxOpenWndUpdateMsg& msg);
};
