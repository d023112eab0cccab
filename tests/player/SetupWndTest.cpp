/*
 * Runs the settings window against scripted phone-check and new-password windows, a fake web
 * server and a log of calls, and checks what the player sees, what is stored and what is sent. A
 * test seeds PlayerPrefs or logs in, opens the window, presses buttons by their object path and
 * then reads the widgets, the stored keys and the log. The log and the request list build up
 * during a test, so steps that look at indexes or wait for a new entry clear the log or count
 * requests first. The password tests follow one path: settings, phone check, new password,
 * request, and back to the settings on success or on closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "engine/CredentialStore.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "player/AccountWndKit.h"
#include "player/LoginWnd.h"
#include "player/SetupWnd.h"
#include "widgets/UIPointer.h"

namespace {

using loginflow::Calls;
using Strings = std::vector<std::string>;

// Each path doubles as a prefix: the tests append "/Label" to read a button's text and "/Tick" to
// see which language is marked.
constexpr const char* kClose = "SetupWnd/AniMove/CloseBtn";
constexpr const char* kAccountSwitch = "SetupWnd/AniMove/AccountSwitchBtn";
constexpr const char* kPasswordChange = "SetupWnd/AniMove/PasswordChangeBtn";
constexpr const char* kMusicBar = "SetupWnd/AniMove/MusicBar";
constexpr const char* kSoundBar = "SetupWnd/AniMove/SoundBar";
constexpr const char* kLanguage1 = "SetupWnd/AniMove/Language1Btn";
constexpr const char* kLanguage2 = "SetupWnd/AniMove/Language2Btn";

// Adds the settings window and its stored volumes to the account-window fixture. The scripted
// windows, the web server and the login helpers used below are inherited.
class SetupTest : public accountwnd::AccountWndTest {
 protected:
  SetupWnd& Wnd() { return SetupWnd::Instance(); }
  SetupWndController& Settings() { return SetupWndController::Instance(); }
  SoundManager& Sound() { return SoundManager::Instance(); }
  // Runs one frame before it looks for the window. The assertion inside returns from this helper
  // only, so after a failed opening the calling test carries on with its next line.
  void Open() {
    Settings().ShowWnd();
    RunFrames(1);
    ASSERT_TRUE(Wnd().isShow());
  }
  // True as soon as one of the two keys exists, so a false answer proves that neither volume was
  // written.
  bool VolumesStored() const {
    return engine::PlayerPrefs::HasKey("SAVEKEY_MUSICVOLUME") ||
           engine::PlayerPrefs::HasKey("SAVEKEY_SOUNDVOLUME");
  }
  // A missing object and an object without a label component both read as an empty text. A wrong
  // path therefore fails the comparison with the expected text instead of dereferencing null.
  std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path + "/Label");
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : std::string();
  }
  // Through the phone check and the new-password window to the ChangePassword request.
  void SendNewPassword(const std::string& password) {
    ASSERT_TRUE(ClickAt(kPasswordChange));
    mPhoneCheck->Answer({false, std::string("SMS-TOKEN"), std::string(kPhone)});
    mNewPassword->Answer({false, password});
    ASSERT_TRUE(WaitRequests(kChangePassword, 1));
  }
};

TEST_F(SetupTest, ShowsTheTextsAndTheCurrentVolumesAndLanguage) {
  // The two volumes differ so that swapped bars would show: 0.25 must appear on the music bar and
  // 0.75 on the sound bar.
  Sound().mMusicVolume = 0.25f;
  Sound().mSoundVolume = 0.75f;
  // The stored number counts from 0, so 1 means the second language and the tick must sit on the
  // Language2 button.
  engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  Open();
  // Compares the whole log, so opening may make this one recorded call and no other.
  EXPECT_EQ(Calls(), Strings{"sound open2"});
  EXPECT_EQ(Label(kMusicBar), "T2700");
  EXPECT_EQ(Label(kSoundBar), "T2701");
  EXPECT_EQ(Label(kPasswordChange), "T2702");
  EXPECT_EQ(Label(kAccountSwitch), "T2703");
  EXPECT_FLOAT_EQ(Wnd().mMusicBar->GetValue(), 0.25f);
  EXPECT_FLOAT_EQ(Wnd().mSoundBar->GetValue(), 0.75f);
  EXPECT_EQ(Wnd().mLanguageType, ELanguageType::ZawgyiOne);
  EXPECT_FALSE(Shows(std::string(kLanguage1) + "/Tick"));
  EXPECT_TRUE(Shows(std::string(kLanguage2) + "/Tick"));
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
}

TEST_F(SetupTest, SlidersChangeTheVolumesAtOnceAndOnlyTheCloseButtonStoresThem) {
  Open();
  // A press in the middle of a bar, then a drag to the left.
  ASSERT_TRUE(widgets::PressAt(kMusicBar));
  widgets::ReleasePointer();
  // A press in the middle of the bar stands for about half volume. The tolerance of 0.02 leaves
  // room for the bar's pixel geometry.
  EXPECT_NEAR(Sound().mMusicVolume, 0.5f, 0.02f);
  ASSERT_TRUE(widgets::Drag(kSoundBar, {-60, 0}));
  // Only the direction of the drag is fixed here; the next line ties the exact volume to whatever
  // value the bar ended on.
  EXPECT_LT(Sound().mSoundVolume, 0.45f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, Wnd().mSoundBar->GetValue());
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, Wnd().mMusicBar->GetValue());
  EXPECT_FALSE(VolumesStored());

  const float music = Sound().mMusicVolume, sound = Sound().mSoundVolume;
  ASSERT_TRUE(ClickAt(kClose));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound open2", "sound close1"}));
  // The default of -1 can't be mistaken for a volume, so a key that was never written fails the
  // comparison.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SAVEKEY_MUSICVOLUME", -1), music);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SAVEKEY_SOUNDVOLUME", -1), sound);

  // The next start reads them back.
  Sound().Initialize();
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, music);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, sound);
}

TEST_F(SetupTest, LeavingThroughTheAccountSwitchOrThePasswordChangeStoresNoVolume) {
  for (const char* button : {kAccountSwitch, kPasswordChange}) {
    SCOPED_TRACE(button);
    engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 0);
    // Both rounds need a bound number, because the password button is shown only then. The login
    // is repeated since the first round's account switch leads back to the login window.
    LogIn(kPhone);
    Open();
    // Moves the music volume first, so there is a change that leaving could have stored.
    ASSERT_TRUE(widgets::PressAt(kMusicBar));
    widgets::ReleasePointer();
    ASSERT_TRUE(ClickAt(button));
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_FALSE(VolumesStored());
  }
}

TEST_F(SetupTest, TheLanguageIsWrittenOnlyWhenItChanges) {
  ASSERT_TRUE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));
  engine::PlayerPrefs::DeleteKey("SAVEKEY_LANGUAGE");  // nothing chosen: the first one counts
  Open();
  EXPECT_TRUE(Shows(std::string(kLanguage1) + "/Tick"));
  // Choosing the language that is already ticked must not write: the key deleted above stays
  // absent.
  ASSERT_TRUE(ClickAt(kLanguage1));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));

  ASSERT_TRUE(ClickAt(kLanguage2));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 1);
  EXPECT_FALSE(Shows(std::string(kLanguage1) + "/Tick"));
  EXPECT_TRUE(Shows(std::string(kLanguage2) + "/Tick"));
  EXPECT_EQ(GLOBAL::CurLanguage(), 1);

  // Shows what the choice is compared with. The second language is still current in the window
  // while the key is gone; a comparison with the stored value, which reads as the first language
  // when absent, would see a change and write 1 again.
  engine::PlayerPrefs::DeleteKey("SAVEKEY_LANGUAGE");
  ASSERT_TRUE(ClickAt(kLanguage2));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));

  ASSERT_TRUE(ClickAt(kLanguage1));
  // Going back to the first language stores an explicit 0; the key is not merely left out.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 0);
  EXPECT_TRUE(Shows(std::string(kLanguage1) + "/Tick"));
  EXPECT_FALSE(Shows(std::string(kLanguage2) + "/Tick"));
}

TEST_F(SetupTest, ThePasswordChangeShowsOnlyWithABoundNumberAndMovesTheAccountSwitch) {
  struct Case {
    const char* phone;
    bool passwordChange;
    float accountSwitchX;
  };
  // The third case repeats the first to prove the way back: after a bound number has moved the
  // button to 152, an empty number must return it to 0.
  const Case cases[] = {{"", false, 0}, {kPhone, true, 152}, {"", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone);
    LogIn(c.phone);
    Open();
    EXPECT_EQ(Shows(kPasswordChange), c.passwordChange);
    engine::GameObject* accountSwitch = widgets::FindUIObject(kAccountSwitch);
    ASSERT_NE(accountSwitch, nullptr);
    EXPECT_EQ(accountSwitch->GetLocalPosition().x, c.accountSwitchX);
    EXPECT_EQ(accountSwitch->GetLocalPosition().y, -170);  // only x moves
    ASSERT_TRUE(ClickAt(kClose));
  }
  // A visitor's press reaches nothing: no phone check opens.
  Open();
  // The handler is called directly because the hidden button can't be clicked. So it must refuse
  // an empty number itself and leave the settings window open.
  Wnd().OnClickPasswordChangeBtn();
  EXPECT_FALSE(Saw("PhoneCheck.ShowWnd(\"\",label,next,password)"));
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(SetupTest, TheAccountSwitchLogsOutOfFacebookWaitsAndReturnsToTheLoginWindow) {
  Open();
  // Drops the opening sound from the log, so index 0 below is the first call after the press.
  Calls().clear();
  ASSERT_TRUE(ClickAt(kAccountSwitch));
  EXPECT_EQ(mBridge->CallCount("jxFacebookLogOut"), 1u);
  EXPECT_FALSE(Wnd().isShow());
  // Stops the test before the indexed reads if the log is too short.
  ASSERT_GE(Calls().size(), 3u);
  EXPECT_EQ(Calls()[0], "Waiting.ShowWnd(100,delayed)");
  EXPECT_EQ(Calls()[1], "LoginPhase.Init");
  EXPECT_TRUE(Saw("Waiting.HideWnd"));  // the login window takes the cover down
  EXPECT_EQ(mMain->GameStatus(), EGameStatus::Login);
  RunFrames(2);
  EXPECT_TRUE(LoginWnd::Instance().isShow());
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(SetupTest, APasswordChangeRemembersTheNewPasswordForTheBoundNumberAndKeepsThePlayerIn) {
  // Both seeds contradict the expected outcome: remembering is off and another account is stored.
  // The checks further down then prove that the change overwrites them.
  engine::PlayerPrefs::SetInt("SAVEKEY_PWREMEMBER", 0);
  engine::PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "09999999999");
  Open();
  Calls().clear();
  ASSERT_TRUE(ClickAt(kPasswordChange));
  EXPECT_EQ(Calls(), Strings{"PhoneCheck.ShowWnd(\"09201234567\",label,next,password)"});
  EXPECT_FALSE(Wnd().isShow());

  mPhoneCheck->Answer({false, std::string("SMS-TOKEN"), std::string(kPhone)});
  EXPECT_TRUE(Saw("NewPassword.ShowWnd"));
  mNewPassword->Answer({false, std::string("NewPass77")});
  EXPECT_TRUE(Saw("Waiting.ShowWnd(100,delayed)"));
  ASSERT_TRUE(WaitRequests(kChangePassword, 1));
  // The body holds just the new password and the token from the phone check. The player is
  // identified by the session token checked next, not by a phone number in the body.
  EXPECT_EQ(Requests(kChangePassword)[0],
            (loginflow::json{{"Password", "NewPass77"}, {"Token", "SMS-TOKEN"}}));
  EXPECT_EQ(AuthOf(kChangePassword), kToken);

  ASSERT_TRUE(RunUntil([&] { return Saw("NewPassword.HideWnd"); }));
  EXPECT_TRUE(Saw("Waiting.HideWnd"));
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Tip(), "T2306");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_PWREMEMBER", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SAVEKEY_ACCOUNT", ""), kPhone);
  EXPECT_EQ(engine::CredentialStore::Get("SAVEKEY_PASSWORD"), "NewPass77");
  // The password belongs in the credential store; the key of the same name must not turn up in the
  // plain preferences.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_PASSWORD"));
  for (const std::string& line : mLogs) EXPECT_EQ(line.find("NewPass77"), std::string::npos) << line;
  EXPECT_EQ(mMain->GameStatus(), EGameStatus::Login);  // no new login: the session goes on
  EXPECT_FALSE(Saw("LoginPhase.Init"));
  EXPECT_TRUE(Requests(kLogin).empty());

  // The phone login panel now offers the bound number with the remember tick on.
  ASSERT_TRUE(RunUntil([&] { return Tip().empty(); }));
  ASSERT_TRUE(ClickAt(kClose));
  OpenPhonePanel();
  ASSERT_NE(Input("NormalLoginPanel/AniMove/Account_Input"), nullptr);
  EXPECT_EQ(Input("NormalLoginPanel/AniMove/Account_Input")->GetValue(), kPhone);
  EXPECT_TRUE(Shows("LoginWnd/NormalLoginPanel/AniMove/PWRememberBtn/Flag"));
}

TEST_F(SetupTest, AFailedChangeLeavesTheNewPasswordWindowOpenAndStoresNothing) {
  struct Case {
    const char* name;
    bool transport;
  };
  for (const Case c : {Case{"server error", false}, Case{"transport failure", true}}) {
    SCOPED_TRACE(c.name);
    // Without this, the "Waiting.HideWnd" logged in the first round would end the second round's
    // wait at once.
    Calls().clear();
    if (c.transport)
      mWeb.Raw(kChangePassword, engine::testing::HttpTestResponse::Text(500, "down", "text/plain"));
    else
      mWeb.Reply(kChangePassword, 2007, std::nullopt);
    Open();
    // Requests add up over the rounds: the first waits for the count to go from 0 to 1, the second
    // from 1 to 2.
    const std::size_t before = Requests(kChangePassword).size();
    ASSERT_TRUE(ClickAt(kPasswordChange));
    mPhoneCheck->Answer({false, std::string("SMS-TOKEN"), std::string(kPhone)});
    mNewPassword->Answer({false, std::string("NewPass77")});
    ASSERT_TRUE(WaitRequests(kChangePassword, before + 1));
    ASSERT_TRUE(RunUntil([&] { return Saw("Waiting.HideWnd"); }));
    // Gives a late reaction two more frames to close the new-password window before its absence is
    // checked.
    RunFrames(2);
    EXPECT_FALSE(Saw("NewPassword.HideWnd"));
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_FALSE(engine::CredentialStore::Get("SAVEKEY_PASSWORD").has_value());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_PWREMEMBER"));
    EXPECT_TRUE(Settings().mPassword.empty());
    // The player closes the new-password window: the settings come back.
    mNewPassword->Answer({true});
    EXPECT_TRUE(Wnd().isShow());
    ASSERT_TRUE(ClickAt(kClose));
  }
}

TEST_F(SetupTest, AClosedPhoneCheckOrNewPasswordWindowBringsTheSettingsBack) {
  Open();
  ASSERT_TRUE(ClickAt(kPasswordChange));
  // A true first field means the player closed the window.
  mPhoneCheck->Answer({true});
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(Saw("NewPassword.ShowWnd"));

  ASSERT_TRUE(ClickAt(kPasswordChange));
  mPhoneCheck->Answer({false});  // no token: nothing to change with
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(Saw("NewPassword.ShowWnd"));

  ASSERT_TRUE(ClickAt(kPasswordChange));
  mPhoneCheck->Answer({false, std::string("SMS-TOKEN"), std::string(kPhone)});
  ASSERT_TRUE(Saw("NewPassword.ShowWnd"));
  EXPECT_FALSE(Wnd().isShow());
  mNewPassword->Answer({true});
  EXPECT_TRUE(Wnd().isShow());
  // Lets a few frames pass so that a request sent by mistake would have time to arrive.
  RunFrames(5);
  EXPECT_TRUE(Requests(kChangePassword).empty());
}

}  // namespace
