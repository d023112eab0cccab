#pragma once
// The rough toplist window: one rank sheet.

#include "foundation/ZR_Singleton.h"
#include "grounds/RoughInfoWnd.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class RoughToplistWndUpdateMsg : public Message {
 public:
  RoughToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughToplistWnd); }
  RoughInfoWndUpdateMsg::Sheet3InfoPanelUpdateMsg mSheetInfoPanelUpdateMsg;
};

class RoughToplistWnd : public Window, public ZR_Singleton<RoughToplistWnd> {
 public:
  RoughToplistWnd() : Window("RoughToplistWnd", EWindowId::RoughToplistWnd) {
    mNotifyMsg.major = static_cast<int>(EGameMsg::RoughToplistWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
