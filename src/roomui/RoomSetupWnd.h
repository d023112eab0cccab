#pragma once
// The in-room settings window: the music and sound volume sliders. A slider change is heard at
// once; the volumes are stored only when the window is left through its close button.
//
// Layout "RoomSetupWnd": the root panel (with an optional opening scale tween), and under
// "AniMove" the "CloseBtn" and the sliders "MusicBar" and "SoundBar", each with a "Label".

#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"

class RoomSetupWnd : public Window, public ZR_Singleton<RoomSetupWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int SETUPWND_LABEL1 = 2700;  // the music slider's label
  static constexpr int SETUPWND_LABEL2 = 2701;  // the sound slider's label

  RoomSetupWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Depth, the current volumes on the sliders, the opening pop.
  void OnShow() override;

  void OnClickCloseBtn();
  void OnMusicVolumeChange();
  void OnSoundVolumeChange();

  Message mNotifyMsg;
  std::shared_ptr<ZR_Button> mCloseBtn;
  engine::Ref<widgets::TweenScale> mScaleTween;
  engine::Ref<widgets::UISlider> mMusicBar;
  engine::Ref<widgets::UISlider> mSoundBar;
  engine::Ref<widgets::UIPanel> mResetDepth1;
};

class RoomSetupWndController : public ZR_Singleton<RoomSetupWndController>, public IMessageHandler {
 public:
  RoomSetupWndController();

  // Open sound, then the window.
  virtual void ShowWnd();
  // Hides the window; nothing is stored.
  virtual void HideWnd();
  // Command 0 hands msg to the window; the close command plays the close sound, hides the
  // window and stores both volumes; other commands are ignored.
  void HandleMessage(Message* msg) override;

  RoomSetupWnd* mWindow = nullptr;
};
