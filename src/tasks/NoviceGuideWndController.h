#pragma once
// The novice guide window's controller: opens the guide over the tutorial table, takes the
// tutorial room's first-catch reports to the window, reports the end of the tutorial to the
// server (installing the player record it returns) and leaves the tutorial for ground 1.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/NoviceGuideWnd.h"
#include "windows/Message.h"

class NoviceGuideWndController : public ZR_Singleton<NoviceGuideWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int TEXT_FINISH_FAILED = 3901;
  static constexpr int FIRST_GROUND = 1;
  static constexpr int BACKGROUND_STYLE = 2;
  static constexpr int FINISHED_CANNON_LEVEL = 2;

  NoviceGuideWndController();

  // Keeps the callback and shows the guide.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides the guide and runs the kept callback with an empty list.
  void OnClose();
  // The tutorial room's reports of the first small and the first big catch.
  virtual void FirstKillSmallFish();
  virtual void FirstKillBigFish();

  // cmd 2: the waiting cover, then NoviceGuideFinish with the seat's coins plus the reward.
  virtual void OnNoviceGuideEnd();
  void NoviceGuideEndCallback(const GLOBAL::Params& params);
  // cmd 3: leaves the tutorial for ground 1.
  virtual void OnFinish();

  GLOBAL::Callback mCallback;
  NoviceGuideWnd* mWindow = nullptr;
  NoviceGuideWndUpdateMsg mMsg;
};
