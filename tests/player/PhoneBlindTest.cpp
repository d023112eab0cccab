// The phone binding: buttons that wait for the opening, the countdown test before every other,
// the binding with its token swap and the reward claim that closes the window whatever its
// answer.

#include <gtest/gtest.h>

#include "tables/ZR_ItemTypeConfig.h"
#include "player/PhoneWndKit.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"

namespace loginflow {
namespace {

constexpr const char* PHONE = "PhoneBlindWnd/AniObj/InfosInput/PhoneNum_Input";
constexpr const char* CODE = "PhoneBlindWnd/AniObj/InfosInput/SMSCode_Input";
constexpr const char* P1 = "PhoneBlindWnd/AniObj/InfosInput/Password1_Input";
constexpr const char* P2 = "PhoneBlindWnd/AniObj/InfosInput/Password2_Input";
constexpr const char* GETCODE = "PhoneBlindWnd/AniObj/InfosInput/GetSMSCodeBtn";
constexpr const char* COUNT = "PhoneBlindWnd/AniObj/InfosInput/CountTime";
constexpr const char* NEXT = "PhoneBlindWnd/NextBtn/NextBtn";
constexpr const char* CLOSE = "PhoneBlindWnd/AniObj/CloseBtn";

// The confirm button of this window tests for a running countdown first, so a test that wants to
// reach a field check or the binding itself has to call RequestCode() before it.
class PhoneBlindTest : public PhoneWndTest {
 protected:
  PhoneBlindWnd& Wnd() { return PhoneBlindWnd::Instance(); }
  // Thirty frames carry the window past its opening, during which its buttons do nothing; passing
  // false stops before that. A failed ASSERT here leaves this helper but not the calling test.
  void Open(bool settle = true) {
    mBlind->ShowWnd(Recorder(Wnd()));
    if (settle) RunFrames(30);
    ASSERT_TRUE(Wnd().isShow());
  }
  void FillAll(const char* phone, const char* code, const char* p1, const char* p2) {
    Fill(PHONE, phone);
    Fill(CODE, code);
    Fill(P1, p1);
    Fill(P2, p2);
  }
  // Counting the requests already sent lets a test ask more than once. The tip T2114 shows that
  // the code request succeeded. Passing false skips Settle(), whose frames would use up part of
  // the sixty seconds.
  void RequestCode(bool settle = true) {
    const std::size_t before = Requests(kGetCode).size();
    Fill(PHONE, kPhone);
    ASSERT_TRUE(ClickAt(GETCODE));
    ASSERT_TRUE(WaitRequests(kGetCode, before + 1));
    ASSERT_TRUE(RunUntil([&] { return Tip() == "T2114"; }));
    if (settle) Settle();
  }
  // LoginToken replaces the player's session token, while RewardToken goes into the body of the
  // reward claim; two different values let a test tell them apart.
  std::string BindReply() const {
    return json{{"LoginToken", "NEWTOKEN"}, {"RewardToken", "REWARDTOKEN"}}.dump();
  }
  std::string RewardReply() const {
    return json{{"PhoneNum", kPhone}, {"rewards", json::array({{{"ItemType", 1}, {"ItemNum", 500}}})}}.dump();
  }
  // A code, everything typed, confirm.
  void Bind() {
    // The code request has to come first: without a running countdown the confirm click ends in
    // T2019 and sends nothing.
    RequestCode();
    TypeAt(CODE, "2468");
    TypeAt(P1, "abc123");
    TypeAt(P2, "abc123");
    ASSERT_TRUE(ClickAt(NEXT));
  }
  bool Visitor() const {
    return PlayerDataGLOBAL::PSF_IsVisitor(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag);
  }
};

TEST_F(PhoneBlindTest, APlayerWithANumberGetsNothing) {
  // ShowWnd() refuses a player whose record holds a number. The controller is called directly
  // because Open() asserts that the window shows.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum = kPhone;
  mBlind->ShowWnd(Recorder(Wnd()));
  RunFrames(30);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Saw("sound open2"));
  EXPECT_TRUE(mAnswers.empty());
}

TEST_F(PhoneBlindTest, ButtonsWaitForTheOpeningToEnd) {
  Open(false);
  // Fill() sets the values without a click, so the form is already complete and valid while the
  // opening runs, and bad input cannot be what keeps the clicks silent.
  FillAll(kPhone, "2468", "abc123", "abc123");
  ASSERT_TRUE(ClickAt(GETCODE));
  ASSERT_TRUE(ClickAt(NEXT));
  ASSERT_TRUE(ClickAt(CLOSE));
  EXPECT_EQ(Tip(), "");
  EXPECT_TRUE(mAnswers.empty());
  RunFrames(30);
  EXPECT_TRUE(Requests(kGetCode).empty());
  EXPECT_EQ(Wnd().mStatu, PhoneBlindWnd::STATU_READY);
  // The same click now reaches the confirm checks; no code was requested, so it stops at T2019.
  ASSERT_TRUE(ClickAt(NEXT));
  EXPECT_EQ(Tip(), "T2019");
}

TEST_F(PhoneBlindTest, ConfirmWithoutACodeGives2019BeforeAnyOtherTest) {
  Open();
  ASSERT_TRUE(ClickAt(NEXT));  // nothing typed
  EXPECT_EQ(Tip(), "T2019");
  Settle();
  // A complete valid form gets the same tip as the empty one, which shows that the missing
  // countdown decides and not the fields.
  FillAll(kPhone, "2468", "abc123", "abc123");
  ASSERT_TRUE(ClickAt(NEXT));
  EXPECT_EQ(Tip(), "T2019");
  RunFrames(5);
  EXPECT_TRUE(Requests(kBind).empty());
}

TEST_F(PhoneBlindTest, GetCodeChecksTheNumberAndAsksWithTheLoginToken) {
  Open();
  const std::pair<const char*, const char*> cases[] = {{"", "T2018"}, {"12345", "T2024"}};
  for (const auto& [phone, tip] : cases) {
    SCOPED_TRACE(phone);
    Fill(PHONE, phone);
    ASSERT_TRUE(ClickAt(GETCODE));
    EXPECT_EQ(Tip(), tip);
    Settle();
  }
  EXPECT_TRUE(Requests(kGetCode).empty());
  RequestCode();
  EXPECT_EQ(Requests(kGetCode)[0], (json{{"PhoneNum", kPhone}, {"SendType", 4}}));
  EXPECT_EQ(RawRequests(kGetCode)[0].Header("Auth"), kOldToken);
  EXPECT_FALSE(ActiveAt(GETCODE));
  EXPECT_TRUE(ActiveAt(COUNT));
  EXPECT_TRUE(Wnd().mCountDownFlag);
}

TEST_F(PhoneBlindTest, WhileTheCountdownRunsEachTestFailsWithItsTipInOrder) {
  struct Case {
    const char* phone;
    const char* code;
    const char* p1;
    const char* p2;
    const char* tip;
  };
  // Rows two to eight mend the fault the row before stopped at, so the tips spell out the order.
  // With 12345, 12, abc and abd several values are malformed, yet T2023 comes up because the
  // passwords differ; making them equal uncovers T2024 for the number, then T2016 for the code,
  // then T2025 for the password. The last password is long enough but holds a space.
  const Case cases[] = {
      {"", "", "", "", "T2018"},
      {"12345", "", "", "", "T2020"},
      {"12345", "12", "", "", "T2021"},
      {"12345", "12", "abc", "", "T2022"},
      {"12345", "12", "abc", "abd", "T2023"},
      {"12345", "12", "abc", "abc", "T2024"},
      {kPhone, "12", "abc", "abc", "T2016"},
      {kPhone, "2468", "abc", "abc", "T2025"},
      {kPhone, "2468", "abc 123", "abc 123", "T2025"},
  };
  Open();
  RequestCode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    FillAll(c.phone, c.code, c.p1, c.p2);
    ASSERT_TRUE(ClickAt(NEXT));
    EXPECT_EQ(Tip(), c.tip);
    Settle();
  }
  RunFrames(5);
  EXPECT_TRUE(Requests(kBind).empty());
  // The countdown has to outlast all the rows, otherwise the later ones would have got T2019.
  EXPECT_TRUE(Wnd().mCountDownFlag);
}

