#pragma once
// The lobby's settings window: the music and sound volume sliders, the language players type
// in (Unicode or Zawgyi), the account switch back to the login window and, for a player with a
// bound phone number, the password change through the phone check and the new-password window.
//
// The sliders change the volumes at once; the volumes are stored only when the window is left
// through its close button. The language is stored as soon as another one is chosen.
//
// Layout "SetupWnd", everything under "AniMove": "CloseBtn", "AccountSwitchBtn" and
// "PasswordChangeBtn" (each with a "Label"), the sliders "MusicBar" and "SoundBar" (each with
// a "Label"), "Language1Btn" and "Language2Btn" (each with a "Tick").

#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "player/LanguageChooseWnd.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"

class SetupWnd : public Window, public ZR_Singleton<SetupWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ACCOUNTSWITCH = 3;
  static constexpr int BUTTON_PASSWORDCHANGE = 4;
  static constexpr int TEXT_MUSIC = 2700;
  static constexpr int TEXT_SOUND = 2701;
  static constexpr int TEXT_PASSWORDCHANGE = 2702;
  static constexpr int TEXT_ACCOUNTSWITCH = 2703;
  // The account-switch button's local x alone (no bound phone) and beside the password change.
  static constexpr float ACCOUNTSWITCH_X_ALONE = 0;
  static constexpr float ACCOUNTSWITCH_X_BESIDE = 152;

  SetupWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Depth, the current volumes and language, and the buttons for a player with or without a
  // bound phone number.
  void OnShow() override;

  void OnClickLanguage1Btn() { ChooseLanguage(ELanguageType::Unicode); }
  void OnClickLanguage2Btn() { ChooseLanguage(ELanguageType::ZawgyiOne); }
  void OnClickCloseBtn() { Send(BUTTON_CLOSE); }
  void OnClickAccountSwitchBtn() { Send(BUTTON_ACCOUNTSWITCH); }
  // Only for a player with a bound phone number.
  void OnClickPasswordChangeBtn();

  // The phone number bound to the player's account; empty for a visitor or before login.
  static std::string BoundPhoneNum();

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  ELanguageType mLanguageType = ELanguageType::Unicode;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mAccountSwitchBtn;
  std::shared_ptr<ZR_Button> mPasswordChangeBtn;
  engine::Ref<widgets::UISlider> mMusicBar;
  engine::Ref<widgets::UISlider> mSoundBar;
  engine::Ref<engine::GameObject> mLanguage1Tick;
  engine::Ref<engine::GameObject> mLanguage2Tick;

 private:
  // Marks and stores the language, unless it is the one already chosen.
  void ChooseLanguage(ELanguageType type);
  void MarkLanguage();
  void Send(int cmd);
};

class SetupWndController : public ZR_Singleton<SetupWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int TEXT_PASSWORD_CHANGED = 2306;

  SetupWndController();

  // Open sound, then the window.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Facebook log-out, the window hidden, the waiting indicator, then back to the login phase.
  void OnAccountSwitch();
  // The phone check of the bound number; the window hides meanwhile.
  void OnPasswordChange();

  // --- answers ---
  // {true}: closed, the window comes back; {false, token, ...}: the new-password window.
  void OnPasswordChangePhoneCheckCallback(const GLOBAL::Params& Params);
  // {true}: closed, the window comes back; {false, password}: the change is sent.
  void OnNewPasswordCallback(const GLOBAL::Params& Params);
  // Success: the new password is remembered for the bound number and the window comes back;
  // a failure leaves the new-password window open for another try.
  void OnChangePasswordCallback(const GLOBAL::Params& Params);

  SetupWnd* mWindow = nullptr;
  std::string mVerificationToken;
  std::string mPassword;  // held only while the change is on its way
};
