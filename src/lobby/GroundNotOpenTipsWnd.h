#pragma once
// The ground-not-open box: a message with an OK and a close button that tells its caller,
// through a callback, which one the player pressed. The go-to-ground entry and the
// bullet-field room window offer the unlock of a closed ground with it.
//
// Layout "GroundNotOpenTipsWnd": the sound source "sound_bg" on the root, "Mask__" (shown when
// asked for), "MessageBox"/"CloseBtn" and "MessageBox"/"NormalMsg1" with the label "Content"
// and the button "BtnOk".

#include <functional>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/AudioSource.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class GroundNotOpenTipsWndUpdateMsg : public Message {
 public:
  GroundNotOpenTipsWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    content.clear();
  }

  bool updateWnd = false;
  int style = 1;  // 1: the normal message panel
  std::string content;
  bool mask = false;
};

class GroundNotOpenTipsWnd : public Window, public ZR_Singleton<GroundNotOpenTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 1;
  static constexpr int BUTTON_OK = 2;
  static constexpr int NORMALMSG_PANEL_ID = 2;

  class NormalMsgPanel : public Panel {
   public:
    explicit NormalMsgPanel(GroundNotOpenTipsWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;

    engine::Ref<widgets::UILabel> mContent;
    std::shared_ptr<ZR_Button> mBtnOk;

   private:
    GroundNotOpenTipsWnd& mOwner;
  };

  GroundNotOpenTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  // Both hide first, then tell the controller: its callback may show the box again.
  void OnClose();
  void OnOK();

  Message mNotifyMsg;
  engine::Ref<engine::AudioSource> mSoundBg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<engine::GameObject> mMask;
  std::shared_ptr<ZR_Button> mCloseBtn;
  NormalMsgPanel mNormalMsgPanel;
};

class GroundNotOpenTipsWndController : public ZR_Singleton<GroundNotOpenTipsWndController>,
                                       public IMessageHandler {
 public:
  // OK: true for the OK button, false for the close button; Params: the caller's list.
  using Callback = std::function<void(bool OK, std::shared_ptr<GLOBAL::Params> Params)>;

  GroundNotOpenTipsWndController();

  // Shows the box with the text-table text of stringID (an id without a row shows it empty).
  virtual void ShowNormalMsg1(int stringID, Callback callback, bool mask,
                              std::shared_ptr<GLOBAL::Params> Params);
  virtual void ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                              std::shared_ptr<GLOBAL::Params> Params);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnOK();

  GroundNotOpenTipsWnd* mWindow = nullptr;
  GroundNotOpenTipsWndUpdateMsg mMsg;
  Callback mCallback;  // held after use; the next show replaces it
  std::shared_ptr<GLOBAL::Params> mParams;
};
