#pragma once
// The ground guides' controller: on every ground entry it shows the guide window and picks the
// guide the ground gets (the first shot, the warhead, the colour, rough, gem-stone and
// magic-hunt guides, else the free-fire prompt or the emoji-face pointer), and it carries out
// the window's first-shot, finished-novice-task and warhead buttons.

#include "foundation/ZR_Singleton.h"
#include "tasks/GroundGuideWndUpdateMsg.h"
#include "windows/Message.h"

class GroundGuideWnd;
struct ZR_TaskConfig;

class GroundGuideWndController : public ZR_Singleton<GroundGuideWndController>, public IMessageHandler {
 public:
  static constexpr std::int64_t MY_COST_MAX = 3000;

  GroundGuideWndController();

  virtual void ShowWnd(int groundType);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // The first finished novice task's guide, with the task's row.
  virtual void ShowFirstNoviceTaskFinishGuide(const ZR_TaskConfig& taskConfig);

  // The first-shot guide's fire: one shot of the own seat, the step recorded and sent.
  void OnFirstEnterClassicGroundFire();
  void OnFirstNoviceTaskFinishGuideOpen();
  void OnWarheadGuideFire();

  GroundGuideWnd* mWindow = nullptr;
  GroundGuideWndUpdateMsg mMsg;

 private:
  // The free-fire prompt, else the emoji-face guide.
  void Fallback();
};
