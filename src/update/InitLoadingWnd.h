#pragma once
// The first loading screen, shown from the splash to the end of the first login phase. It is
// a plain object, not a window of the window manager: the version manager creates it at
// start-up from the built-in window layout "InitLoadingWnd" and keeps it until the first
// login phase closes it.
//
// Its progress bar runs towards a target at one unit per second; the glow at the bar's head
// is on from 0.1 up. The bar's value is kept here as well, so a missing layout or widget
// changes what is drawn, never how the loading proceeds.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIProgressBar.h"

class InitLoadingWnd {
 public:
  static constexpr float MOVE_SPEED = 1.0f;  // progress units per second
  static constexpr const char* LAYOUT_NAME = "InitLoadingWnd";
  static constexpr const char* ROOT_NAME = "WindowLayer1";
  static constexpr const char* VERSION_TEXT = "12.0.0";
  // The glow shows from this value up.
  static constexpr float EFFECT_THRESHOLD = 0.1f;
  // The bar counts as finished from this value up.
  static constexpr float FINISHED_VALUE = 0.99f;

  // Child names of the layout.
  static constexpr const char* CHILD_PROGRESS_BAR = "Progress_bar";
  static constexpr const char* CHILD_BAR_START = "start";
  static constexpr const char* CHILD_PROGRESS_EFFECT = "Progressbar_Effect_Sub";
  static constexpr const char* CHILD_TIPS = "Tips";
  static constexpr const char* CHILD_VERSION = "Version";

  // Builds the screen from the built-in layout, hidden, under "WindowLayer1" (found again on
  // Show when the layer does not exist yet).
  InitLoadingWnd();
  // Destroys the screen's object when Close did not.
  ~InitLoadingWnd();
  InitLoadingWnd(const InitLoadingWnd&) = delete;
  InitLoadingWnd& operator=(const InitLoadingWnd&) = delete;

  // Bar at 0, not moving, target 0, glow off; the layer root and the screen become active.
  void Show();
  void Hide();
  // Hides the screen and destroys its object.
  void Close();
  // Whether the layer root is active; false without one.
  bool IsShow() const;

  void SetTips(std::string text);
  const std::string& GetTips() const { return mTipsText; }
  void SetVersion(std::string text);
  const std::string& GetVersion() const { return mVersionText; }
  // The bar starts moving towards value.
  void SetProgress(float value);
  float GetTargetProgress() const { return mTargetProgress; }
  // The bar's current value, 0 ... 1.
  float GetProgress() const { return mValue; }
  // Stops the movement and puts the bar at the value at once.
  void SetProgressForce(float value);
  // One animation step of the frame's duration.
  void Update();
  bool IsFinished() const { return mValue >= FINISHED_VALUE; }

  bool IsMoving() const { return mMoveFlag; }
  bool IsEffectOn() const { return mEffectOn; }
  engine::GameObject* WndNode() const { return mWndNode.Get(); }

 private:
  // Parents the screen under the layer root when both exist and it is not there yet.
  void AttachToRoot();
  void SetBarValue(float value);
  // On at EFFECT_THRESHOLD and above, off below.
  void ApplyEffectRule();
  void SetEffect(bool on);

  engine::Ref<engine::GameObject> mWndNode;
  engine::Ref<engine::GameObject> mWndRoot;
  engine::Ref<widgets::UIProgressBar> mProgressBar;
  engine::Ref<engine::GameObject> m_ProgressEffect;
  engine::Ref<widgets::UILabel> mTips;
  engine::Ref<widgets::UILabel> mVersion;
  bool mMoveFlag = false;
  float mTargetProgress = 0;
  float mTmpValue = 0;
  float mValue = 0;
  bool mEffectOn = false;
  std::string mTipsText;
  std::string mVersionText;
};
