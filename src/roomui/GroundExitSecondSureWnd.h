#pragma once
// The leave confirmation of a ground: an animated character and the word panel of the ground
// type, with that panel's own background sound. OK leaves the ground; cancel closes.
//
// Layout "GroundExitSecondSureWnd": the root panel, and under "AniMove" the character
// "ZhangYuDongHua" (with its panel), the "Word" panel holding the word panels "Ground1",
// "Ground2", "Ground3", "Ground4", "Ground7", "Ground11", "Ground21" and "Ground100" (each with
// an audio source "sound_bg"), and the buttons "BtnOk" and "Cancel".

#include <array>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UIPanel.h"

class GroundExitSecondSureWndUpdateMsg : public Message {
 public:
  GroundExitSecondSureWndUpdateMsg();

  bool updateWnd = false;
  int mGroundType = 0;
};

class GroundExitSecondSureWnd : public Window, public ZR_Singleton<GroundExitSecondSureWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_OK = 2;
  static constexpr int BUTTON_CANCEL = 3;
  static constexpr int WORD_PANEL_COUNT = 8;
  static constexpr const char* SOUND_BG = "sound_bg";

  GroundExitSecondSureWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Every word panel off; the render orders of the panel, the character and the words.
  void OnShow() override;
  // The word panel of the ground type on, its sound at the current sound volume.
  void OnRefresh() override;

  // The word panel of a ground type; null for a type without one (a match ground first).
  engine::GameObject* WordPanelOf(int groundType);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mGround1Obj, mGround2Obj, mGround3Obj, mGround4Obj, mGround7Obj,
      mGround11Obj, mGround21Obj, mGround100Obj;
  std::shared_ptr<ZR_Button> mOkBtn;
  std::shared_ptr<ZR_Button> mCancelBtn;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3;

 private:
  std::array<engine::Ref<engine::GameObject>*, WORD_PANEL_COUNT> WordPanels();
  void Send(int cmd);
};

class GroundExitSecondSureWndController : public ZR_Singleton<GroundExitSecondSureWndController>,
                                          public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 600;
  static constexpr int BACKGROUND_STYLE = 2;

  GroundExitSecondSureWndController();

  // Shows the window for the ground type.
  virtual void ShowWnd(int groundType);
  virtual void HideWnd();
  // Command 0 hands msg to the window; 2 OnOk; 3 OnCancel; other commands are ignored.
  void HandleMessage(Message* msg) override;
  // Every window hidden, the lobby background, the waiting window, then the room phase leaves.
  void OnOk();
  void OnCancel();

  GroundExitSecondSureWnd* mWindow = nullptr;
  GroundExitSecondSureWndUpdateMsg mMsg;
  int mGroundType = 0;
};
