#pragma once
// The login window: the login methods with the privacy-agreement tick (base panel), the
// phone login panel (account, password with its own masking, remember and show toggles,
// register and forgot-password links), the register panel that completes a new phone
// account, and an in-window privacy page. It checks what was typed and sends commands to
// LoginWndController, which runs the flow.
//
// Layout "LoginWnd": "NoticeBtn", "BasePanel", "NormalLoginPanel", "RegisterPanel" and
// "PrivacyPanel"; the names inside each panel are listed at the top of LoginWnd.cpp.

#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"

class LoginWnd : public Window, public ZR_Singleton<LoginWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr int BASE_PANEL_ID = 2;
  static constexpr int NORMALLOGIN_PANEL_ID = 3;
  static constexpr int REGISTER_PANEL_ID = 6;
  static constexpr int PRIVACY_PANEL_ID = 7;
  static constexpr int BUTTON_BASE_QUICKLOGIN = 2;
  static constexpr int BUTTON_BASE_NORMALLOGIN = 3;
  static constexpr int BUTTON_BASE_FBLOGIN = 4;
  static constexpr int BUTTON_BASE_AGREEMENT = 19;
  static constexpr int BUTTON_NORMALLOGIN_CLOSE = 5;
  static constexpr int BUTTON_NORMALLOGIN_PASSWORDSHOW = 6;
  static constexpr int BUTTON_NORMALLOGIN_REGISTER = 7;
  static constexpr int BUTTON_NORMALLOGIN_LOGIN = 8;
  static constexpr int BUTTON_NORMALLOGIN_AGREEMENT = 9;
  static constexpr int BUTTON_NORMALLOGIN_FORGETPW = 10;
  static constexpr int BUTTON_REGISTER_CLOSE = 17;
  static constexpr int BUTTON_REGISTER_SURE = 18;

  enum class PanelType { Base = 0, NormalLogin = 1, Register = 2 };

  class BasePanel : public Panel {
   public:
    explicit BasePanel(LoginWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // Login buttons by the package switches; the tick by the agreement preference.
    void OnShow() override;
    void OnClickAgreement();

    engine::Ref<engine::GameObject> mAgreementTick;
    std::shared_ptr<ZR_Button> mQuickLoginBtn;
    std::shared_ptr<ZR_Button> mNormalLoginBtn;
    std::shared_ptr<ZR_Button> mFBLoginBtn;
    std::shared_ptr<ZR_Button> mAgreementBtn;
    std::shared_ptr<ZR_Button> mViewPrivacyBtn;

   private:
    LoginWnd& mOwner;
  };

  class NormalLoginPanel : public Panel {
   public:
    // The field's mask in the hidden state; the mask label shows stars.
    static constexpr char32_t FIELD_MASK = '0';

    explicit NormalLoginPanel(LoginWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // The remembered account and password, the show and remember states.
    void OnShow() override;
    // Shows password in the field (showflag) or masked: zeros in the field, stars in the
    // mask label. An empty password clears the field and shows its hint.
    void RefreshPassword(const std::string& password, bool showflag);
    // The field holds the real text under any edit; the masks follow it.
    void OnPasswordInputChange();
    void OnClickPasswordShow();
    void OnClickRemember();
    // Checks what was typed (first failure shown) and sends the login.
    void OnClickLogin();
    bool PasswordShown() const;

    std::string mPassword;
    engine::Ref<widgets::UIInput> mAccountInput;
    engine::Ref<widgets::UIInput> mPasswordInput;
    engine::Ref<widgets::UILabel> mPWInputLabel;
    engine::Ref<widgets::UILabel> mPWInputHideLabel;
    engine::Ref<engine::GameObject> mPWVisibleFlag;
    engine::Ref<engine::GameObject> mPWInVisibleFlag;
    engine::Ref<engine::GameObject> mPWRememberFlag;
    std::shared_ptr<ZR_Button> mCloseBtn;
    std::shared_ptr<ZR_Button> mPasswordShowBtn;
    std::shared_ptr<ZR_Button> mRegisterBtn;
    std::shared_ptr<ZR_Button> mLoginBtn;
    std::shared_ptr<ZR_Button> mPWRememberBtn;
    std::shared_ptr<ZR_Button> mForgetPWBtn;

   private:
    LoginWnd& mOwner;
    bool mRefreshing = false;
  };

  class RegisterPanel : public Panel {
   public:
    explicit RegisterPanel(LoginWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // The font and hint of the current language, the verified number and the kept fields.
    void OnShow() override;
    // Checks what was typed (first failure shown) and sends the registration.
    void OnClickSure();

    std::shared_ptr<ZR_Button> mCloseBtn;
    std::shared_ptr<ZR_Button> mSureBtn;
    engine::Ref<widgets::UILabel> mAccountLabel;
    engine::Ref<widgets::UIInput> mNickNameInput;
    engine::Ref<widgets::UILabel> mNickNameInputLabel;
    engine::Ref<widgets::UIInput> mPassword1Input;
    engine::Ref<widgets::UIInput> mPassword2Input;

   private:
    LoginWnd& mOwner;
  };

  class PrivacyPanel : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override;

   private:
    std::shared_ptr<ZR_Button> mCloseBtn;
  };

  LoginWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override {}

  // Open sound 2, then exactly the named panel among base, phone login and register.
  void ShowPanel(PanelType type);
  // All four panels hidden; the window stays shown.
  void HideAllPanel();
  // While shown: the notice button only when the notice board holds a sheet.
  void RefreshNoticeBtn();
  // Sends cmd (with the arguments given) to the controller.
  void Send(int cmd, int arg1 = 0, int arg2 = 0, std::string arg3 = {}, std::string arg4 = {});

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mNoticeBtn;
  std::shared_ptr<ZR_Button> mNoticeButton;
  BasePanel mBasePanel;
  NormalLoginPanel mNormalLoginPanel;
  RegisterPanel mRegisterPanel;
  PrivacyPanel mPrivacyPanel;
};
