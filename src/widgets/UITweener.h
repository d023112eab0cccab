#pragma once
// Base of the tweener components: a normalised factor that runs from 0 to 1 (forward) or
// from 1 to 0 (reverse) over a duration after a delay, shaped by an ease, once, looped or
// ping-pong, on scaled or unscaled time. Each frame the eased factor goes to OnUpdate,
// which a concrete tweener maps onto its from/to range. A tweener that plays once disables
// itself when it reaches its end and then calls its on-finished handlers, once per finish.

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace widgets {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };
// The eased value of t in 0..1.
float ApplyEase(Ease ease, float t);

class UITweener : public engine::Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Direction { Reverse = -1, Forward = 1 };

  double GetDuration() const { return mDuration; }
  void SetDuration(double seconds);  // negative or not a number: 0
  double GetDelay() const { return mDelay; }
  void SetDelay(double seconds);
  Style GetStyle() const { return mStyle; }
  void SetStyle(Style style) { mStyle = style; }
  Ease GetMethod() const { return mMethod; }
  void SetMethod(Ease method) { mMethod = method; }
  // True: real (unscaled) time, so the tween runs while the game is slowed or paused.
  bool GetIgnoreTimeScale() const { return mIgnoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { mIgnoreTimeScale = ignore; }

  // Enables the tweener and runs it towards its end (forward) or its start (reverse) from
  // where it stands. The delay runs again only after ResetToBeginning.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Puts the factor at the beginning of the current direction (0 forward, 1 reverse),
  // applies that value at once and arms the delay again. Does not enable the tweener.
  void ResetToBeginning();
  Direction GetDirection() const { return mDirection; }

  // The raw factor (0..1), before the ease.
  double GetTweenFactor() const { return mFactor; }
  // Moves the factor and applies its value at once.
  void SetTweenFactor(double factor);
  // Applies the value for a factor: the eased factor goes to OnUpdate.
  void Sample(double factor, bool isFinished);

  // The range ends: each tweener sets its from or to to the target's current value.
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // Handlers run after a tween that plays once has reached its end (and disabled itself).
  engine::EventList<>& OnFinished() { return mOnFinished; }
  int AddOnFinished(std::function<void()> handler) { return mOnFinished.Add(std::move(handler)); }
  bool RemoveOnFinished(int id) { return mOnFinished.Remove(id); }

  // The eased factor, and whether the tween has just reached its end.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  void Update() override;
  // Advances by dt seconds of the tweener's clock (what Update does with the frame time).
  void Advance(double dt);

 private:
  void Finish();

  double mDuration = 1;
  double mDelay = 0;
  Style mStyle = Style::Once;
  Ease mMethod = Ease::Linear;
  bool mIgnoreTimeScale = true;
  Direction mDirection = Direction::Forward;
  double mFactor = 0;
  bool mStarted = false;
  double mDelayLeft = 0;
  engine::EventList<> mOnFinished;
};

}  // namespace widgets
