#pragma once
// The mysterious-box window. An intro of 2 s, then the shaking time counts down; the hit button
// or a shake of the device (a jump of the vertical acceleration above 0.8) sends a hit, at most
// one per 0.2 s of real time, and starts a falling-gold effect. The box's number rolls towards
// each number the server answers; after the end's number has rolled in, the window waits 0.5 s
// and asks its controller to show the reward.
//
// Layout "MysteriousBoxWnd": "Cover" and "AniMove" holding "DaoJiShi" > "DaoJiShiShuZi",
// "JinBi" > "Num", "HitBtn", the hints "JJSk_liaotianpaopao_0" and "kuan_dian", and
// "luojinlizi" (with its zr_mesteriousboxwndgolddown) holding the gold effect template
// "luojin_lizi1" > "luojin_lizi2".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "foundation/ZR_Singleton.h"
#include "fx/zr_mesteriousboxwndgolddown.h"
#include "minigames/MysteriousBoxWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Window.h"

class MysteriousBoxWnd : public Window, public ZR_Singleton<MysteriousBoxWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_HIT = MysteriousBoxWndController::BUTTON_HIT;
  static constexpr int SHOW_ITEM_REWARD = MysteriousBoxWndController::SHOW_ITEM_REWARD;
  static constexpr float INTRO_SECONDS = 2;
  static constexpr float HIT_INTERVAL = 0.2f;
  static constexpr float SHAKE_THRESHOLD = 0.8f;
  static constexpr float GOLD_DOWN_SECONDS = 2;
  static constexpr float END_PAUSE_SECONDS = 0.5f;
  static constexpr int DEFAULT_COUNT_SECOND = 30;

  // One pooled falling-gold effect.
  struct GoldDownEffect {
    engine::Ref<engine::GameObject> mGo;
    bool mShowFlag = false;
    float mShowEndTime = 0;
    engine::Ref<engine::ParticleSystem> mParticle1;
    engine::Ref<engine::ParticleSystem> mParticle2;
  };

  MysteriousBoxWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // A press of the hit button or a shake.
  void OnHitPress();
  void RefreshCountTime(int second);
  void RewardGettedWndControllerCallback(const GLOBAL::Params& params);

  int mAniStatu = 0;
  float mAniStatuEndTime = 0;
  int mStatu = 0;
  float mStatuEndTime = 0;
  int mCountSecond = DEFAULT_COUNT_SECOND;
  float mCountEndTime = 0;
  int mLastSecond = 0;
  int mJackpotMoveStatu = 0;
  std::int64_t mJackpotCurNum = 0;
  std::int64_t mJackpotStartNum = 0;
  std::int64_t mJackpotTargetNum = 0;
  float mJackpotMoveStartTime = 0;
  float mJackpotMoveEndTime = 0;
  float mPreViousAccY = 0;
  float mCurrentAccY = 0;
  float mDAccY = 0;
  double mNextHitTime = 0;
  float mLastGoldDownEffectProduceTime = 0;
  engine::Ref<engine::GameObject> mGoldDownEffectInitObj;
  std::vector<std::unique_ptr<GoldDownEffect>> mGoldDownEffects;
  engine::Ref<zr_mesteriousboxwndgolddown> mesteriousboxwndgolddown;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<engine::GameObject> mCover;
  engine::Ref<widgets::UILabel> mCountTime;
  engine::Ref<widgets::UILabel> mCurNum;
  engine::Ref<engine::GameObject> mHitBtnObj;
  std::shared_ptr<ZR_Button> mHitBtn;
  engine::Ref<engine::GameObject> mJJSk_liaotianpaopao_0;
  engine::Ref<engine::GameObject> mkuan_dian;

 private:
  void Notify(int cmd);
  void ShowHints(bool on);
  void ShowNum();
  void StartGoldDown();
  void AnimateNum(std::int64_t target, float seconds);
  // Time the count-down ran out with no end yet (frame clock); 0 while not waiting.
  float mNoEndSince = 0;
  bool mWaitingEnd = false;
};
