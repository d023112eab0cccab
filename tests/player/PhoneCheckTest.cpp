// The phone check: its checks in order, the code request with its countdown on the manual
// clock, the code check and the number change with the remembered account following.

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "player/PhoneWndKit.h"
#include "player/PlayerDataGLOBAL.h"

namespace loginflow {
namespace {

constexpr const char* PHONE = "PhoneCheckWnd/AniObj/InfosInput/PhoneNum_Input";
constexpr const char* PHONE_LABEL = "PhoneCheckWnd/AniObj/InfosInput/PhoneNum_Label";
constexpr const char* CODE = "PhoneCheckWnd/AniObj/InfosInput/SMSCode_Input";
constexpr const char* GETCODE = "PhoneCheckWnd/AniObj/InfosInput/GetSMSCodeBtn";
constexpr const char* COUNT = "PhoneCheckWnd/AniObj/InfosInput/CountTime";
constexpr const char* NEXT = "PhoneCheckWnd/AniObj/NextBtn/NextBtn";
constexpr const char* LABEL_NEXT = "PhoneCheckWnd/AniObj/NextBtn/LabelNext";
constexpr const char* LABEL_SURE = "PhoneCheckWnd/AniObj/NextBtn/LabelSure";
constexpr const char* CLOSE = "PhoneCheckWnd/AniObj/CloseBtn";

// Unlike the binding window, this one confirms without a running countdown, so a test can fill in
// a code and click NEXT straight away.
class PhoneCheckTest : public PhoneWndTest {
 protected:
  PhoneCheckWnd& Wnd() { return PhoneCheckWnd::Instance(); }
  // Opens the typed-number form and lets the opening end.
  void Open(EPhoneCheckType type = EPhoneCheckType::register_, bool settle = true) {
    // The first flag chooses between a typed number (true) and a fixed one shown as a label; the
    // second chooses the caption on the confirm button, LabelNext for true and LabelSure for
    // false.
    mCheck->ShowWnd("", true, true, type, Recorder(Wnd()));
    if (settle) RunFrames(30);
    ASSERT_TRUE(Wnd().isShow());
  }
  // The number has to be filled in beforehand. The reply is queued before the click so it is ready
  // when the request arrives, and the helper returns with the T2114 tip still up, without calling
  // Settle(), so the countdown has hardly moved.
  void RequestCode() {
    mWeb.Reply(kGetCode, 0, json{{"PhoneNum", kPhone}, {"IsExists", false}}.dump());
    ASSERT_TRUE(ClickAt(GETCODE));
    ASSERT_TRUE(WaitRequests(kGetCode, 1));
    ASSERT_TRUE(RunUntil([&] { return Tip() == "T2114"; }));
  }
};

TEST_F(PhoneCheckTest, GetCodeChecksTheNumberFirst) {
  Open();
  const std::pair<const char*, const char*> cases[] = {{"", "T2109"}, {"12345", "T2119"}, {"0920abc4567", "T2119"}};
  for (const auto& [phone, tip] : cases) {
    SCOPED_TRACE(phone);
    Fill(PHONE, phone);
    ASSERT_TRUE(ClickAt(GETCODE));
    EXPECT_EQ(Tip(), tip);
    Settle();
  }
  RunFrames(5);
  EXPECT_TRUE(Requests(kGetCode).empty());
}

TEST_F(PhoneCheckTest, ConfirmChecksInOrderAndSendsNothingOnAFailure) {
  struct Case {
    const char* phone;
    const char* code;
    const char* tip;
  };
  // Empty fields are tested before malformed ones: 12345 with no code gives T2110, and only once a
  // code is there does the number itself fail with T2119. With a good number the code fails with
  // T2116, for being two characters long or for holding a character that is not a digit.
  const Case cases[] = {
      {"", "", "T2109"},         {"", "123", "T2109"},          {"12345", "", "T2110"},
      {"12345", "123", "T2119"}, {kPhone, "12", "T2116"},       {kPhone, "12.3", "T2116"},
      {kPhone, "12a", "T2116"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phone) + " / " + c.code);
    Fill(PHONE, c.phone);
    Fill(CODE, c.code);
    ASSERT_TRUE(ClickAt(NEXT));
    EXPECT_EQ(Tip(), c.tip);
    Settle();
  }
  RunFrames(5);
  EXPECT_TRUE(Requests(kCheckCode).empty());
  EXPECT_TRUE(mAnswers.empty());
}

TEST_F(PhoneCheckTest, BothButtonsWorkWhileOpeningButCloseWaits) {
  Open(EPhoneCheckType::register_, false);
  ASSERT_EQ(Wnd().mStatu, PhoneCheckWnd::STATU_OPENING);
  ASSERT_TRUE(ClickAt(CLOSE));
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_TRUE(Wnd().isShow());
  Fill(PHONE, kPhone);
  ASSERT_TRUE(ClickAt(GETCODE));
  EXPECT_TRUE(WaitRequests(kGetCode, 1));
  // Lets the tip and the waiting cover of the code request go before the window is hidden and
  // shown again.
  Settle();
  // Shown again after a hide: a new opening, and confirm works in it too.
  mCheck->HideWnd();
  Open(EPhoneCheckType::register_, false);
  ASSERT_EQ(Wnd().mStatu, PhoneCheckWnd::STATU_OPENING);
  Fill(PHONE, kPhone);
  Fill(CODE, "1234");
  ASSERT_TRUE(ClickAt(NEXT));
  EXPECT_TRUE(WaitRequests(kCheckCode, 1));
}

TEST_F(PhoneCheckTest, ACodeRequestStartsTheSixtySecondCountdown) {
  Open(EPhoneCheckType::password);
  Fill(PHONE, kPhone);
  RequestCode();
  const std::vector<engine::testing::HttpTestRequest> sent = RawRequests(kGetCode);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].HasHeader("Auth"));  // sent as before login
  EXPECT_EQ(Requests(kGetCode)[0], (json{{"PhoneNum", kPhone}, {"SendType", 2}}));
  EXPECT_FALSE(ActiveAt(GETCODE));
  EXPECT_TRUE(ActiveAt(COUNT));
  // The label rounds the seconds left up: at 0.5 there are 59.5 left and it shows 60S, at 1.5 it
  // shows 59S, at 59.5 it shows 1S, and at 60.5 the button is back. Reading at half seconds keeps
  // the few frames spent waiting for the reply from tipping a check over a whole second.
  EXPECT_EQ(LabelText(COUNT), "60S");
  Advance(0.5);
  EXPECT_EQ(LabelText(COUNT), "60S");
  Advance(1.0);
  EXPECT_EQ(LabelText(COUNT), "59S");
  Advance(58.0);
  EXPECT_EQ(LabelText(COUNT), "1S");
  EXPECT_FALSE(ActiveAt(GETCODE));
  Advance(1.0);
  EXPECT_TRUE(ActiveAt(GETCODE));
  EXPECT_FALSE(ActiveAt(COUNT));
}

