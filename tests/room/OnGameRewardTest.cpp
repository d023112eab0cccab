// The room's online-time reward on a fake server clock.

#include "AwardPlayKit.h"

namespace basetest {
namespace {

using namespace awardplay;

// --- the online-time reward ---

class OnGameRewardTest : public SpecialPlayTest {
 protected:
  using Manager = ZR_FrameForm::OnGameRewardManager;
  void SetUp() override {
    SpecialPlayTest::SetUp();
    mManager = &Manager::Install<Manager>();
    mGround = Ground(3, 3);
    mGround.OnGameRewardItemType = 5;
    mGround.OnGameRewardInterval = 60;
    SetServer(Stamp(2026, 3, 10, 15, 0, 0));
  }
  static std::int64_t Stamp(int y, int mo, int d, int h, int mi, int s) {
    return GLOBAL::ToTimeSpan(*engine::DateTime::FromParts(y, mo, d, h, mi, s));
  }
  void SetServer(std::int64_t stamp) { mMain->SetServerTimeStamp(stamp); }
  // Steps the engine and then the manager until the summed time reaches the given seconds.
  // Frames(kDt) therefore runs exactly one frame, which the midnight tests use to get a single
  // check of the clock.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += kDt) {
      Step();
      mManager->Update();
    }
  }
  // The server's reply to a claim: 40 of item 5, with count as the new total, which replaces the
  // manager's own count rather than adding to it.
  static CMD_S_OnGameRewardGet Answer(int count, std::int64_t last) {
    CMD_S_OnGameRewardGet cmd;
    cmd.tItem.iItemType = 5;
    cmd.tItem.iCount = 40;
    cmd.iCount = count;
    cmd.lLastGettedTimeStamp = last;
    return cmd;
  }
  Manager* mManager = nullptr;
  ZR_GroundCfg mGround;
};

TEST_F(OnGameRewardTest, AGroundWithoutARewardShowsNothing) {
  mGround.OnGameRewardItemType = 0;
  mManager->SetGettedCount(0, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  // 70 seconds is longer than the 60 second interval, so a countdown started by mistake would have
  // sent a claim by now.
  Frames(70);
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_EQ(TraceOf("Socket.RewardGet"), Strings{});
}

TEST_F(OnGameRewardTest, CountDownClaimAnswerAndTheLabelPhases) {
  widgets::UISprite& cover = engine::GameObject::Create("Cover").AddComponent<widgets::UISprite>();
  widgets::UILabel& label = engine::GameObject::Create("AddLabel").AddComponent<widgets::UILabel>();
  mManager->mCover = &cover;
  mManager->mAddLabel = &label;
  mManager->SetGettedCount(1, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 1);
  EXPECT_FALSE(label.GetGameObject().GetActiveSelf());
  Frames(30);
  EXPECT_NEAR(cover.GetFillAmount(), 30.1 / 60, 0.001);  // the rest over the interval
  // 59.5 seconds in total leave 0.6 of the 60.1 second wait; the next second brings the total to
  // 60.5 and ends it.
  Frames(29.5);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  Frames(1);  // interval + 0.1 s
  EXPECT_EQ(mManager->mState, Manager::STATE_WAITING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 0);
  EXPECT_EQ(TraceOf("Socket.RewardGet"), Strings{"Socket.RewardGet"});

  mManager->OnGetRewardResult(Answer(2, Stamp(2026, 3, 10, 15, 1, 0)));
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_FLOAT_EQ(cover.GetFillAmount(), 1);
  EXPECT_EQ(mManager->mGettedCount, 2);
  EXPECT_EQ(mManager->mAddLabelMove, 1);
  EXPECT_EQ(label.GetText(), "+40");
  EXPECT_TRUE(label.GetGameObject().GetActiveSelf());
  // The label passes from phase 1 to phase 2 and is back at 0 and hidden one second after the
  // answer.
  Frames(0.25);
  EXPECT_EQ(mManager->mAddLabelMove, 2);
  Frames(0.75);
  EXPECT_EQ(mManager->mAddLabelMove, 0);
  EXPECT_FALSE(label.GetGameObject().GetActiveSelf());

  // An answer while counting is ignored, label included.
  mManager->OnGetRewardResult(Answer(3, Stamp(2026, 3, 10, 15, 2, 0)));
  EXPECT_EQ(mManager->mGettedCount, 2);
  EXPECT_EQ(mManager->mAddLabelMove, 0);
}

TEST_F(OnGameRewardTest, TheDaysLastClaimResetsAtMidnight) {
  mManager->SetGettedCount(2, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  Frames(61);
  // A count of 3 uses up the day's claims, so the manager goes idle and notes the coming midnight,
  // here without the 30 seconds that Init adds.
  mManager->OnGetRewardResult(Answer(3, Stamp(2026, 3, 10, 15, 1, 0)));
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_TRUE(mManager->mResetGettedCountFlag);
  EXPECT_EQ(mManager->mResetGettedCountTimeStamp, Stamp(2026, 3, 11, 0, 0, 0));
  SetServer(Stamp(2026, 3, 11, 0, 0, 0));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
  EXPECT_EQ(mManager->mGettedCount, 0);
}

TEST_F(OnGameRewardTest, EnteringAtTheLimitWaitsForHalfAMinutePastMidnight) {
  mManager->SetGettedCount(3, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);  // as the room's Enter runs it after the snapshot
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  EXPECT_TRUE(mManager->mResetGettedCountFlag);
  EXPECT_EQ(mManager->mResetGettedCountTimeStamp, Stamp(2026, 3, 11, 0, 0, 30));
  // One second before the noted time the manager must stay idle; at the exact second it counts
  // again, so the comparison includes equality.
  SetServer(Stamp(2026, 3, 11, 0, 0, 29));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_IDLE);
  SetServer(Stamp(2026, 3, 11, 0, 0, 30));
  Frames(kDt);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

TEST_F(OnGameRewardTest, ACountOfAnEarlierDayCountsAsNone) {
  // The server clock stands at 10 March, so a stamp of 9 March drops the 3 at once, before Init
  // could take it for a used-up limit.
  mManager->SetGettedCount(3, Stamp(2026, 3, 9, 23, 0, 0));
  EXPECT_EQ(mManager->mGettedCount, 0);
  mManager->Init(mGround);
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

TEST_F(OnGameRewardTest, ARefusedClaimWaitsUntilTheNextEntry) {
  mSocket->mAnswer = false;
  mManager->SetGettedCount(0, Stamp(2026, 3, 10, 9, 0, 0));
  mManager->Init(mGround);
  // The wait ends after about 60 seconds; the rest of the 120 show that the claim isn't sent a
  // second time.
  Frames(120);
  EXPECT_EQ(mManager->mState, Manager::STATE_WAITING);
  EXPECT_EQ(TraceOf("Socket.RewardGet").size(), 1u);
  mSocket->mAnswer = true;
  mManager->Init(mGround);  // entering again after a re-logon
  EXPECT_EQ(mManager->mState, Manager::STATE_COUNTING);
}

}  // namespace
}  // namespace basetest
