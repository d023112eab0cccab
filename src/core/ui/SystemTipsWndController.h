#pragma once
// The centre tips: a short notice in the middle of the screen. Only the calls of the player
// data store are here so far; the window itself lands with its own work.

#include <string>

#include "core/ZR_Singleton.h"

class SystemTipsWndController : public ZR_Singleton<SystemTipsWndController> {
 public:
  // Shows `content` for showTime seconds; nothing for an empty text.
  virtual void ShowCenterWordTips(float /*showTime*/, const std::string& /*content*/) {}
  // The same with a text of the text table.
  virtual void ShowCenterWordTips(float /*showTime*/, int /*stringID*/) {}
};