TEST_F(PhoneCheckTest, AFailedCodeRequestLeavesTheButton) {
  Open();
  Fill(PHONE, kPhone);
  mWeb.Reply(kGetCode, 1001, std::nullopt);
  ASSERT_TRUE(ClickAt(GETCODE));
  ASSERT_TRUE(WaitRequests(kGetCode, 1));
  ASSERT_TRUE(RunUntil([&] { return Tip() == "ErrorCode:1001" && !Waiting(); }));
  EXPECT_TRUE(ActiveAt(GETCODE));
  // The countdown starts on a successful reply, so after an error the player can ask again at
  // once.
  EXPECT_FALSE(Wnd().mCountDownFlag);
}

TEST_F(PhoneCheckTest, ACorrectCodeHidesTheWindowThenAnswersTokenAndNumber) {
  Open(EPhoneCheckType::register_);
  TypeAt(PHONE, kPhone);
  TypeAt(CODE, "4321");
  // A wrong code first: the window stays for another try.
  mWeb.Reply(kCheckCode, 1001, std::nullopt);
  mWeb.Reply(kCheckCode, 0, json{{"PhoneNum", kPhone}, {"Token", "VTOKEN"}}.dump());
  ASSERT_TRUE(ClickAt(NEXT));
  ASSERT_TRUE(WaitRequests(kCheckCode, 1));
  ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_TRUE(Wnd().isShow());
  Settle();
  // The fields are not typed again, so the second request proves they survived the failure.
  ASSERT_TRUE(ClickAt(NEXT));
  ASSERT_TRUE(RunUntil([&] { return !mAnswers.empty(); }));
  EXPECT_EQ(Requests(kCheckCode)[1],
            (json{{"PhoneNum", kPhone}, {"VerificationCode", "4321"}, {"SendType", 1}}));
  ASSERT_EQ(mAnswers[0].size(), 3u);
  EXPECT_FALSE(Flag(mAnswers[0]));
  EXPECT_EQ(TextAt(mAnswers[0], 1), "VTOKEN");
  EXPECT_EQ(TextAt(mAnswers[0], 2), kPhone);
  // Success hides the window before the callback runs; CLOSE does it the other way round.
  EXPECT_FALSE(mShownAtAnswer[0]);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(PhoneCheckTest, AFixedNumberIsShownAsALabelAndChecked) {
  mCheck->ShowWnd(kPhone, false, true, EPhoneCheckType::password, Recorder(Wnd()));
  RunFrames(30);
  EXPECT_FALSE(ActiveAt(PHONE));
  EXPECT_TRUE(ActiveAt(PHONE_LABEL));
  EXPECT_EQ(LabelText(PHONE_LABEL), kPhone);
  EXPECT_TRUE(ActiveAt(LABEL_NEXT));
  EXPECT_FALSE(ActiveAt(LABEL_SURE));
  // The reply leaves out PhoneNum, so the number in the answer below has to come from the window's
  // fixed one.
  mWeb.Reply(kCheckCode, 0, json{{"Token", "VTOKEN"}}.dump());
  TypeAt(CODE, "123");
  ASSERT_TRUE(ClickAt(NEXT));
  ASSERT_TRUE(RunUntil([&] { return !mAnswers.empty(); }));
  EXPECT_EQ(Requests(kCheckCode)[0],
            (json{{"PhoneNum", kPhone}, {"VerificationCode", "123"}, {"SendType", 2}}));
  EXPECT_EQ(TextAt(mAnswers[0], 2), kPhone);
}

TEST_F(PhoneCheckTest, AFixedNumberLabelShowsMarkupAsTyped) {
  mCheck->ShowWnd("[b]0920[/b]", false, true, EPhoneCheckType::password, Recorder(Wnd()));
  RunFrames(2);
  // The label holds the escaped text, so the brackets appear as typed characters rather than
  // turning the number bold.
  EXPECT_EQ(LabelText(PHONE_LABEL), widgets::FontMetrics::EscapeMarkup("[b]0920[/b]"));
}

TEST_F(PhoneCheckTest, CloseAnswersTrueBeforeHiding) {
  Open();
  ASSERT_TRUE(ClickAt(CLOSE));
  ASSERT_EQ(mAnswers.size(), 1u);
  EXPECT_TRUE(Flag(mAnswers[0]));
  EXPECT_TRUE(mShownAtAnswer[0]);
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(PhoneCheckTest, ANumberChangeFollowsTheRememberedAccountOnlyWhenItHeldTheOldNumber) {
  struct Case {
    const char* what;
    const char* saved;
    const char* recordPhone;
    const char* savedAfter;
  };
  // The saved account is compared with the number on the player's record before the change. Only
  // the first row matches and moves to kOtherPhone; a different account or an empty one is left as
  // it was.
  const Case cases[] = {
      {"the remembered account is the old number", kPhone, kPhone, kOtherPhone},
      {"another account is remembered", "09209999999", kPhone, "09209999999"},
      {"no account is remembered", "", kPhone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mAnswers.clear();
    mShownAtAnswer.clear();
    engine::PlayerPrefs::SetString(LoginWndController::SAVEKEY_ACCOUNT, c.saved);
    // A round ends with the new number on the record, so the old one is put back first.
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum = c.recordPhone;
    const std::size_t before = Requests(kChangePhone).size();
    // This form also takes the token for the old number, and with it NEXT sends a number change in
    // place of a code check.
    mCheck->ShowWnd("OLDPHONETOKEN", "", true, false, EPhoneCheckType::binding, Recorder(Wnd()));
    RunFrames(30);
    EXPECT_TRUE(ActiveAt(LABEL_SURE));
    EXPECT_FALSE(ActiveAt(LABEL_NEXT));
    mWeb.Reply(kChangePhone, 0, json{{"PhoneNum", kOtherPhone}}.dump());
    Fill(PHONE, kOtherPhone);
    Fill(CODE, "5555");
    ASSERT_TRUE(ClickAt(NEXT));
    ASSERT_TRUE(RunUntil([&] { return !mAnswers.empty(); }));
    const std::vector<engine::testing::HttpTestRequest> sent = RawRequests(kChangePhone);
    ASSERT_EQ(sent.size(), before + 1);
    // The change is made for a logged-in player and carries the session token, whereas the code
    // request of this window goes without one.
    EXPECT_EQ(sent.back().Header("Auth"), kOldToken);
    EXPECT_EQ(Requests(kChangePhone).back(),
              (json{{"PhoneNum", kOtherPhone}, {"VerificationCode", "5555"}, {"Token", "OLDPHONETOKEN"}}));
    EXPECT_TRUE(Requests(kCheckCode).empty());
    // The answer is shorter than for a code check: false and the new number, with no token between
    // them.
    ASSERT_EQ(mAnswers[0].size(), 2u);
    EXPECT_FALSE(Flag(mAnswers[0]));
    EXPECT_EQ(TextAt(mAnswers[0], 1), kOtherPhone);
    EXPECT_FALSE(mShownAtAnswer[0]);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum, kOtherPhone);
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginWndController::SAVEKEY_ACCOUNT), c.savedAfter);
    Settle();
  }
}

TEST_F(PhoneCheckTest, AFailedNumberChangeKeepsTheWindowAndTheNumber) {
  // An old number on the record is what lets the check after the failure show that nothing was
  // changed.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum = kPhone;
  mCheck->ShowWnd("OLDPHONETOKEN", "", true, false, EPhoneCheckType::binding, Recorder(Wnd()));
  RunFrames(30);
  mWeb.Reply(kChangePhone, 1001, std::nullopt);
  Fill(PHONE, kOtherPhone);
  Fill(CODE, "5555");
  ASSERT_TRUE(ClickAt(NEXT));
  ASSERT_TRUE(WaitRequests(kChangePhone, 1));
  ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum, kPhone);
  // The first form forgets the old number's token: a plain code check again.
  mCheck->ShowWnd("", true, true, EPhoneCheckType::register_, Recorder(Wnd()));
  Fill(PHONE, kOtherPhone);
  Fill(CODE, "5555");
  Settle();
  ASSERT_TRUE(ClickAt(NEXT));
  EXPECT_TRUE(WaitRequests(kCheckCode, 1));
  EXPECT_EQ(Requests(kChangePhone).size(), 1u);
}

}  // namespace
}  // namespace loginflow
