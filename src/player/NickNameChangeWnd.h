#pragma once
// The nickname editor. A number of changes are free (the constant table's
// NickNameChangeFreeCount); after that each change costs diamonds and asks again in a
// confirmation panel. The new name goes to the server with its language tag.
//
// Layout "NickNameChangeWnd": "AniObj" holds "CloseBtn", "CancelBtn", "OkBtn", the input
// "NickNameInput" with its "Label", the label "LessCount" and the price object "Consume"
// (label "Label"). "SecondSurePanel" (anywhere under the root) holds "Mask__", "CloseBtn",
// "OKBtn" and the label "NickName".

#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class NickNameChangeWndUpdateMsg : public Message {
 public:
  NickNameChangeWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  int mLessCount = 0;
  std::string mCurNickName;
};

class NickNameChangeWnd : public Window, public ZR_Singleton<NickNameChangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_OK = 3;
  static constexpr int BUTTON_STARTCLOSE = 4;
  static constexpr int BUTTON_SECONDSURE_OK = 5;
  static constexpr int SECONDSURE_PANEL_ID = 2;
  static constexpr double OPEN_SECONDS = 0.3;
  static constexpr int TEXT_EMPTY = 1706;
  static constexpr int TEXT_INVALID = 1716;
  static constexpr int TEXT_HINT_OTHER = 1712;
  static constexpr int TEXT_HINT_UNICODE = 1713;
  // The price: the constant table's diamonds in italics.
  static constexpr const char* PRICE_FORMAT = "[i]{0}[/i]";

  class SecondSurePanel : public Panel {
   public:
    explicit SecondSurePanel(NickNameChangeWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void Show(const std::string& name);
    using Panel::Show;
    void OnClickClose();
    void OnClickOK();

    engine::Ref<engine::GameObject> mWndAniCon;
    int mStatu = 3;
    double mStatuEndTime = 0;
    std::string mNickNameStr;
    engine::Ref<widgets::UILabel> mNickName;

   private:
    NickNameChangeWnd& mOwner;
  };

  NickNameChangeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickCloseBtn();
  // Checks the input (first failure shown) and sends it to the controller.
  void OnClickOkBtn();
  void Send(int cmd);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mWndAniCon;
  int mStatu = 0;
  double mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mOkBtn;
  std::shared_ptr<ZR_Button> mCancelBtn;
  engine::Ref<widgets::UILabel> mLessCount;
  engine::Ref<widgets::UIInput> mNickNameInput;
  engine::Ref<widgets::UILabel> mNickNameInputLabel;
  engine::Ref<engine::GameObject> mConsume;
  engine::Ref<widgets::UILabel> mConsumeLabel;
  SecondSurePanel mSecondSurePanel;
};

class NickNameChangeWndController : public ZR_Singleton<NickNameChangeWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_SAME_NAME = 1703;
  static constexpr int TEXT_NO_DIAMOND = 1702;
  static constexpr int TEXT_CHANGED = 1705;
  static constexpr float WAITING_SECONDS = 100.0f;

  NickNameChangeWndController();

  // Opens the editor for the stored (tagged) nickname; the callback runs on every close.
  virtual void ShowWnd(const std::string& nickName, GLOBAL::Callback callback);
  void HideWnd();
  void Refresh();
  void HandleMessage(Message* msg) override;
  void OnStartClose();
  void OnOK(const std::string& newNickName);
  void OnSecondSureOK(const std::string& nickName);
  void ConsumeSecondSureCallback(bool OK, const GLOBAL::Params& Params);
  void NickNameChangeCallback(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  NickNameChangeWnd* mWindow = nullptr;
  NickNameChangeWndUpdateMsg mMsg;
  std::string mNickName;

 private:
  void Send(const std::string& nickName);
};
