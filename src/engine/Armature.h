#pragma once
// Skeletal animation state of an armature object: named animations with their lengths,
// played once, a number of times or looped, with a time scale, a sorting order and a
// colour. Nothing is drawn.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Math.h"

namespace engine {

class Armature : public Cloneable<Armature> {
 public:
  struct Animation {
    std::string name;
    double length = 0;  // seconds of one pass at time scale 1
  };

  // Adds an animation, or replaces the length of the one of that name.
  void AddAnimation(std::string name, double length);
  bool HasAnimation(const std::string& name) const;
  // 0 for an unknown animation.
  double GetAnimationLength(const std::string& name) const;
  const std::vector<Animation>& GetAnimations() const { return mAnimations; }

  // Played when the armature wakes (playTimes as for Play).
  void SetDefaultAnimation(std::string name, int playTimes = 0);
  const std::string& GetDefaultAnimation() const { return mDefaultAnimation; }
  int GetDefaultPlayTimes() const { return mDefaultPlayTimes; }

  // Starts an animation from its beginning: playTimes 0 loops for ever, n > 0 plays it n
  // times and then completes. An unknown name changes nothing and gives false.
  bool Play(const std::string& name, int playTimes = 0);
  // Holds the current pose; not playing and not completed.
  void Stop();
  bool IsPlaying() const { return mPlaying; }
  bool IsCompleted() const { return mCompleted; }
  const std::string& GetCurrentAnimation() const { return mCurrent; }
  // Seconds into the current pass, and the passes completed so far.
  double GetCurrentTime() const { return mTime; }
  int GetCompletedLoops() const { return mLoops; }
  int GetPlayTimes() const { return mPlayTimes; }

  double GetTimeScale() const { return mTimeScale; }
  void SetTimeScale(double scale) { mTimeScale = scale; }
  int GetSortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }
  Color GetColor() const { return mColor; }
  void SetColor(Color c) { mColor = c; }

  // Called with the animation's name when its last pass ends (never for a loop).
  EventList<const std::string&>& OnCompleted() { return mOnCompleted; }

  void Awake() override;
  void Update() override;

 private:
  const Animation* Find(const std::string& name) const;

  std::vector<Animation> mAnimations;
  std::string mDefaultAnimation;
  int mDefaultPlayTimes = 0;
  std::string mCurrent;
  double mTime = 0;
  int mLoops = 0;
  int mPlayTimes = 0;
  bool mPlaying = false;
  bool mCompleted = false;
  double mTimeScale = 1;
  int mSortingOrder = 0;
  Color mColor;
  EventList<const std::string&> mOnCompleted;
};

}  // namespace engine
