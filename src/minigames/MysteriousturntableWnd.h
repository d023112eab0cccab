#pragma once
// The mysterious-turntable window. It waits up to 30 s for the start press (then starts by
// itself), sends the start and, from the start answer, runs a highlight over the eight slots:
// 2 s speeding up to 12 slots per second, 3 s steady, then slowing to a stop on the answered
// slot; 0.3 s later the stopped slot is marked until the end closes the window.
//
// Layout "MysteriousturntableWnd": "AniObj" holding the armatures "12LampRope02",
// "12LampRope01", "11BlueDink" and the panel "CenterPanel" with "Item1".."Item8" (each with
// "Normal", "Cover" and a TweenScale), "StartBtn", "BaseNum" > "Num" and "CountDown" > "Time".

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Armature.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/MysteriousturntableWndController.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Window.h"

class MysteriousturntableWnd : public Window, public ZR_Singleton<MysteriousturntableWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_START = MysteriousturntableWndController::BUTTON_START;
  static constexpr int COUNTTIME = 30;
  static constexpr int ITEMNUM = 8;

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::TweenScale> mTweenScale;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mCover;
    int mStatu = 0;
    float mStatuEndTime = 0;

    void Flash(float now);
    void ResultLook(bool marked);
    void Reset();
    void Update(float now);
  };

  MysteriousturntableWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnStartPress();
  void RefreshCountTime(int second);

  int mStatu = 0;
  float mStatuEndTime = 0;
  int mLastSecond = -1;
  float mMoveA = 6;
  float mCoverTime = 0;
  int mCoverIndex = -1;
  int mResultIndex = 0;
  // The slow-down's length in slots (the result index + 8.1).
  float mMoveC = 0;
  // The highlight's last position in slots.
  float mPosition = 0;
  std::array<ItemInfo, ITEMNUM> mItemInfos;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<widgets::UIPanel> mCenterPanel;
  engine::Ref<engine::Armature> mLampRope02;
  engine::Ref<engine::Armature> mLampRope01;
  engine::Ref<engine::Armature> mBlueDink;
  engine::Ref<engine::GameObject> mStartBtnObj;
  std::shared_ptr<ZR_Button> mStartBtn;
  engine::Ref<engine::GameObject> mBaseNum;
  engine::Ref<widgets::UILabel> mBaseNumValue;
  engine::Ref<widgets::UILabel> mCountTime;

 private:
  void SetState(int state, float now);
  void MoveCover(float p);
  float mStateSince = 0;
};
