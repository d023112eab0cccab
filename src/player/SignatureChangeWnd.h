#pragma once
// The signature editor: sets or clears the player's one-line signature, stored with its
// language tag (an empty signature goes untagged).
//
// Layout "SignatureChangeWnd": "AniObj" holds "CloseBtn", "OKBtn" inside "OKBtn" (with
// "Label"), the input "NickNameInput" with its "Label", and "Title".

#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class SignatureChangeWndUpdateMsg : public Message {
 public:
  SignatureChangeWndUpdateMsg();
  void Reset() { updateWnd = false; }
  bool updateWnd = false;
};

class SignatureChangeWnd : public Window, public ZR_Singleton<SignatureChangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_OK = 3;
  static constexpr int BUTTON_STARTCLOSE = 4;
  static constexpr double OPEN_SECONDS = 0.3;
  static constexpr int TEXT_TITLE = 1904;
  static constexpr int TEXT_OK = 1907;
  static constexpr int TEXT_HINT_OTHER = 1905;
  static constexpr int TEXT_HINT_UNICODE = 1906;
  static constexpr int TEXT_INVALID = 1908;

  SignatureChangeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;

  void OnClickCloseBtn();
  // Checks the text and sends it to the controller.
  void OnClickOKBtn();

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mWndAniCon;
  int mStatu = 0;
  double mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIInput> mNickNameInput;
  engine::Ref<widgets::UILabel> mNickNameInputLabel;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mOKBtn;
};

class SignatureChangeWndController : public ZR_Singleton<SignatureChangeWndController>,
                                     public IMessageHandler {
 public:
  static constexpr int TEXT_UNCHANGED = 1903;
  static constexpr int TEXT_CHANGED = 1902;
  static constexpr float WAITING_SECONDS = 100.0f;

  SignatureChangeWndController();

  // Opens the editor; the callback (may be null) runs on every close.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnStartClose();
  void OnOK(const std::string& str);
  void SignatureChangeCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  SignatureChangeWnd* mWindow = nullptr;
  SignatureChangeWndUpdateMsg mMsg;
};
