#pragma once
// The colour toplist window (both colour grounds): one rank sheet.

#include "foundation/ZR_Singleton.h"
#include "grounds/RoughInfoWnd.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class ColorToplistWndUpdateMsg : public Message {
 public:
  ColorToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::ColorToplistWnd); }
  bool mIsA = false;
  RoughInfoWndUpdateMsg::Sheet3InfoPanelUpdateMsg mSheetInfoPanelUpdateMsg;
};

class ColorToplistWnd : public Window, public ZR_Singleton<ColorToplistWnd> {
 public:
  ColorToplistWnd() : Window("ColorToplistWnd", EWindowId::ColorToplistWnd) {
    mNotifyMsg.major = static_cast<int>(EGameMsg::ColorToplistWnd);
  }
  // The layout's controls are bound by the window's own panels.
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};
