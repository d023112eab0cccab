// The mysterious-box window on its shipped layout: the intro and the start request, hits by
// the button and by shaking (throttled in real time), the number rolling to the server's
// answers, the end's pause and reward, the music, and the bound on a missing end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AwardPlayWndKit.h"
#include "minigames/MysteriousBoxWnd.h"
#include "widgets/DumpTree.h"

namespace awardplaywnd {
namespace {

constexpr const char* kHit = "MysteriousBoxWnd/AniMove/HitBtn";
constexpr const char* kNum = "MysteriousBoxWnd/AniMove/JinBi/Num";
constexpr const char* kCount = "MysteriousBoxWnd/AniMove/DaoJiShi/DaoJiShiShuZi";

class MysteriousBoxWndTest : public AwardPlayWndTest {
 protected:
  static MysteriousBoxWndController& Box() { return MysteriousBoxWndController::Instance(); }
  static MysteriousBoxWnd& Wnd() { return MysteriousBoxWnd::Instance(); }
  // Shows the box and runs its intro: the hit button is live afterwards.
  void Open(int seconds = 10, std::int64_t base = 100) {
    Box().ShowWnd(seconds, base, nullptr);
    // The intro lasts 2 s, and the extra 0.05 s carries the clock just past its end. By then the
    // music pause and the start request are recorded, so tests that count calls clear the list
    // after opening.
    Run(2.05);
  }
  // Plays the server's answer to a hit by calling the controller's handler directly; num is the
  // total to roll to, not an increase.
  static void Shake(std::int64_t num) {
    CMD_S_MysteriousBoxShake cmd;
    cmd.wChair = 2;
    cmd.lCurNum = num;
    Box().S_MysteriousBoxShake(cmd);
  }
  // Plays the server's end message with the final number and the rewards. Without items the box
  // ends with no reward to show.
  static void End(std::int64_t num, std::vector<tagItemData> items = {}) {
    CMD_S_MysteriousBoxEnd cmd;
    cmd.wChair = 2;
    cmd.wIndex = 3;
    cmd.lCurNum = num;
    cmd.stItem = std::move(items);
    Box().S_MysteriousBoxEnd(cmd);
  }
};

TEST_F(MysteriousBoxWndTest, ShowPausesTheMusicAndTheIntroEndSendsTheStart) {
  Box().ShowWnd(12, 5000, nullptr);
  Step(0.05);
  EXPECT_TRUE(Box().IsShow());
  // Compares the whole list, so it also shows that no request was sent and no other recorded call
  // was made on opening.
  EXPECT_EQ(Take(), (Strings{"PauseBGM"}));
  EXPECT_EQ(Text(kNum), "5000");
  EXPECT_EQ(Text(kCount), "12S");
  EXPECT_TRUE(Shows("MysteriousBoxWnd/Cover"));
  EXPECT_FALSE(widgets::Click(kHit));  // the cover is over the button during the intro
  // Together with the first step this reaches 1.95 s, just short of the intro's end; the next 0.1
  // s crosses it.
  Run(1.9);
  EXPECT_TRUE(Only("Socket.").empty());
  Run(0.1);
  EXPECT_EQ(Only("Socket."), (Strings{"Socket.BoxStart"}));
  EXPECT_FALSE(Shows("MysteriousBoxWnd/Cover"));
  EXPECT_TRUE(Shows("MysteriousBoxWnd/AniMove/JJSk_liaotianpaopao_0"));
  EXPECT_TRUE(Shows("MysteriousBoxWnd/AniMove/kuan_dian"));
  // Still the full 12 seconds, because the count-down begins at the end of the intro and not at
  // the opening.
  EXPECT_EQ(Text(kCount), "12S");
  EXPECT_EQ(Wnd().mRootPanel.Get()->GetSortingOrder(), Wnd().depth() * 100);
}

TEST_F(MysteriousBoxWndTest, PressesCloserThanTwoTenthsOfASecondSendOneShake) {
  struct Case {
    double gap;
    int shakes;
  };
  for (const Case c : {Case{0.1, 1}, Case{0.25, 2}}) {
    SCOPED_TRACE(c.gap);
    // Closes the box of the previous round, so that each gap is tried on a freshly opened one.
    Box().HideWnd();
    Open();
    Calls().clear();
    ASSERT_TRUE(widgets::Click(kHit));
    Run(c.gap, c.gap / 2);
    // The second click is not asserted, as the number of shakes sent is what tells the two gaps
    // apart.
    widgets::Click(kHit);
    EXPECT_EQ(Only("Socket.").size(), static_cast<std::size_t>(c.shakes));
    // The two hints that the intro's end brought up must go away with the first hit.
    EXPECT_FALSE(Shows("MysteriousBoxWnd/AniMove/JJSk_liaotianpaopao_0"));
    EXPECT_FALSE(Shows("MysteriousBoxWnd/AniMove/kuan_dian"));
  }
}

// A hit depends on the change between two frames and not on the value itself: from 0.5 to -0.4 is
// 0.9 and counts, though neither value alone exceeds 0.8.
TEST_F(MysteriousBoxWndTest, AJumpOfTheVerticalAccelerationAboveEightTenthsIsAHit) {
  Open(5);
  Calls().clear();
  mAccY = 0.5f;  // a jump of 0.5: not a shake
  Step(0.05);
  EXPECT_TRUE(Only("Socket.").empty());
  mAccY = -0.4f;  // 0.9
  Step(0.05);
  EXPECT_EQ(Only("Socket."), (Strings{"Socket.BoxShake"}));
  mAccY = 0.5f;  // 0.9 again, but within 0.2 s of the last hit
  Step(0.05);
  EXPECT_EQ(Only("Socket.").size(), 1u);
  // Waits out the 0.2 s throttle, so that the next jump, from 0.5 to -0.5, is judged by its size
  // alone.
  Run(0.3);
  mAccY = -0.5f;
  Step(0.05);
  EXPECT_EQ(Only("Socket.").size(), 2u);
  // After the count-down shaking does nothing.
  Run(5);
  Calls().clear();
  // Each of these jumps is at least 1.5 and they come 0.3 s apart, so neither the threshold nor
  // the throttle can be what keeps them from being sent.
  for (float y : {1.0f, -1.0f, 1.0f}) {
    mAccY = y;
    Step(0.3);
  }
  EXPECT_TRUE(Only("Socket.").empty());
}

// Opening uses up 0.05 s of the count-down. After another 0.5 s there are 6.45 s left, shown as
// 7S, and after 0.6 s more 5.85 s, shown as 6S.
TEST_F(MysteriousBoxWndTest, CountDownShowsTheRoundedUpSecondsAndTicksTheLastFive) {
  Open(7);
  Calls().clear();
  EXPECT_EQ(Text(kCount), "7S");
  Run(0.5);
  EXPECT_EQ(Text(kCount), "7S");
  Run(0.6);
  EXPECT_EQ(Text(kCount), "6S");
  Run(7);
  EXPECT_EQ(Text(kCount), "0S");
  // The cover returns at zero and lies over the hit button again.
  EXPECT_TRUE(Shows("MysteriousBoxWnd/Cover"));
  const std::string tick = "ui mysteriousbox_countdown";
  // Five ticks for the last five seconds, then a different sound at zero. The list was cleared
  // after opening, so this is every interface sound of the count-down.
  EXPECT_EQ(Only("ui "), (Strings{tick, tick, tick, tick, tick, tick + "_end"}));
}

// Each answer restarts a roll of 2 s from the number on screen. From 200 to 500 the half-way value
// is 350; a roll that started at the old target 300 would show 400 there.
TEST_F(MysteriousBoxWndTest, AShakeAnswerRollsOnFromTheNumberShown) {
  Open(10, 100);
  Shake(300);
  Run(1);
  EXPECT_EQ(Text(kNum), "200");  // half-way: 0.5 per second
  Shake(500);
  Run(1);
  EXPECT_EQ(Text(kNum), "350");  // from 200, not from 300
  Run(1);
  EXPECT_EQ(Text(kNum), "500");  // 2 s after the answer: the target
  EXPECT_EQ(Wnd().mJackpotMoveStatu, 0);
}

TEST_F(MysteriousBoxWndTest, AStartAnswerChangesNothingOnScreen) {
  Open();
  // Puts the number in the middle of a roll, so the start answer would also be noticed if it
  // stopped or restarted the roll.
  Shake(180);
  Run(0.5);
  const std::string before = widgets::DumpTree(*Wnd().wndNode());
  CMD_S_MysteriousBoxStart start;
  start.wChair = 2;
  // The number and the seconds differ from those on screen, so any use of them would change the
  // dump. No frame runs between the two dumps, so time cannot change it either.
  start.lCurNum = 999;
  start.iContinueSecond = 40;
  Box().S_MysteriousBoxStart(start);
  EXPECT_EQ(widgets::DumpTree(*Wnd().wndNode()), before);
}

TEST_F(MysteriousBoxWndTest, AnEndNotAboveTheShownNumberIsSetAtOnceAndClosesHalfASecondLater) {
  Open(10, 100);
  Calls().clear();
  End(100, {Item(1, 800)});
  EXPECT_EQ(Text(kNum), "100");
  EXPECT_EQ(Text(kCount), "0S");
  EXPECT_TRUE(Shows("MysteriousBoxWnd/Cover"));
  Run(0.45);
  EXPECT_TRUE(Box().IsShow());
  // The reward must not appear while the box is still up; it follows once the pause of half a
  // second is over.
  EXPECT_TRUE(Only("Turntable").empty());
  Run(0.1);
  EXPECT_FALSE(Box().IsShow());
  EXPECT_EQ(Only("Turntable"), (Strings{"Turntable:40,2,2,800x1,0"}));
  // The music resumes once the window is gone.
  EXPECT_EQ(Only("UnPauseBGM"), (Strings{"UnPauseBGM"}));
}

// The roll starts at the usual pace, a quarter of the way after 0.5 s: 100 + 200 / 4 = 150. That
// pace would need 2 s, but the end allows 1 s, so the number jumps to 300 there and the pause of
// 0.5 s follows.
TEST_F(MysteriousBoxWndTest, AnEndAboveTheShownNumberRollsForOneSecondThenPauses) {
  Open(10, 100);
  End(300, {Item(1, 10)});
  Run(0.5);
  EXPECT_EQ(Text(kNum), "150");
  Run(0.5);
  EXPECT_EQ(Text(kNum), "300");  // jumps to the target at the end time
  Run(0.45);
  EXPECT_TRUE(Box().IsShow());
  Run(0.15);
  EXPECT_FALSE(Box().IsShow());
}

// A reward needs both a type and a count. The first item decides: if it is invalid nothing is
// shown, even when the second is valid, while an invalid second item just reduces the display to
// one reward.
TEST_F(MysteriousBoxWndTest, TheEndShowsOneOrTwoValidRewards) {
  struct Case {
    const char* name;
    std::vector<tagItemData> items;
    Strings shown;
  };
  const Case cases[] = {
      {"one", {Item(1, 500)}, {"Turntable:40,2,2,500x1,0"}},
      {"two", {Item(1, 500), Item(2, 7)}, {"Turntable2:40,2,2,500x1,7x2,0"}},
      {"second invalid", {Item(1, 500), Item(2, 0)}, {"Turntable:40,2,2,500x1,0"}},
      {"first without a type", {Item(0, 5), Item(1, 5)}, {}},
      {"first without a count", {Item(3, 0)}, {}},
      {"no item", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Calls().clear();
    // The number 1 is below the base of 100, so there is no roll and 0.6 s is enough for the box
    // to close.
    End(1, c.items);
    Run(0.6);
    EXPECT_FALSE(Box().IsShow());
    EXPECT_EQ(Only("Turntable"), c.shown);
  }
}

TEST_F(MysteriousBoxWndTest, NothingIsSentWhileTheSocketIsNotPlayingAndTheBoxStillEnds) {
  // Set before opening, because the start request already goes out at the end of the intro.
  mSocket->mPlaying = false;
  Open(5);
  ASSERT_TRUE(widgets::Click(kHit));
  EXPECT_EQ(Only("Socket."), (Strings{"Socket.BoxStart refused", "Socket.BoxShake refused"}));
  Run(1);
  // The count-down runs on the client's clock, so refused requests do not hold it up.
  EXPECT_EQ(Text(kCount), "4S");
  End(100);
  Run(0.6);
  EXPECT_FALSE(Box().IsShow());
}

TEST_F(MysteriousBoxWndTest, ABoxWithoutItsEndClosesAfterTheBoundAndResumesTheMusic) {
  Open(5);
  // Brings the count-down to zero, from where the wait for the missing end is measured. The next
  // two runs check the box shortly before and shortly after the bound.
  Run(5);
  Calls().clear();
  Run(MysteriousBoxWndController::NoEndHideSeconds - 0.2);
  EXPECT_TRUE(Box().IsShow());
  Run(0.4);
  EXPECT_FALSE(Box().IsShow());
  EXPECT_EQ(Only("UnPauseBGM"), (Strings{"UnPauseBGM"}));
  EXPECT_TRUE(Only("Turntable").empty());
}

TEST_F(MysteriousBoxWndTest, FallingGoldIsPooledAndLimitedByTheMinimumInterval) {
  Open(10);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(kHit));
  Run(0.25);
  widgets::Click(kHit);  // a hit, but within MinProduceTime (0.5 s): no second effect
  EXPECT_EQ(Only("Socket.").size(), 2u);
  ASSERT_EQ(Wnd().mGoldDownEffects.size(), 1u);
  // Now 0.55 s after the first effect, past the interval. The first effect is still showing, so
  // the pool has to grow to two.
  Run(0.3);
  widgets::Click(kHit);
  ASSERT_EQ(Wnd().mGoldDownEffects.size(), 2u);
  EXPECT_EQ(Only("ui mysteriousbox_golddown").size(), 2u);
  const int order = Wnd().depth() * 100 + 1;
  for (const auto& effect : Wnd().mGoldDownEffects) {
    EXPECT_TRUE(effect->mGo.Get()->GetActiveSelf());
    // Stops the test before the second particle is dereferenced below.
    ASSERT_NE(effect->mParticle2.Get(), nullptr);
    EXPECT_EQ(effect->mParticle1.Get()->GetSortingOrder(), order);
    EXPECT_EQ(effect->mParticle2.Get()->GetSortingOrder(), order);
  }
  Run(2);  // both shown for 2 s
  for (const auto& effect : Wnd().mGoldDownEffects) EXPECT_FALSE(effect->mGo.Get()->GetActiveSelf());
  widgets::Click(kHit);
  // Both effects were hidden by now, so this hit must take one of them and leave the pool at two.
  EXPECT_EQ(Wnd().mGoldDownEffects.size(), 2u);  // a free one is used again
}

}  // namespace
}  // namespace awardplaywnd
