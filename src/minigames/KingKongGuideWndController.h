#pragma once
// The slot game's first-use guide's controller (message major 127): shows the guide once per
// user on this device, from the slot machine's cannon level limit on; the flag is stored when
// the guide shows. The guide's command 2 hides it.

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"

class KingKongGuideWnd;

class KingKongGuideWndController : public ZR_Singleton<KingKongGuideWndController>, public IMessageHandler {
 public:
  static constexpr const char* SAVE_KINGKONG_GUIDE_KEY_FORMAT = "{0}_SAVE_KINGKONG_GUIDE_KEY_FORMAT";

  KingKongGuideWndController();

  // Shows the guide once per player from the slot game's cannon level; whether it showed.
  virtual bool ShowWnd();
  virtual void HideWnd();
  void OnClose() { HideWnd(); }
  void HandleMessage(Message* msg) override;

  KingKongGuideWnd* mWindow = nullptr;
};
