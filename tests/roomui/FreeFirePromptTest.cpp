// The free auto-fire prompts: the start prompt's five checks in order, its showing stored at
// once per server day (a day change and a malformed stamp let it show again), its OK switching
// auto fire on through the function bar; the end prompt's OK opening the month card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/FreeFireEndTipsWnd.h"
#include "roomui/FreeFireStartTipsWnd.h"
#include "roomui/FunctionWndKit.h"
#include "vip/MonthCardWndController.h"
#include "widgets/UIPointer.h"

namespace functionwndtest {
namespace {

using Strings = std::vector<std::string>;

class PromptSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

// Notes whether a callback was handed over; the end prompt is expected to open the card without
// one.
class RecMonthCard : public MonthCardWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back(std::string("month card") + (callback ? " with callback" : ""));
  }
};

// All times here are in milliseconds.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kZone = 8 * 3'600'000;  // the server's zone: 8 hours ahead
constexpr std::uint32_t kGameID = 4321;
// The player's game ID is part of the key, so the number at the end has to stay equal to kGameID.
constexpr const char* kKey = "FREEFIRE_TIPS_KEY_4321";

class FreeFirePromptTest : public FunctionWndTest {
 protected:
  void SetUp() override {
    FunctionWndTest::SetUp();
    // What the function window needs to show.
    ZR_ChargeGiftConfig gift;
    gift.GiftID = 1;
    Put<ZR_ChargeGiftConfigManager>(std::vector<ZR_ChargeGiftConfig>{gift});
    std::vector<ZR_CannonLevelConfig> levels(2);
    // Levels are numbered from 1, not from 0.
    for (int i = 0; i < 2; ++i) levels[i].CannonLv = i + 1;
    Put<ZR_CannonLevelConfigManager>(levels);

    SoundManager::Install<PromptSound>();
    MonthCardWndController::Install<RecMonthCard>();
    GLOBAL::s_lTimeZone = kZone;
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = kGameID;
    Ground(1);
    // Last, so that anything recorded during the setup does not show up in a test's first check.
    Calls().clear();
  }
  void TearDown() override {
    // The zone is static and would otherwise carry over to later tests.
    GLOBAL::s_lTimeZone = 0;
    FunctionWndTest::TearDown();
  }
  // Server time: ms after the start of a server day.
  void At(std::int64_t msIntoDay) { mMain->SetServerTimeStamp(DayStart() + msIntoDay); }
  // Finds the start of a day in the server's zone: shift into the zone, round down to a whole day,
  // shift back. A clock at 20:00 UTC is 04:00 of the next server day, which began at 16:00 UTC.
  // The two days added put the result after kNow, whatever its time of day.
  static std::int64_t DayStart() { return (kNow + kZone) / kDay * kDay - kZone + 2 * kDay; }
  // Returns what the controller answered; the frame lets a window that was opened come up before
  // the test looks at it.
  bool Show() {
    const bool shown = FreeFireStartTipsWndController::Instance().ShowWnd(nullptr);
    Frames(1);
    return shown;
  }
  // Hides both prompts, whichever is up, so a test can use it between any two steps.
  void HideAll() {
    FreeFireStartTipsWndController::Instance().HideWnd();
    FreeFireEndTipsWndController::Instance().HideWnd();
    Frames(30);
  }
  static FreeFireStartTipsWnd& Start() { return FreeFireStartTipsWnd::Instance(); }
  static FreeFireEndTipsWnd& End() { return FreeFireEndTipsWnd::Instance(); }
};

