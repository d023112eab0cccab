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
  void Update() {}

 private:
  bool mShown = false;
  std::string mTipsText;
};
