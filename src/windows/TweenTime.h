#pragma once
// Tweeners that count a number on the text label of their object: TweenTime as minutes and
// seconds ("MM:SS", from one hour on "H:MM:SS"), TweenTimeInt as whole seconds rounded up. Layouts carry them
// as the kinds "TweenTime" and "TweenTimeInt" with the tweener properties plus from and to.

#include <string>

#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UITweener.h"

class TweenTime : public engine::Cloneable<TweenTime, widgets::UITweener> {
 public:
  TweenTime() = default;
  // A copy looks its label up again on its own object.
  TweenTime(const TweenTime& other);

  float from = 1;
  float to = 1;
  bool mCached = false;
  engine::Ref<widgets::UILabel> mLable;

  // Writing puts the formatted number into the label (when there is one); reading gives 0.
  float value() const { return 0; }
  void SetValue(float v);

  void OnUpdate(float factor, bool isFinished) override;
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  // "00:00" for 0 or less; else the whole seconds as minutes and seconds, two digits each,
  // led from one hour on by the hours ("1:02:05").
  virtual std::string getTimeFormat(float time) const;

  // Adds both kinds to the layout loader. Calling it again does nothing.
  static void RegisterKinds();

 private:
  void Cache();
};

class TweenTimeInt : public engine::Cloneable<TweenTimeInt, TweenTime> {
 public:
  // The time rounded up to a whole number.
  std::string getTimeFormat(float time) const override;
};