TEST_F(FreeFirePromptTest, ShowsOnceADayAndStoresTheShowingAtOnce) {
  At(10 * 3'600'000);
  ASSERT_TRUE(Show());
  EXPECT_TRUE(Start().isShow());
  EXPECT_EQ(TakeCalls(), (Strings{"sound open2"}));
  // The stamp is the server time in milliseconds, written as text. It is already there while the
  // prompt is still open, so the showing counts however the prompt is closed.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey, ""), std::to_string(DayStart() + 10 * 3'600'000));
  EXPECT_EQ(Start().mResetDepth1->GetSortingOrder(), Start().depth() * 100);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("FreeFireStartTipsWnd UIPanel layer=3"), std::string::npos) << dump;
  EXPECT_NE(dump.find("AniMove/BtnOk UIButton"), std::string::npos) << dump;
  HideAll();
  // Later the same server day: not again.
  At(kDay - 1);
  // The clock is at the last millisecond of the same server day.
  EXPECT_FALSE(Show());
  EXPECT_FALSE(Start().isShow());
  EXPECT_TRUE(TakeCalls().empty());
}

// Each case first clears everything that could block the prompt and then sets exactly one
// obstacle, so a refusal can only come from that check.
TEST_F(FreeFirePromptTest, EachOfTheFiveChecksKeepsThePromptAway) {
  enum Check { NoGround, BoughtAutoFire, FreeSecondUsed, AutoFiring, ShownToday };
  struct Case {
    const char* what;
    Check check;
  };
  const Case cases[] = {{"no ground", NoGround},
                        {"bought auto fire runs", BoughtAutoFire},
                        {"one free second used today", FreeSecondUsed},
                        {"auto fire running", AutoFiring},
                        {"shown earlier today", ShownToday}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteAll();
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime = 0;
    Ground(1);
    At(12 * 3'600'000);
    switch (c.check) {
      case NoGround:
        RoomPlayPhase::Instance().mGroundID = 0;
        break;
      case BoughtAutoFire:
        // The bought time ends at the next midnight, twelve hours after the noon set above, so it
        // is still running.
        PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime = DayStart() + kDay;
        break;
      case FreeSecondUsed:
        // The full daily allowance is 600 seconds; a single second less is enough to keep the
        // prompt away.
        GLOBAL::SaveLessFreeTime(599);
        break;
      case AutoFiring:
        Enter(1);
        Ctl().RefreshAutoInfo(true);
        // Makes sure that auto fire really runs, or the refusal below would prove nothing.
        ASSERT_TRUE(Wnd().IsAutoFiring());
        break;
      case ShownToday:
        // A stamp from the first millisecond of the day still counts as today.
        engine::PlayerPrefs::SetString(kKey, std::to_string(DayStart() + 1));
        break;
    }
    const std::string before = engine::PlayerPrefs::GetString(kKey, "");
    Calls().clear();
    EXPECT_FALSE(Show());
    EXPECT_FALSE(Start().isShow());
    // A refused showing must not touch the stamp. Otherwise, a prompt that was kept away would use
    // up the day without having been seen.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey, ""), before);
    // The auto fire case opened the function window, so it is closed before the next case.
    Ctl().HideWnd();
    Frames(30);
  }
  // Bought auto fire that has ended blocks nothing.
  engine::PlayerPrefs::DeleteAll();
  Ground(1);
  // The end time is the noon that the clock was set to, so the bought time is over by now even
  // though the field is not zero.
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.lAutoFireEndTime = DayStart() + 12 * 3'600'000;
  EXPECT_TRUE(Show());
}

// The rule goes by the server's calendar day, not by 24 hours since the last showing: one minute
// is enough across midnight, while almost a whole day within one date is not.
TEST_F(FreeFirePromptTest, AShowingAt2359NoLongerBlocksAMinuteLaterOnTheNextServerDay) {
  At(kDay - 60'000);  // 23:59 server time
  ASSERT_TRUE(Show());
  HideAll();
  At(kDay - 1);
  EXPECT_FALSE(Show());
  At(kDay);  // 00:00 of the next server day
  EXPECT_TRUE(Show());
  // The new showing replaces the old stamp, so the next day is blocked in its turn.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey, ""), std::to_string(DayStart() + kDay));
}

TEST_F(FreeFirePromptTest, AMalformedStampCountsAsNoShowing) {
  // Empty, no digits, trailing letters, too large for 64 bits, a leading space and a fraction.
  // None of them may block the prompt or stop it from storing a proper stamp.
  for (const char* value : {"", "abc", "12x", "99999999999999999999", " 5", "1.5"}) {
    SCOPED_TRACE(value);
    At(3'600'000);
    // Also overwrites the good stamp left by the previous round, which has the same date and would
    // block this one.
    engine::PlayerPrefs::SetString(kKey, value);
    EXPECT_TRUE(Show());
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey, ""), std::to_string(DayStart() + 3'600'000));
    HideAll();
  }
}

