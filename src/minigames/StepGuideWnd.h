#pragma once
// The frame of the lobby's two-step hand-held guides: a touch-blocking mask over the lobby,
// step 1 pointing at a lobby button, a pause while the room window opens, step 2 pointing at
// an entry of that window, then the end. Only the press-down of a step's target counts, and
// only while its step waits; states advance on the frame clock in the per-frame hook.
//
// Layout: "Mask__", "Step1" (with the step-1 target) and "Step2" (with the step-2 target)
// under the root.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "windows/Message.h"
#include "windows/Window.h"

class StepGuideWnd : public Window {
 public:
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int STATE_OPENING = 0;
  static constexpr int STATE_STEP1 = 1;
  static constexpr int STATE_PAUSE = 2;
  static constexpr int STATE_STEP2 = 3;
  static constexpr int STATE_DONE = 4;
  static constexpr double OPENING_SECONDS = 0.5;  // reached at 0.5 s
  static constexpr double PAUSE_SECONDS = 1.0;    // passed strictly after 1 s

  // step1Target and step2Target: paths of the press targets below "Step1" and "Step2".
  StepGuideWnd(std::string name, EWindowId id, int major, std::string step1Target, std::string step2Target);

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;

  // Shows the guide once per stored key from a classic cannon level: false below the level or
  // when the key already holds 1; else shows it, stores 1 and saves at once.
  bool ShowOnce(int minCannonLevel, const std::string& key);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mMask__;
  engine::Ref<engine::GameObject> mStep1Obj;
  engine::Ref<engine::GameObject> mStep2Obj;
  int mGameState = STATE_OPENING;
  float mGameStateStartTime = 0;

 protected:
  // What a press-down of each target runs, before the guide moves on.
  virtual void OnStep1Action() = 0;
  virtual void OnStep2Action() = 0;
  // The window's own objects and texts (after the steps are bound), and its draw orders.
  virtual void InitContent() {}
  virtual void DestroyContent() {}
  virtual void ResetDepths(int base) = 0;

 private:
  void Enter(int state, bool mask, bool step1, bool step2);
  void OnStep1Press();
  void OnStep2Press();

  std::string mStep1Target;
  std::string mStep2Target;
  engine::Ref<engine::GameObject> mStep1Btn;
  engine::Ref<engine::GameObject> mStep2Btn;
};
