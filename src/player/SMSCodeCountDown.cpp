/*
 * Counts whole seconds from a stored start time and writes the label just when that number
 * changes. StartCountDown swaps the button for the label, and CountDownUpdate ends the run through
 * StopCountDown, which swaps them back.
 */
#include "player/SMSCodeCountDown.h"

#include <cmath>

#include "engine/StringFormat.h"
#include "engine/Time.h"

namespace {

constexpr const char* COUNTDOWN_FORMAT = "{0}S";

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void SMSCodeCountDown::StartCountDown(int totalTime) {
  if (engine::GameObject* button = mGetSMSCodeBtn.Get()) button->SetActive(false);
  if (widgets::UILabel* label = mCountDownLabel.Get()) {
    label->GetGameObject().SetActive(true);
    label->SetText(engine::StringFormat::Format(COUNTDOWN_FORMAT, {totalTime}));
  }
  mCountDownTotalTime = totalTime;
  mCountDownStartTime = Now();
  mCountDownLastTime = 0;
  mCountDownFlag = true;
}

void SMSCodeCountDown::StopCountDown() {
  mCountDownFlag = false;
  if (engine::GameObject* button = mGetSMSCodeBtn.Get()) button->SetActive(true);
  if (widgets::UILabel* label = mCountDownLabel.Get()) label->GetGameObject().SetActive(false);
}

void SMSCodeCountDown::CountDownUpdate() {
  if (!mCountDownFlag) return;
  // Truncation gives full seconds: with a total of 60, 1.7 s after the start counts as 1 and the
  // label reads "59S". At 60 the button returns, so "0S" isn't written.
  const int elapsed = static_cast<int>(std::trunc(Now() - mCountDownStartTime));
  if (elapsed == mCountDownLastTime) return;
  mCountDownLastTime = elapsed;
  if (elapsed < mCountDownTotalTime) {
    if (widgets::UILabel* label = mCountDownLabel.Get())
      label->SetText(engine::StringFormat::Format(COUNTDOWN_FORMAT, {mCountDownTotalTime - elapsed}));
  } else {
    StopCountDown();
  }
}
