/*
 * Turns elapsed time into a factor in 0..1 and hands its eased value to OnUpdate. Update feeds
 * Advance, which first uses up the delay, then moves the factor by the elapsed share of the
 * duration and ends, wraps or reflects it by style. Finish samples the end value, disables the
 * tweener and then runs the handlers, so a handler may start it again.
 */
#include "widgets/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace widgets {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Sums of frame times drift just short of a whole duration; this close counts as the end.
constexpr double kEndSlack = 1e-9;

// NaN and infinities become 0 as well as negatives, so a bad time can't spoil the running factor.
double NonNegative(double v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

float ApplyEase(Ease ease, float t) {
  t = engine::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return float(1.0 - std::cos(0.5 * kPi * t));
    case Ease::EaseOut:
      return float(std::sin(0.5 * kPi * t));
    case Ease::EaseInOut:
      return float(0.5 - 0.5 * std::cos(kPi * t));
  }
  return t;
}

void UITweener::SetDuration(double seconds) { mDuration = NonNegative(seconds); }
void UITweener::SetDelay(double seconds) { mDelay = NonNegative(seconds); }

void UITweener::Play(bool forward) {
  mDirection = forward ? Direction::Forward : Direction::Reverse;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = mDirection == Direction::Reverse ? 1 : 0;
  Sample(mFactor, false);
}

void UITweener::SetTweenFactor(double factor) {
  mFactor = std::isfinite(factor) ? std::clamp(factor, 0.0, 1.0) : 0;
  Sample(mFactor, false);
}

void UITweener::Sample(double factor, bool isFinished) {
  OnUpdate(ApplyEase(mMethod, float(std::clamp(factor, 0.0, 1.0))), isFinished);
}

void UITweener::Update() {
  Advance(mIgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void UITweener::Advance(double dt) {
  dt = NonNegative(dt);
  // The delay is copied at the first advance; a later SetDelay counts after the next
  // ResetToBeginning.
  if (!mStarted) {
    mStarted = true;
    mDelayLeft = mDelay;
  }
  if (mDelayLeft > 0) {
    if (dt <= mDelayLeft) {
      mDelayLeft -= dt;
      return;
    }
    // Time beyond the delay goes to the tween: with 0.1 left and dt 0.25, it advances by 0.15.
    dt -= mDelayLeft;
    mDelayLeft = 0;
  }
  const bool forward = mDirection == Direction::Forward;
  if (mDuration <= 0) {
    if (mStyle == Style::Once) {
      mFactor = forward ? 1 : 0;
      Finish();
    } else {
      Sample(mFactor, false);  // a looping tween of no length stays where it is
    }
    return;
  }
  const double step = dt / mDuration;
  switch (mStyle) {
    case Style::Once:
      mFactor += forward ? step : -step;
      if (forward ? mFactor >= 1 - kEndSlack : mFactor <= kEndSlack) {
        mFactor = forward ? 1 : 0;
        Finish();
        return;
      }
      break;
    case Style::Loop:
      mFactor += forward ? step : -step;
      // Wraps both ways: 1.2 becomes 0.2 and -0.25 becomes 0.75.
      mFactor -= std::floor(mFactor);
      break;
    case Style::PingPong: {
      // Phase on a triangle wave of period 2: 0..1 rising, 1..2 falling.
      double phase = forward ? mFactor : 2 - mFactor;
      // From 0.9 forward, a step of 0.3 gives phase 1.2: factor 0.8, now in reverse.
      phase = std::fmod(phase + step, 2.0);
      if (phase <= 1) {
        mFactor = phase;
        mDirection = Direction::Forward;
      } else {
        mFactor = 2 - phase;
        mDirection = Direction::Reverse;
      }
      break;
    }
  }
  Sample(mFactor, false);
}

void UITweener::Finish() {
  // OnUpdate or disabling may destroy this tweener, so the reference is tested after each before
  // members are used again.
  engine::Ref<engine::Component> alive(this);
  Sample(mFactor, true);
  if (!alive) return;
  SetEnabled(false);
  if (!alive) return;
  mOnFinished.Invoke();
}

}  // namespace widgets
