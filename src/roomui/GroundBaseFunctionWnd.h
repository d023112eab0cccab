#pragma once
// The in-room function window. Only what the room socket and the boss entrance effects call
// is here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class GroundBaseFunctionWnd : public ZR_Singleton<GroundBaseFunctionWnd> {
 public:
  // Two presses on the boss-entrance panel within this many seconds of real time skip.
  static constexpr double BOSS_PANEL_PRESS_SECONDS = 2;

  // The client ping came back after `seconds` of real time.
  virtual void OnPingClientCallback(float seconds) { (void)seconds; }
  // Whether the window is shown.
  virtual bool IsShow() { return false; }
  // While shown: the full-screen boss-entrance panel shows / hides, press count and time 0.
  virtual void BossEnterEffectPanelShow();
  virtual void BossEnterEffectPanelReset();
  // A release on the panel: the second press (less than 2 s after the first) skips the
  // entrance effects and resets the panel.
  void OnBossEnterEffectPanelPress();
  // A skill of the own seat was used (the HUD's success callback).
  virtual void UseSkillSuccess(const GLOBAL::Params& /*Params*/) {}

  bool mBossEnterEffectPanelActive = false;
  int mBossEnterEffectPressCount = 0;
  double mBossEnterEffectPressTime = 0;
};
