/*
 * Connects the settings controls to the sound manager, the stored preferences and the account
 * flows. Button clicks travel as messages: the window puts a command into mNotifyMsg, and the
 * controller, registered for the same major number, acts on it in HandleMessage. Slider and
 * language changes skip that route and take effect in the window itself. A password change is a
 * chain of callbacks through the phone check, the new-password window and the web request; the
 * controller keeps the token and the password between those steps, so the order of the steps
 * matters.
 */
#include "player/SetupWnd.h"

#include <any>
#include <optional>
#include <utility>

#include "foundation/GameEntry.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/CredentialStore.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "player/LoginWndController.h"
#include "player/NewPasswordWndController.h"
#include "player/PhoneCheckWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"
#include "player/WndHelpers.h"
#include "widgets/UIEventListener.h"
#include "widgets/UILabel.h"

namespace {

// Used both as the major of mNotifyMsg and for the controller's registration; if the two differed,
// clicks would no longer reach HandleMessage.
constexpr int MSG = static_cast<int>(EGameMsg::SetupWnd);

// --- the layout's names, all under "AniMove" ---
constexpr const char* ANIMOVE = "AniMove";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* ACCOUNTSWITCH_BTN = "AccountSwitchBtn";
constexpr const char* PASSWORDCHANGE_BTN = "PasswordChangeBtn";
constexpr const char* MUSIC_BAR = "MusicBar";
constexpr const char* SOUND_BAR = "SoundBar";
constexpr const char* LANGUAGE1_BTN = "Language1Btn";
constexpr const char* LANGUAGE2_BTN = "Language2Btn";
constexpr const char* TICK = "Tick";
constexpr const char* LABEL = "Label";

using wndhelpers::SetActive;

using replyhelpers::At;

// A window's answer that means "closed": {true}, or anything unreadable.
bool Closed(const GLOBAL::Params& params) { return At<bool>(params, 0).value_or(true); }

}  // namespace

// --- SetupWnd ---

SetupWnd::SetupWnd() : Window("SetupWnd", EWindowId::SetupWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// A missing player record gives the same empty string as an account without a number, so callers
// need just one test, empty().
std::string SetupWnd::BoundPhoneNum() {
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  return player ? player->mRoleBaseData.szPhoneNum : std::string();
}

void SetupWnd::OnInit() {
  engine::GameObject* root = wndNode();
  // A node or component that is absent leaves its Ref null, which is why later uses test Get()
  // first.
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child(ANIMOVE);
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN, move), true);
  engine::GameObject* accountSwitch = Child(ACCOUNTSWITCH_BTN, move);
  mAccountSwitchBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickAccountSwitchBtn(); }, accountSwitch, true);
  engine::GameObject* passwordChange = Child(PASSWORDCHANGE_BTN, move);
  mPasswordChangeBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickPasswordChangeBtn(); }, passwordChange, true);

  engine::GameObject* music = Child(MUSIC_BAR, move);
  engine::GameObject* sound = Child(SOUND_BAR, move);
  mMusicBar.Reset(music ? music->GetComponent<widgets::UISlider>() : nullptr);
  mSoundBar.Reset(sound ? sound->GetComponent<widgets::UISlider>() : nullptr);
  // The player hears a change at once; it is stored only when the window closes.
  if (widgets::UISlider* bar = mMusicBar.Get())
    bar->mOnChange.push_back([this] {
      // The slider is fetched through the Ref again instead of capturing the raw pointer, so a
      // change arriving after OnDestroy has reset the Ref does nothing.
      if (widgets::UISlider* b = mMusicBar.Get()) SoundManager::Instance().OnMusicVolumeChange(b->GetValue());
    });
  if (widgets::UISlider* bar = mSoundBar.Get())
    bar->mOnChange.push_back([this] {
      if (widgets::UISlider* b = mSoundBar.Get()) SoundManager::Instance().OnSoundVolumeChange(b->GetValue());
    });

  engine::GameObject* language1 = Child(LANGUAGE1_BTN, move);
  engine::GameObject* language2 = Child(LANGUAGE2_BTN, move);
  mLanguage1Tick.Reset(language1 ? Child(TICK, language1) : nullptr);
  mLanguage2Tick.Reset(language2 ? Child(TICK, language2) : nullptr);
  if (language1)
    widgets::UIEventListener::Get(*language1).mOnClick = [this](engine::GameObject&) {
      OnClickLanguage1Btn();
    };
  if (language2)
    widgets::UIEventListener::Get(*language2).mOnClick = [this](engine::GameObject&) {
      OnClickLanguage2Btn();
    };

  const ZR_StringCfgManager& texts = ZR_StringCfgManager::Instance();
  // Pairs each control with its text id. A control missing from the layout is skipped below, and
  // an id without content gives an empty label.
  const std::pair<engine::GameObject*, int> labels[] = {
      {music, TEXT_MUSIC},
      {sound, TEXT_SOUND},
      {passwordChange, TEXT_PASSWORDCHANGE},
      {accountSwitch, TEXT_ACCOUNTSWITCH},
  };
  for (const auto& [go, id] : labels)
    if (go)
      if (widgets::UILabel* label = Control<widgets::UILabel>(LABEL, go))
        label->SetText(texts.GetContent(id).value_or(std::string()));
}

