#pragma once
// The gem-stone ground's rules window: two pages switched by the animations "Sheet1" and
// "Sheet2" of its root, which a press on the "Normal" of "Sheet1Btn" or "Sheet2Btn" (under
// "Sheet1Info"/"Sheet1" and "Sheet1Info"/"Sheet2") plays; "AniMove"/"CloseBtn" closes it.

#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Window.h"

class GemStoneInfoTipsWnd : public Window, public ZR_Singleton<GemStoneInfoTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  GemStoneInfoTipsWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  engine::Ref<engine::Animator> mWndAniCon;
  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class GemStoneInfoTipsWndController : public ZR_Singleton<GemStoneInfoTipsWndController>, public IMessageHandler {
 public:
  GemStoneInfoTipsWndController();
  // Keeps the callback, shows the window and plays the open sound.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides the window; the callback, when given, takes the close sound's place.
  void OnClose();

  GLOBAL::Callback mCallback;
};