TEST_F(FreeFirePromptTest, OkSwitchesAutoFireOnOrOpensTheEndPromptWhenTheFreeTimeIsGone) {
  At(3'600'000);
  ASSERT_TRUE(Show());
  TakeCalls();
  ASSERT_TRUE(widgets::Click("FreeFireStartTipsWnd/AniMove/BtnOk"));
  // The action is recorded before the close sound, so OK does its work first and then closes the
  // prompt.
  EXPECT_EQ(TakeCalls(), (Strings{"auto fire on", "sound close1"}));
  EXPECT_FALSE(Start().isShow());

  // The free time ran out while the prompt was up.
  engine::PlayerPrefs::DeleteAll();
  HideAll();
  ASSERT_TRUE(Show());
  // The free time is changed after the prompt has opened, so the result shows that OK looks at it
  // when pressed and does not rely on the check made at the show.
  GLOBAL::SaveLessFreeTime(0);
  TakeCalls();
  ASSERT_TRUE(widgets::Click("FreeFireStartTipsWnd/AniMove/BtnOk"));
  EXPECT_EQ(TakeCalls(), (Strings{"auto fire free end tips", "sound close1"}));
  EXPECT_FALSE(Start().isShow());

  // The close button only closes.
  engine::PlayerPrefs::DeleteAll();
  HideAll();
  // Showing again works only because the preferences were cleared: today's stamp and the free time
  // of 0 saved above would each keep the prompt away.
  ASSERT_TRUE(Show());
  TakeCalls();
  ASSERT_TRUE(widgets::Click("FreeFireStartTipsWnd/AniMove/CloseBtn"));
  EXPECT_EQ(TakeCalls(), (Strings{"sound close1"}));
  EXPECT_FALSE(Start().isShow());
}

TEST_F(FreeFirePromptTest, TheEndPromptOpensTheMonthCardOrCloses) {
  // The function bar's link opens it.
  GroundBaseFunctionWndLinks& links = GroundBaseFunctionWndLinks::Instance();
  // The qualified name calls this class's own version even if the installed instance overrides it,
  // so the real prompt opens instead of a call being recorded.
  links.GroundBaseFunctionWndLinks::ShowAutoFireFreeEndTipsWnd();
  Frames(1);
  ASSERT_TRUE(End().isShow());
  EXPECT_EQ(TakeCalls(), (Strings{"sound open2"}));
  EXPECT_EQ(End().mResetDepth1->GetSortingOrder(), End().depth() * 100);
  EXPECT_NE(Dump().find("FreeFireEndTipsWnd UIPanel layer=3"), std::string::npos) << Dump();
  ASSERT_TRUE(widgets::Click("FreeFireEndTipsWnd/AniMove/BtnOk"));
  // No close sound here: the month card takes over, while Cancel below closes with the sound and
  // opens nothing.
  EXPECT_EQ(TakeCalls(), (Strings{"month card"}));
  EXPECT_FALSE(End().isShow());
  Frames(30);

  FreeFireEndTipsWndController::Instance().ShowWnd(nullptr);
  Frames(1);
  TakeCalls();
  ASSERT_TRUE(widgets::Click("FreeFireEndTipsWnd/AniMove/Cancel"));
  EXPECT_EQ(TakeCalls(), (Strings{"sound close1"}));
  EXPECT_FALSE(End().isShow());
}

}  // namespace
}  // namespace functionwndtest