void SetupWnd::OnDestroy() {
  mResetDepth1.Reset();
  mCloseBtn.reset();
  mAccountSwitchBtn.reset();
  mPasswordChangeBtn.reset();
  mMusicBar.Reset();
  mSoundBar.Reset();
  mLanguage1Tick.Reset();
  mLanguage2Tick.Reset();
}

void SetupWnd::OnShow() {
  // Sorting orders are spaced by 100 per window depth: depth 3 gives 300 and depth 4 gives 400.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  const SoundManager& sound = SoundManager::Instance();
  if (widgets::UISlider* bar = mMusicBar.Get()) bar->SetValue(sound.mMusicVolume);
  if (widgets::UISlider* bar = mSoundBar.Get()) bar->SetValue(sound.mSoundVolume);
  // Language 0 selects the first tick and every other value the second. The field is set directly,
  // not through ChooseLanguage, so showing the window writes no preference.
  mLanguageType = GLOBAL::CurLanguage() == 0 ? ELanguageType::Unicode : ELanguageType::ZawgyiOne;
  MarkLanguage();

  // Worked out on each show, because the window object outlives a login and the next player may or
  // may not have a number.
  const bool bound = !BoundPhoneNum().empty();
  if (mPasswordChangeBtn) mPasswordChangeBtn->SetActive(bound);
  if (mAccountSwitchBtn)
    if (engine::GameObject* go = mAccountSwitchBtn->mGO.Get()) {
      // Just x changes, to 152 beside the password button or 0 when that button is hidden; y and z
      // keep the layout's values.
      engine::Vector3 position = go->GetLocalPosition();
      position.x = bound ? ACCOUNTSWITCH_X_BESIDE : ACCOUNTSWITCH_X_ALONE;
      go->SetLocalPosition(position);
    }
}

void SetupWnd::MarkLanguage() {
  SetActive(mLanguage1Tick, mLanguageType == ELanguageType::Unicode);
  SetActive(mLanguage2Tick, mLanguageType != ELanguageType::Unicode);
}

void SetupWnd::ChooseLanguage(ELanguageType type) {
  // Clicking the language already ticked ends here, with no preference written.
  if (mLanguageType == type) return;
  // Must be set before MarkLanguage, which reads this field to pick the tick.
  mLanguageType = type;
  MarkLanguage();
  engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, static_cast<int>(type));
}

void SetupWnd::OnClickPasswordChangeBtn() {
  // Tests the number again at click time, since the button's visibility was decided back in
  // OnShow.
  if (!BoundPhoneNum().empty()) Send(BUTTON_PASSWORDCHANGE);
}

void SetupWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- SetupWndController ---

SetupWndController::SetupWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SetupWnd::Instance();
}

void SetupWndController::ShowWnd() {
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
}

void SetupWndController::HideWnd() { mWindow->Hide(); }

void SetupWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SetupWnd::BUTTON_CLOSE:
      SoundManager::Instance().PlayWndSound_Close1();
      HideWnd();
      // The close command is the one place here that stores the volumes. The account switch and
      // the password change hide the window through HideWnd and do not pass this line.
      SoundManager::Instance().SaveVolumeChange();
      break;
    case SetupWnd::BUTTON_ACCOUNTSWITCH:
      OnAccountSwitch();
      break;
    case SetupWnd::BUTTON_PASSWORDCHANGE:
      OnPasswordChange();
      break;
    default:
      break;
  }
}

void SetupWndController::OnAccountSwitch() {
  GameEntry* main = GameEntry::Instance();
  if (main) main->JX_FacebookLogOut();
  HideWnd();
  // Raised before OnChangeAccount so that the indicator is already up when the switch begins.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  if (main) main->OnChangeAccount();
}

void SetupWndController::OnPasswordChange() {
  PhoneCheckWndController::Instance().ShowWnd(
      SetupWnd::BoundPhoneNum(), false, true, EPhoneCheckType::password, [](const GLOBAL::Params& Params) {
        SetupWndController::Instance().OnPasswordChangePhoneCheckCallback(Params);
      });
  HideWnd();
}

// Example: {false, "abc"} stores "abc" and goes on; {true}, an empty list, or {false} without a
// token brings the settings window back.
void SetupWndController::OnPasswordChangePhoneCheckCallback(const GLOBAL::Params& Params) {
  const std::optional<std::string> token = At<std::string>(Params, 1);
  if (Closed(Params) || !token) {
    ShowWnd();
    return;
  }
  // Kept in a member because the next window answers with the password alone, and the request
  // needs both.
  mVerificationToken = *token;
  NewPasswordWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { SetupWndController::Instance().OnNewPasswordCallback(p); });
}

void SetupWndController::OnNewPasswordCallback(const GLOBAL::Params& Params) {
  const std::optional<std::string> password = At<std::string>(Params, 1);
  if (Closed(Params) || !password) {
    ShowWnd();
    return;
  }
  // Outlives this call because OnChangePasswordCallback still has to write it to the credential
  // store once the server agrees.
  mPassword = *password;
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      WebRequest_ChangePassword(mPassword, mVerificationToken),
      [](const GLOBAL::Params& p) { SetupWndController::Instance().OnChangePasswordCallback(p); }, true);
}

void SetupWndController::OnChangePasswordCallback(const GLOBAL::Params& Params) {
  // Taken down before the reply is examined, so that failures and unreadable replies also remove
  // the indicator.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) {
    // The sender has shown the error; the new-password window stays for another try.
    mPassword.clear();
    return;
  }
  NewPasswordWndController::Instance().HideWnd();
  ShowWnd();
  // The reply's record (user id and token) is not needed: the session goes on as it is.
  engine::PlayerPrefs::SetInt(LoginWndController::SAVEKEY_PWREMEMBER, 1);
  // The bound number is saved as the account name, so it belongs with the password stored next.
  engine::PlayerPrefs::SetString(LoginWndController::SAVEKEY_ACCOUNT, SetupWnd::BoundPhoneNum());
  // A failed write is logged and the flow still ends as a success, since the server has already
  // accepted the new password.
  if (!engine::CredentialStore::Set(LoginWndController::SAVEKEY_PASSWORD, mPassword))
    GLOBAL::LogError("SetupWndController: the password could not be remembered");
  // Cleared after the store has been given the value; clearing earlier would save an empty
  // password.
  mPassword.clear();
  mVerificationToken.clear();
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_PASSWORD_CHANGED);
}
