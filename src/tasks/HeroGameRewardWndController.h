#pragma once
// The cross-promotion window's controller: when the hero-game activity's next reward
// is due, the window offers to open the promoted app when it is installed (a later press
// claims the reward) or its web page when it is not.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/HeroGameRewardWnd.h"
#include "windows/Message.h"

class HeroGameRewardWndController : public ZR_Singleton<HeroGameRewardWndController>, public IMessageHandler {
 public:
  // Device preference: 1 once the promoted app was opened from this window.
  static constexpr const char* SAVEKEY_IS_OPEN_HERO_GAME = "SAVEKEY_IS_OPEN_HERO_GAME";
  // Whether that preference is set.
  static bool Opened();

  HeroGameRewardWndController();
  // Fetches the activity afresh and opens the window when its next reward is due.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void GetHeroGameOpenActivityDataCallback(const GLOBAL::Params& Params);
  void Refresh();
  void OnClose();
  void OnGet();
  void OnGoto();

  HeroGameRewardWnd* mWindow = nullptr;
  HeroGameRewardWndUpdateMsg mMsg;
};
