#pragma once
// The first loading screen, shown from the splash to the end of the first login phase.

#include <string>

class InitLoadingWnd {
 public:
  void Show() { mShown = true; }
  void Hide() { mShown = false; }
  bool IsShow() const { return mShown; }
  // The text under the progress bar.
  void SetTips(std::string text) { mTipsText = std::move(text); }
  const std::string& GetTips() const { return mTipsText; }
  // The value the progress bar (0 ... 1) moves to.
  void SetProgress(float value) { mTargetProgress = value; }
  float GetTargetProgress() const { return mTargetProgress; }
  // Stops the movement and puts the bar at the value at once.
  void SetProgressForce(float value) { mProgress = mTargetProgress = value; }
  float GetProgress() const { return mProgress; }
  void Update() {}

 private:
  bool mShown = false;
  std::string mTipsText;
  float mProgress = 0;
  float mTargetProgress = 0;
};
