#pragma once
// The pearl small game's first-entry guide's controller (message major 130): shows the guide
// once per user on this device, from classic cannon level 12 on; the flag is stored when the
// guide shows, not when it ends. The guide's command 2 hides it.

#include "foundation/ZR_Singleton.h"
#include "minigames/PearlSmallGameGuideWnd.h"
#include "windows/Message.h"

class PearlSmallGameGuideWndController : public ZR_Singleton<PearlSmallGameGuideWndController>,
                                         public IMessageHandler {
 public:
  static constexpr const char* SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT = "{0}_SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT";
  static constexpr int MIN_CANNON_LEVEL = 12;

  PearlSmallGameGuideWndController();

  // Shows the guide once per player from its cannon level; whether it showed.
  virtual bool ShowWnd();
  virtual void HideWnd();
  void OnClose() { HideWnd(); }
  void HandleMessage(Message* msg) override;

  PearlSmallGameGuideWnd* mWindow = nullptr;
};
