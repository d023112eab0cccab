#pragma once
// The three tips windows of the magic-hunt ground (layer 3 each):
// - MagicHuntExchangeCountTipsWnd (id 96, major 94): the free magic-gold exchanges a day of every
//   VIP level, filled once from the VIP table by row position into "AniMove"/"CountInfo"/"VIP{i}".
// - MagicHuntInfoTipsWnd (id 74, major 72): the ground's rules on two sheets, switched by
//   pressing a tab down; the first sheet's scroll view starts at its top on each show.
// - MagicHuntGroundTipsWnd (id 55, major 53): a scrolling tips page that cannot be scrolled
//   during the first second of real time after each show.
// Each close button sends command 2.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "windows/Message.h"
#include "windows/Window.h"

// Stops the view's spring and puts its clipping panel back at the top.
void MagicHuntScrollToTop(widgets::UIScrollView* view, widgets::UIPanel* panel);

class MagicHuntExchangeCountTipsWnd : public Window, public ZR_Singleton<MagicHuntExchangeCountTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  MagicHuntExchangeCountTipsWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
};

class MagicHuntExchangeCountTipsWndController : public ZR_Singleton<MagicHuntExchangeCountTipsWndController>,
                                                public IMessageHandler {
 public:
  MagicHuntExchangeCountTipsWndController();
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  MagicHuntExchangeCountTipsWnd* mWindow = nullptr;
};

class MagicHuntInfoTipsWnd : public Window, public ZR_Singleton<MagicHuntInfoTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  MagicHuntInfoTipsWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  engine::Ref<engine::GameObject> mResetDepth3;  // the falling picture's armature
  engine::Ref<engine::Animator> mWndAniCon;
  engine::Ref<widgets::UIPanel> mSheet1InfoScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mSheet1InfoUIScrollView;
};

class MagicHuntInfoTipsWndController : public ZR_Singleton<MagicHuntInfoTipsWndController>, public IMessageHandler {
 public:
  MagicHuntInfoTipsWndController();
  virtual void ShowWnd(GLOBAL::Callback callback = nullptr);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  GLOBAL::Callback mCallback;
  MagicHuntInfoTipsWnd* mWindow = nullptr;
};

class MagicHuntGroundTipsWnd : public Window, public ZR_Singleton<MagicHuntGroundTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr double SCROLL_LOCK_SECONDS = 1.0;
  MagicHuntGroundTipsWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  engine::Ref<engine::GameObject> mResetDepth3;  // the picture's armature
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mUIScrollView;
  bool mFlag = false;
  double mFlagEndTime = 0;  // real time
};

class MagicHuntGroundTipsWndController : public ZR_Singleton<MagicHuntGroundTipsWndController>,
                                         public IMessageHandler {
 public:
  MagicHuntGroundTipsWndController();
  virtual void ShowWnd(GLOBAL::Callback callback = nullptr);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  GLOBAL::Callback mCallback;
  MagicHuntGroundTipsWnd* mWindow = nullptr;
};
