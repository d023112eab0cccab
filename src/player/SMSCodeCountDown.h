#pragma once
// The resend countdown of a window that asks for an SMS code: while it runs the get-code
// button is hidden and the label shows the seconds left ("{0}S"); when it ends the button
// comes back. The window binds both objects and calls CountDownUpdate every frame.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"

class SMSCodeCountDown {
 public:
  // Hides the get-code button and shows totalTime seconds counting down.
  void StartCountDown(int totalTime);
  void StopCountDown();

  engine::Ref<engine::GameObject> mGetSMSCodeBtn;
  engine::Ref<widgets::UILabel> mCountDownLabel;
  bool mCountDownFlag = false;
  float mCountDownStartTime = 0;
  int mCountDownTotalTime = 0;
  int mCountDownLastTime = 0;

 protected:
  // Shows the seconds left once a second, and stops the countdown when none are left.
  void CountDownUpdate();
};
