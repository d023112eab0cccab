#pragma once
// The festival gift window: the closed gift plays, opens by itself or on "GetBtn", shows the
// first reward, claims, and closes by itself or on "FBShareBtn". It has no close button.
//
// Layout "FestivalActivityWnd": "OpenPanel" (armature "Gift"), "RewardPanel" (its own panel,
// armature "Gift", "IconNode/IconBg/Sprite", "NumNode/ItemNum"), "GetBtn", "FBShareBtn".

#include <memory>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class FestivalActivityWndUpdateMsg : public Message {
 public:
  FestivalActivityWndUpdateMsg();
  void Reset() { update = false; }
  bool update = false;
};

class FestivalActivityWnd : public Window, public ZR_Singleton<FestivalActivityWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr double CLOSED_SECONDS = 3.3;   // state 1: the closed gift plays
  static constexpr double WAIT_SECONDS = 10;      // state 2: waits for "GetBtn"
  static constexpr double OPENING_SECONDS = 1;    // state 3: the gift opens, then the claim
  static constexpr double SHOWING_SECONDS = 20;   // state 4: the reward shows
  static constexpr const char* GIFT_ANIMATION = "newAnimation";

  FestivalActivityWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;

  void OnClickGet();
  void OnClickShare();

  Message mNotifyMsg;
  int mStatu = 0;
  double mStatuStartTime = 0;
  double mStatuEndTime = 0;
  engine::Ref<engine::GameObject> mOpenPanel, mRewardPanel;
  engine::Ref<engine::Armature> mOpenGift, mRewardGift;
  engine::Ref<widgets::UISprite> mIcon;
  engine::Ref<widgets::UILabel> mItemNum;
  engine::Ref<widgets::UIPanel> mPanel, mRewardUIPanel;

 private:
  void Enter(int statu, double seconds);
  void OpenGift();
  void Close();
  std::shared_ptr<ZR_Button> mGetButton, mShareButton;
};