TEST_F(PhoneBlindTest, ConfirmMoreThanSixtySecondsAfterTheRequestGives2019) {
  Open();
  RequestCode(false);
  const double requested = engine::Time::time();
  FillAll(kPhone, "2468", "abc123", "abc123");
  // The time spent since the request is subtracted, so the clock stands about 59.5 seconds in and
  // the label, rounding the half second left up, shows 1S. One more second makes 60.5, past the
  // end, and the button returns.
  Advance(59.5 - (engine::Time::time() - requested));
  EXPECT_EQ(LabelText(COUNT), "1S");
  EXPECT_TRUE(ActiveAt(COUNT));
  Advance(1.0);
  EXPECT_TRUE(ActiveAt(GETCODE));
  EXPECT_FALSE(ActiveAt(COUNT));
  ASSERT_TRUE(ClickAt(NEXT));
  EXPECT_EQ(Tip(), "T2019");
  RunFrames(5);
  EXPECT_TRUE(Requests(kBind).empty());
}

TEST_F(PhoneBlindTest, ABindingSwapsTheTokenClaimsTheRewardAndAnswersFalse) {
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(EItemType::Gold);
  mWeb.Reply(kBind, 0, BindReply());
  mWeb.Reply(kBindReward, 0, RewardReply());
  Open();
  Bind();
  // The callback comes after both the binding and the claim, so waiting for it covers the two
  // requests.
  ASSERT_TRUE(RunUntil([&] { return !mAnswers.empty(); }));
  EXPECT_EQ(Requests(kBind)[0],
            (json{{"PhoneNum", kPhone}, {"VerificationCode", "2468"}, {"Password", "abc123"}}));
  EXPECT_EQ(RawRequests(kBind)[0].Header("Auth"), kOldToken);
  // The claim carries the new token.
  ASSERT_EQ(RawRequests(kBindReward).size(), 1u);
  EXPECT_EQ(RawRequests(kBindReward)[0].Header("Auth"), "NEWTOKEN");
  EXPECT_EQ(Requests(kBindReward)[0], (json{{"Token", "REWARDTOKEN"}}));
  EXPECT_EQ(PlayerDataGLOBAL::mToken, "NEWTOKEN");
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum, kPhone);
  EXPECT_FALSE(Visitor());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(EItemType::Gold), gold + 500);
  EXPECT_TRUE(Saw("Rewards.ShowWnd"));
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  EXPECT_EQ(mRewards->mShown[0], RewardItemBase(1, 500, false));
  ASSERT_EQ(mAnswers[0].size(), 1u);
  EXPECT_FALSE(Flag(mAnswers[0]));
  EXPECT_TRUE(mShownAtAnswer[0]);  // the callback runs first
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(Wnd().mCountDownFlag);
  // Bound now: the window does not open again.
  mBlind->ShowWnd(Recorder(Wnd()));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mAnswers.size(), 1u);
}

