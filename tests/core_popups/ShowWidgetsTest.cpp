/*
 * Checks the countdown tweeners and the window show animation without opening a popup. The
 * tweeners are tested first as plain formatters, then loaded from a JSON layout and driven by
 * factor, with the result read from the label beside them. The animation is stepped by hand
 * through its closing run, so its scale, status and callback can be compared at chosen times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupTest.h"
#include "windows/TweenTime.h"
#include "windows/UIShowAnimation.h"
#include "engine/GameObject.h"
#include "widgets/LayoutLoader.h"
#include "widgets/UILabel.h"

namespace popuptest {
namespace {

using ShowWidgetsTest = PopupTest;

TEST_F(ShowWidgetsTest, TimeTextsAsMinutesAndSecondsHoursFirstOrWholeSecondsRoundedUp) {
  const TweenTime mmss;
  const TweenTimeInt whole;
  // Fractions of a second are dropped and negative times clamp to zero. The hour field appears
  // only from 3600 on and is not padded: 3725 is 1 * 3600 + 2 * 60 + 5, giving "1:02:05".
  const std::vector<std::pair<float, std::string>> minutes = {
      {0, "00:00"},    {-5, "00:00"},     {0.9f, "00:00"},   {59.9f, "00:59"},         {60, "01:00"},
      {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {36000 + 61, "10:01:01"}, {360000, "100:00:00"},
  };
  for (const auto& [time, text] : minutes) EXPECT_EQ(mmss.getTimeFormat(time), text) << time;
  // Rounding is towards the larger number and there is no clamp: 2.1 gives 3, while -2.5 gives -2.
  // For -0.5 the result must read "0", without a minus sign.
  const std::vector<std::pair<float, std::string>> seconds = {
      {0.2f, "1"}, {2.1f, "3"}, {3, "3"}, {0, "0"}, {-0.5f, "0"}, {-2.5f, "-2"},
  };
  for (const auto& [time, text] : seconds) EXPECT_EQ(whole.getTimeFormat(time), text) << time;
}

// Layouts carry the timer tweeners; the tween writes the label of its own object, and the
// current value reads as 0, so the range ends set to the current value become 0.
TEST_F(ShowWidgetsTest, TimerTweenersLoadFromLayoutsAndWriteTheirLabel) {
  std::string error;
  auto tmpl = widgets::LoadTemplate(R"({"name": "Countdown", "components": [
      {"kind": "UILabel", "text": "?"},
      {"kind": "TweenTime", "from": 90, "to": 0, "duration": 90, "enabled": false}],
    "children": [{"name": "Secs", "components": [
      {"kind": "UILabel", "text": "?"},
      {"kind": "TweenTimeInt", "from": 10, "to": 0, "duration": 10, "enabled": false}]}]})",
                                    "Countdown", error);
  ASSERT_TRUE(tmpl) << error;
  engine::GameObject& go = engine::Instantiate(*tmpl);
  auto* mmss = go.GetComponent<TweenTime>();
  auto* secs = go.FindChild("Secs")->GetComponent<TweenTimeInt>();
  ASSERT_TRUE(mmss && secs);
  EXPECT_FLOAT_EQ(mmss->from, 90);

  // Halfway from 90 to 0 is 45 seconds. The factor is set directly because both tweeners are
  // loaded disabled.
  mmss->SetTweenFactor(0.5);
  EXPECT_EQ(go.GetComponent<widgets::UILabel>()->GetText(), "00:45");
  secs->SetTweenFactor(0.75);
  EXPECT_EQ(go.FindChild("Secs")->GetComponent<widgets::UILabel>()->GetText(), "3");  // 2.5 up

  EXPECT_EQ(mmss->value(), 0);
  mmss->SetStartToCurrentValue();
  mmss->SetEndToCurrentValue();
  EXPECT_EQ(mmss->from, 0);
  EXPECT_EQ(mmss->to, 0);

  // Without a label the value goes nowhere.
  TweenTime bare;
  // This tweener belongs to no object, so the call has to cope with finding no label; getting past
  // it is the whole check.
  bare.SetValue(12);

  // One layout gives a number as a string, the other has an unknown key. Both must be refused with
  // a reason, not loaded with defaults.
  for (const char* bad :
       {R"({"kind": "TweenTime", "from": "1"})", R"({"kind": "TweenTimeInt", "colour": 1})"}) {
    std::string why;
    EXPECT_FALSE(
        widgets::LoadTemplate(std::string(R"({"name": "Bad", "components": [)") + bad + "]}", "Bad", why))
        << bad;
    EXPECT_FALSE(why.empty());
  }
}

// The close run: from FinishSize back down to InitSize, then OnFinish(false) and the panel's
// alpha restored on the frame after.
TEST_F(ShowWidgetsTest, TheShowAnimationClosesBackToItsInitialSize) {
  engine::GameObject& go = engine::GameObject::Create("Wnd");
  auto& panel = go.AddComponent<widgets::UIPanel>();
  auto& anim = go.AddComponent<UIShowAnimation>();
  anim.Awake();
  std::vector<bool> finished;
  anim.OnFinish = [&](bool open) { finished.push_back(open); };
  // A value other than 1, so that the restored alpha at the end can be told from one that was
  // never touched.
  panel.SetAlpha(0.2f);

  anim.ChangeStatus(UIShowAnimation::EStatus::Close);
  EXPECT_EQ(go.GetLocalScale(), anim.FinishSize);
  anim.Step(0.15);
  // After 0.15 s the run is half done, so the scale has dropped by half the distance between
  // LargeSize and InitSize, counted from FinishSize.
  const engine::Vector3 half = anim.FinishSize - (anim.LargeSize - anim.InitSize) * 0.5f;
  EXPECT_NEAR(go.GetLocalScale().x, half.x, 1e-5);
  EXPECT_NEAR(go.GetLocalScale().y, half.y, 1e-5);
  // This brings the total to 0.35 s, past the end of the run: the scale must land exactly on
  // InitSize and not overshoot.
  anim.Step(0.2);
  EXPECT_EQ(go.GetLocalScale(), anim.InitSize);
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_EQ(anim.GetStatus(), UIShowAnimation::EStatus::Refresh);
  anim.Step(0.01);
  EXPECT_FLOAT_EQ(panel.GetAlpha(), 1);
  EXPECT_EQ(anim.GetStatus(), UIShowAnimation::EStatus::None);

  anim.ChangeStatus(UIShowAnimation::EStatus::Refresh);  // not a run: nothing changes
  EXPECT_EQ(anim.GetStatus(), UIShowAnimation::EStatus::None);
}

}  // namespace
}  // namespace popuptest
