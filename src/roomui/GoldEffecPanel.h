#pragma once
// The HUD's sub-panel of rewards in flight: coins and diamonds that drop in at the fish and
// fly with growing speed to the seat that won them, floating amounts at the fish, the short
// "coins arrived" label at the own seat, and item icons (skill cards fly to their buttons).
// Each kind has a template child and a pool of copies; a flight's callback gets its
// parameters when it lands. Showing or hiding the panel destroys every copy unheard.
//
// Layout under "GoldEffecPanel": the templates "GoldInit" and "DiamondInit" (position and
// scale tweeners; optional children "GoldCoin", "SilverCoin", "PearlCoin", "MatchCoin",
// "Label"), "GoldLabelInit" (children "GoldLabel", "SilverLabel"), "GetGoldLabelInit"
// (position, scale and alpha tweeners; child "Label"), "ItemFlyInit" (a sprite, a position
// tweener, an animator with the state "Jump" and the bool "Fly"; optional child "Label").

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "windows/Panel.h"
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class GoldEffecPanel : public Panel {
 public:
  // End points in the panel's local space.
  static const engine::Vector3 GOLDFLY_ENDPOS1[4];  // by show index
  static const engine::Vector3 GOLDFLY_ENDPOS2[2];  // by own chair & 1
  static const engine::Vector3 GOLDFLY_ENDPOS3[2];
  static const engine::Vector3 GETGOLD_POS[2];
  static const engine::Vector3 DIAMONDFLY_ENDPOS[2];
  static const engine::Vector3 ITEMFLY_LOCKCARD;
  static const engine::Vector3 ITEMFLY_FROSTCARD;
  static const engine::Vector3 ITEMFLY_WILDCARD;
  static const engine::Vector3 ITEMFLY_SHADOWCOPYCARD;

  static constexpr float DROP_IN_HEIGHT = 100;
  static constexpr float GOLD_LABEL_LIFE = 1.5f;
  static constexpr int GOLD_LABEL_FONT = 20;
  static constexpr float GET_GOLD_LABEL_LIFE = 0.5f;
  static constexpr int GET_GOLD_LABEL_FONT = 8;
  static constexpr float GET_GOLD_LABEL_RISE = 35;
  static constexpr float GET_GOLD_LABEL_THROTTLE = 0.1f;

  // A coin or a diamond.
  class GoldEffect {
   public:
    explicit GoldEffect(engine::GameObject* go);
    // offset: added to the start's local position (the burst's variant); delayTime: hidden
    // until then; the flight leaves at startTime (+ delayTime with an offset).
    void Show(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldNum, std::int64_t shownNum,
              engine::Vector3 startPos, engine::Vector3 endPos, const engine::Vector3* offset,
              float scalefrom, float scaleto, float startTime, float delayTime, float speed,
              const GLOBAL::Callback& callback, const GLOBAL::Params& params);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    bool mTweenFinished = false;
    std::int64_t mGoldNum = 0;
    engine::Vector3 mStartPos, mEndPos;
    float mStartTime = 0;
    float mSpeed = 0;
    GLOBAL::Callback mCallback;
    GLOBAL::Params mParams;
    float mDistFactor = 0;
    bool mDelayFlag = false;
    float mDelayEndTime = 0;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<widgets::TweenScale> mTweenScal;
    engine::Ref<engine::GameObject> mGoldCoin, mSilverCoin, mPearlCoin, mMatchCoin;
    engine::Ref<widgets::UILabel> mNumLabel;
    engine::Vector3 mFlyStartScale{1, 1, 1};
    engine::Vector3 mFlyEndScale{0.5f, 0.5f, 0.5f};

   private:
    void PlayTweens();
  };

  // The floating amount at the fish.
  class GoldLabelEffect {
   public:
    explicit GoldLabelEffect(engine::GameObject* go);
    void Show(std::int64_t goldNum, engine::Vector3 pos, bool scale, float delayTime, bool isMe);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    std::int64_t mGoldNum = 0;
    engine::Vector3 mPos;
    float mLifeTime = GOLD_LABEL_LIFE;
    int mFontSize = GOLD_LABEL_FONT;
    bool mScale = false;
    float mStartTime = 0;
    float mEndTime = 0;
    engine::Ref<widgets::UILabel> mGoldLabel, mSilverLabel;
    bool mDelayFlag = false;
    float mDelayEndTime = 0;
  };

  // The "coins arrived" label at the own seat.
  class GetGoldLabelEffect {
   public:
    explicit GetGoldLabelEffect(engine::GameObject* go);
    void Show(std::int64_t goldNum, engine::Vector3 pos);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    std::int64_t mGoldNum = 0;
    engine::Vector3 mPos;
    float mLifeTime = GET_GOLD_LABEL_LIFE;
    int mFontSize = GET_GOLD_LABEL_FONT;
    bool mScale = false;
    float mStartTime = 0;
    float mEndTime = 0;
    engine::Ref<widgets::UILabel> mGoldLabel;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<widgets::TweenScale> mScaleTween;
    engine::Ref<widgets::TweenAlpha> mAlphaTween;
  };

  // An item icon.
  class ItemFlyEffect {
   public:
    explicit ItemFlyEffect(engine::GameObject* go);
    void Show(int itemType, std::int64_t itemNum, engine::Vector3 startPos, engine::Vector3 endPos,
              float startTime, float speed, const GLOBAL::Callback& callback, const GLOBAL::Params& params);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    bool mTweenFinished = false;
    int mItemType = 0;
    std::int64_t mItemNum = 0;
    engine::Vector3 mStartPos, mEndPos;
    float mStartTime = 0;
    float mSpeed = 0;
    GLOBAL::Callback mCallback;
    GLOBAL::Params mParams;
    float mDistFactor = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<engine::Animator> mAnimCtrl;
    engine::Ref<widgets::UILabel> mNumLabel;
  };

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  // One coin of a burst (with its start offset) or a plain one; shownNum is the number the
  // coin carries on its label.
  void ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, std::int64_t shownNum,
                      engine::Vector3 startPos, engine::Vector3 offset, float scalefrom, float scaleto,
                      float startTime, float delayTime, float speed, const GLOBAL::Callback& callback,
                      const GLOBAL::Params& params);
  void ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, engine::Vector3 startPos, float scalefrom,
                      float scaleto, float startTime, float delayTime, float speed, const GLOBAL::Callback& callback,
                      const GLOBAL::Params& params);
  void ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool scale, float delayTime, bool isMe);
  void ShowGetGoldLabel(std::int64_t goldNum);
  void ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum, engine::Vector3 startPos,
                         float scalefrom, float scaleto, float startTime, float speed,
                         const GLOBAL::Callback& callback, const GLOBAL::Params& params);
  void ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum, engine::Vector3 startPos,
                         float startTime, float speed, const GLOBAL::Callback& callback, const GLOBAL::Params& params);

  // Where a coin or a diamond of the chair lands.
  static engine::Vector3 GoldEndPos(std::uint16_t chair, std::uint16_t myChair, bool diamond);
  static engine::Vector3 ItemEndPos(std::uint16_t chair, std::uint16_t myChair, int itemType);

  engine::Ref<engine::GameObject> mGoldInit, mGoldLabelInit, mGetGoldLabelInit, mDiamondInit, mItemFlyInit;
  std::vector<std::unique_ptr<GoldEffect>> mGoldEffects;
  std::vector<std::unique_ptr<GoldLabelEffect>> mGoldLabelEffects;
  std::vector<std::unique_ptr<GetGoldLabelEffect>> mGetGoldLabelEffects;
  std::vector<std::unique_ptr<GoldEffect>> mDiamondEffects;
  std::vector<std::unique_ptr<ItemFlyEffect>> mItemFlyEffects;
  float mGetGoldLabelCacheTime = 0;

 private:
  // A free effect of the pool, or a new copy of the template; null without a template or
  // while the panel is hidden.
  template <class E>
  E* Take(std::vector<std::unique_ptr<E>>& pool, const engine::Ref<engine::GameObject>& templ);
  void ClearPools();
};
