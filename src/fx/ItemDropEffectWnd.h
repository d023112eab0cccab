#pragma once
// The transparent window above the in-room HUD that draws dropped items and ground scores:
// each icon pops up where the fish died, waits, then flies with growing speed to the HUD
// counter that books it (own seat) or to the gold corner of the seat that won. It also plays
// the rough ground's merge effect. It keeps no game state: the room books the count in the
// callback when the icon lands.
//
// Layout "ItemDropEffectWnd": the template "ItemFlyInit" (a position tweener, and a child
// "ItemFlyInit" with the icon sprite, an animator with the state "Jump" and the bool "Fly",
// and optionally a child "Label"), and the effect object "RoughMergeEffect".

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/TweenPosition.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace ZR_FrameForm {

class ItemDropEffectWnd : public Window, public ZR_Singleton<ItemDropEffectWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  // How far above its start an icon drops in from; the rough merge's play and fade.
  static constexpr float DROP_IN_HEIGHT = 100;
  static constexpr float ROUGH_MERGE_SECONDS = 3;
  static constexpr float ROUGH_FADE_SECONDS = 1;

  // Targets in the window's local space; the seat corners are seen from the own seat
  // (GLOBAL::SeatToPos).
  static const engine::Vector3 GOLDFLY_ENDPOS1[4];
  static const engine::Vector3 ITEMFLY_LOCKCARD;
  static const engine::Vector3 ITEMFLY_FROSTCARD;
  static const engine::Vector3 ITEMFLY_WILDCARD;
  static const engine::Vector3 ITEMFLY_SHADOWCOPYCARD;
  static const engine::Vector3 ITEMFLY_COLOR1;
  static const engine::Vector3 ITEMFLY_COLOR2;
  static const engine::Vector3 ITEMFLY_COLOR3;
  static const engine::Vector3 ITEMFLY_COLOR4;
  static const engine::Vector3 ITEMFLY_COLOR5;
  static const engine::Vector3 ITEMFLY_ROUGH1;
  static const engine::Vector3 ITEMFLY_ROUGH2;
  static const engine::Vector3 ITEMFLY_ROUGH3;
  static const engine::Vector3 ITEMFLY_GEMSTONE;
  static const engine::Vector3 ITEMFLY_MAGICGOLD;
  static const engine::Vector3 ITEMFLY_SCORE;

  // One flying icon of the pool.
  class ItemFlyEffect {
   public:
    // Wraps go: local position 0, rotation 0, scale 1, its parts found, deactivated, free.
    explicit ItemFlyEffect(engine::GameObject* go);
    void Start(int itemType, std::int64_t itemNum, int offsetX, engine::Vector3 startPos, engine::Vector3 endPos,
               float endScale, float startTime, float speed, GLOBAL::Callback callback, GLOBAL::Params params);
    // Moves the icon on the game clock; calls the callback when it arrives.
    void Update();
    // Deactivates the object, frees the entry and drops the callback unheard.
    void Release();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    bool mTweenFinished = false;  // the wait is over and the flight has begun
    int mItemType = 0;
    std::int64_t mItemNum = 0;
    engine::Vector3 mStartPos;
    engine::Vector3 mEndPos;
    float mStartTime = 0;
    float mSpeed = 0;
    GLOBAL::Callback mCallback;
    GLOBAL::Params mParams;
    float mDistFactor = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<widgets::UILabel> mNumLabel;
    engine::Vector3 mFlyStartScale{1, 1, 1};
    engine::Vector3 mFlyEndScale{1, 1, 1};
  };

  ItemDropEffectWnd();

  // Starts one flying icon. startPos is a world position in window layer 3, offsetX a
  // sideways shift in local units, startTime the game-clock time it leaves, speed its
  // acceleration; callback (may be empty) gets params when it arrives.
  void ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum, int offsetX,
                         engine::Vector3 startPos, float startTime, float speed, GLOBAL::Callback callback,
                         GLOBAL::Params Params);
  // Plays the rough-merge effect; callback gets an empty list 3 s later (real time). A
  // second merge restarts it and replaces the callback.
  virtual void ShowRoughMergeEffect(GLOBAL::Callback callback);

  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Message mNotifyMsg;
  std::uint16_t mMyChair = 0;
  std::vector<std::unique_ptr<ItemFlyEffect>> mItemFlyEffects;
  engine::Ref<engine::GameObject> mRoughMergeEffectObj;
  int mRoughMergeEffectStatu = 0;  // 0 idle, 1 playing, 2 fading
  float mRoughMergeEffectStatuEndTime = 0;
  GLOBAL::Callback mRoughMergeEffectCallback;

 private:
  // The target and end scale of a flight by item type and whose it is.
  void Target(std::uint16_t chair, int itemType, engine::Vector3& pos, float& scale) const;
  void UpdateRoughMerge();
};

}  // namespace ZR_FrameForm

class ItemDropEffectWndController : public ZR_Singleton<ItemDropEffectWndController>, public IMessageHandler {
 public:
  ItemDropEffectWndController();

  // Shows the window (the ground type is not used).
  virtual void ShowWnd(int groundType);
  virtual void HideWnd();
  // One flying icon on the window (ItemDropEffectWnd::ShowItemFlyEffect).
  virtual void ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum, int offsetX,
                                 engine::Vector3 startPos, float startTime, float speed, GLOBAL::Callback callback,
                                 GLOBAL::Params Params);
  void HandleMessage(Message* msg) override;

  ZR_FrameForm::ItemDropEffectWnd* mWindow = nullptr;
};
