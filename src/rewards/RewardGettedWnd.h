#pragma once
// The shared rewards popup: up to seven slots pop in a quarter of a second apart, stay two
// seconds and close by themselves or on a press on "Zone__"; the controller's callback runs as
// the close starts.
//
// Layout "RewardGettedWnd": "Mask__" (animator), "Zone__" (press zone), "ItemPanel" (drawing
// panel) with its "Title" (animator) and the slots "Item1".."Item7". A slot has an animator,
// the renderers "BgEffect1", "BgEffect2" and "Particle System", "Icon" holding the sprites
// "ItemIcon" and "CannonIcon" and the label "Num", and the mark "Presented".

#include <array>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "rewards/RewardGettedWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class RewardGettedWnd : public Window, public ZR_Singleton<RewardGettedWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  static constexpr int STATU_IDLE = 0;
  static constexpr int STATU_APPEARING = 1;
  static constexpr int STATU_SHOW = 2;
  static constexpr int STATU_CLOSING = 3;

  static constexpr float ITEM_DELAY = 0.25f;   // between two slots turning visible
  static constexpr float APPEAR_EXTRA = 0.5f;  // after the last slot's delay
  static constexpr float SHOW_TIME = 2;
  static constexpr float CLOSE_TIME = 0.5f;

  // One slot view.
  class ItemInfo {
   public:
    void Init(engine::GameObject* go);
    void Destroy();
    void SetDepth(int depth);
    // Hidden, nothing pending.
    void Hide();
    // Set up from a slot, turning visible at showTime.
    void Setup(const RewardGettedWndUpdateMsg::ItemInfo& info, float showTime);
    // Turns visible when its time has come.
    void Update(float now);
    void PlayClose();

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    int mIconType = 0;
    engine::Ref<engine::Renderer> mResetDepth1, mResetDepth2, mResetDepth3;
    bool mState = false;  // appearance pending
    float mStateEndTime = 0;
    engine::Ref<engine::Animator> mAniCon;
    engine::Ref<widgets::UISprite> ItemIcon, CannonIcon;
    engine::Ref<widgets::UILabel> mNum;
    engine::Ref<engine::GameObject> mPresented;
  };

  RewardGettedWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  // A press going down on the touch zone: closes while on show.
  void OnPressZone(bool pressed);

  // The slot positions in "ItemPanel" for a number of slots (1 to 7).
  static engine::Vector3 ItemPosition(int count, int index);

  Message mNotifyMsg;
  int mStatu = STATU_IDLE;
  float mStatuEndTime = 0;
  int mItemGettedNum = 0;
  std::array<ItemInfo, RewardGettedWndUpdateMsg::ITEM_MAX> mItemInfos;
  engine::Ref<engine::GameObject> mMask, mTitle;
  engine::Ref<engine::Animator> mMaskAniCon, mTitleAniCon;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;  // the window's panel, "ItemPanel"

 private:
  void StartClose();
};