TEST_F(PhoneBlindTest, AFailedBindingLeavesTheWindowAndTheAccount) {
  mWeb.Reply(kBind, 1001, std::nullopt);
  Open();
  Bind();
  ASSERT_TRUE(WaitRequests(kBind, 1));
  ASSERT_TRUE(RunUntil([&] { return Tip() == "ErrorCode:1001" && !Waiting(); }));
  RunFrames(5);
  EXPECT_TRUE(Requests(kBindReward).empty());
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Field(P1)->GetValue(), "abc123");  // the fields stay for another try
  EXPECT_EQ(PlayerDataGLOBAL::mToken, kOldToken);
  EXPECT_TRUE(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum.empty());
  EXPECT_TRUE(Visitor());
}

TEST_F(PhoneBlindTest, AFailedRewardClaimStillClosesWithFalseAndTheBindingStands) {
  struct Case {
    const char* what;
    std::function<void(WebScript&)> script;
  };
  const Case cases[] = {
      {"server error", [](WebScript& web) { web.Reply(kBindReward, 1001, std::nullopt); }},
      {"transport failure",
       [](WebScript& web) { web.Raw(kBindReward, engine::testing::HttpTestResponse::Text(500, "oops")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous round left the account bound, and ShowWnd() would refuse it, so number, flags
    // and token are reset first.
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum.clear();
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag = 0;
    PlayerDataGLOBAL::mToken = kOldToken;
    mAnswers.clear();
    mShownAtAnswer.clear();
    Calls().clear();
    // The request log grows over the rounds, so the claim is checked against the count before this
    // one.
    const std::size_t claims = RawRequests(kBindReward).size();
    mWeb.Reply(kBind, 0, BindReply());
    c.script(mWeb);
    Open();
    Bind();
    ASSERT_TRUE(RunUntil([&] { return !mAnswers.empty(); }));
    EXPECT_EQ(RawRequests(kBindReward).size(), claims + 1);
    ASSERT_EQ(mAnswers[0].size(), 1u);
    EXPECT_FALSE(Flag(mAnswers[0]));
    EXPECT_FALSE(Wnd().isShow());
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(Saw("Rewards.ShowWnd"));
    // A failed claim takes nothing back: token, number and the lost visitor state were set when
    // the binding succeeded.
    EXPECT_EQ(PlayerDataGLOBAL::mToken, "NEWTOKEN");
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szPhoneNum, kPhone);
    EXPECT_FALSE(Visitor());
    Settle();
  }
}

TEST_F(PhoneBlindTest, CloseAnswersTrueThenHides) {
  Open();
  ASSERT_TRUE(ClickAt(CLOSE));
  ASSERT_EQ(mAnswers.size(), 1u);
  // True tells the caller that the window was closed; a finished binding answers false.
  EXPECT_TRUE(Flag(mAnswers[0]));
  EXPECT_TRUE(mShownAtAnswer[0]);
  EXPECT_FALSE(Wnd().isShow());
  // Without a callback the close only sounds.
  mBlind->ShowWnd(nullptr);
  RunFrames(30);
  ASSERT_TRUE(ClickAt(CLOSE));
  EXPECT_TRUE(Saw("sound close1"));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mAnswers.size(), 1u);
}

TEST_F(PhoneBlindTest, ShowingAShownWindowStartsItOver) {
  Open();
  RequestCode();
  Fill(P1, "abc123");
  // Open(false) looks before the new opening ends: the state is back to opening, the typed
  // password is gone and the running countdown is dropped, so the code button is active again.
  Open(false);
  EXPECT_EQ(Wnd().mStatu, PhoneBlindWnd::STATU_OPENING);
  EXPECT_EQ(Field(P1)->GetValue(), "");
  EXPECT_FALSE(Wnd().mCountDownFlag);
  EXPECT_TRUE(ActiveAt(GETCODE));
}

}  // namespace
}  // namespace loginflow
