#pragma once
// The seven-day sign-in window: seven day cells, four cumulative chests over a progress bar
// of signed days, a claim button and its claimed mark. It holds no rules: it draws what its
// controller delivers and turns clicks into messages for it.

#include <array>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "tasks/SignIn7DayWndUpdateMsg.h"
#include "widgets/TweenPosition.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"

class SignIn7DayWnd : public Window, public ZR_Singleton<SignIn7DayWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int BUTTON_CHESTS = 4;
  static constexpr int CHESTS = 4;
  static constexpr int DAYS = 7;

  class ChestsInfo {
   public:
    // go: the chest in the body; go2: the chest in the raised chest layer.
    void Init(engine::GameObject* go, engine::GameObject* go2);
    void Set(const SignIn7DayWndUpdateMsg::ChestsInfo* info, int depth);

    engine::Ref<engine::GameObject> mGO;
    engine::Ref<engine::GameObject> mGo2;
    engine::Ref<engine::GameObject> mButton;
    int mID = 0;
    engine::Ref<engine::GameObject> mType1;
    engine::Ref<widgets::UISprite> mType1Icon;
    engine::Ref<widgets::UILabel> mType1Num;
    engine::Ref<engine::GameObject> mType2;
    engine::Ref<widgets::UISprite> mType2Icon;
    engine::Ref<engine::GameObject> mDay1;
    engine::Ref<widgets::UILabel> mDay1Label;
    engine::Ref<engine::GameObject> mDay2;
    engine::Ref<widgets::UILabel> mDay2Label;
    engine::Ref<engine::GameObject> mGettedFlag;
    engine::Ref<engine::GameObject> mCanGetFlag;
    // xiaoxing, guanquan, guanquan (1), xuanzhuanshexian (2), xuanzhuanshexian (3),
    // Particle System, Trail, Trail's Particle System, Trail_2, Particle System (1)
    std::array<engine::Ref<engine::Renderer>, 10> mResetDepth;
  };

  class DayReward {
   public:
    void Init(engine::GameObject* go);
    void Set(const SignIn7DayWndUpdateMsg::DayRewardInfo* info);

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<engine::GameObject> mType1;
    engine::Ref<widgets::UILabel> mType1Day;
    engine::Ref<widgets::UILabel> mType1Num;
    engine::Ref<widgets::UILabel> mType1Num2;
    engine::Ref<engine::GameObject> mType2;
    engine::Ref<widgets::UILabel> mType2Day;
    engine::Ref<widgets::UILabel> mType2Num;
    engine::Ref<widgets::UILabel> mType2Num2;
    engine::Ref<engine::GameObject> mCover;
    engine::Ref<engine::GameObject> mGettedFlag;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<engine::GameObject> mGoldAndDiamondIcon;
  };

  SignIn7DayWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mGetBtn;
  engine::Ref<engine::GameObject> mGetted;
  engine::Ref<widgets::UIProgressBar> mBar;
  engine::Ref<engine::AudioSource> msound_bg;
  std::array<ChestsInfo, CHESTS> mChestsInfos;
  std::array<DayReward, DAYS> mDayRewards;
  bool mBarMoveFlag = false;
  float mBarMoveStartValue = 0;
  float mBarMoveStartTime = 0;
  float mBarMoveEndValue = 0;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<widgets::UIPanel> mChestsUpPanel;

 private:
  void Send(int cmd, int arg1);
  void SetBar(float value);
};
