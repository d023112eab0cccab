#pragma once
// The centre tips: a short notice in the middle of the screen for a number of seconds, then
// faded out. No queue: a new notice replaces the one on screen and restarts its time.
//
// Layout "SystemTipsWnd": "CenterWordPanel" (with its alpha tweener, the fade-out) holding
// the label "Label".

#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "widgets/TweenAlpha.h"
#include "widgets/UILabel.h"

class SystemTipsWndUpdateMsg : public Message {
 public:
  SystemTipsWndUpdateMsg();
  void Reset();

  bool updateWnd = false;
  int style = 1;  // 1: centre word, the only style
  std::string content;
  float showTime = 0;  // seconds
};

class CenterWordPanel : public Panel {
 public:
  static constexpr int STATU_SHOWING = 1;
  static constexpr int STATU_FADING = 2;
  static constexpr int STATU_DONE = 3;

  void OnInit() override;
  void OnDestroy() override;
  void OnUpdate() override;
  using Panel::Show;
  // Shows content fully visible for t seconds of game time; the fade follows.
  void Show(float t, const std::string& content);

  int mStatu = STATU_DONE;
  float mLifeTime = 0;  // game clock (s) at which the current phase ends
  engine::Ref<widgets::TweenAlpha> mTweenAlpha;
  engine::Ref<widgets::UILabel> mContent;
};

class SystemTipsWnd : public Window, public ZR_Singleton<SystemTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int MAIN_PANEL_ID = 2;
  static constexpr int CENTERWORD_PANEL_ID = 2;

  SystemTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override { mCenterWordPanel.Hide(); }
  void OnHide() override { mCenterWordPanel.Hide(); }
  void OnUpdate() override { mCenterWordPanel.Update(); }
  void OnRefresh() override;

  Message mNotifyMsg;
  CenterWordPanel mCenterWordPanel;
};

class SystemTipsWndController : public ZR_Singleton<SystemTipsWndController>, public IMessageHandler {
 public:
  SystemTipsWndController();

  // Nothing for an empty text (no sound, no window).
  virtual void ShowCenterWordTips(float showTime, const std::string& content);
  // The same with a text of the text table; an id it lacks shows nothing.
  void ShowCenterWordTips(float showTime, int stringID);
  // Open sound, the window, and the waiting indicator hidden.
  void ShowWnd();
  void HideWnd();
  void HandleMessage(Message* msg) override;

  SystemTipsWnd* mWindow = nullptr;
  SystemTipsWndUpdateMsg mMsg;
};
