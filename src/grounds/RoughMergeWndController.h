#pragma once
// The rough key merge window's controller: so far its key panel's side of the pot chain (the
// player's keys of the running and the previous phase). The window itself is a stand-in
// without controls.

#include "foundation/ZR_Singleton.h"
#include "grounds/RoughPotData.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Window.h"

class RoughMergeWndUpdateMsg : public Message {
 public:
  RoughMergeWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughMergeWnd); }
  void Reset() {
    updateResult = false;
    update = false;
    mMyKeyInfoPanelUpdateMsg.Reset();
  }
  bool updateResult = false;
  bool update = false;
  MyKeyInfoPanelUpdateMsg mMyKeyInfoPanelUpdateMsg;
};

class RoughMergeWnd : public Window, public ZR_Singleton<RoughMergeWnd> {
 public:
  RoughMergeWnd() : Window("RoughMergeWnd", EWindowId::RoughMergeWnd) {
    SetLayer(3);
    mNotifyMsg.major = static_cast<int>(EGameMsg::RoughMergeWnd);
  }
  void OnInit() override {}
  void OnDestroy() override {}
  Message mNotifyMsg;
};

class RoughMergeWndController : public ZR_Singleton<RoughMergeWndController>, public IMessageHandler {
 public:
  RoughMergeWndController();

  void HandleMessage(Message* msg) override;
  // The key panel's load chain, only while the window shows.
  virtual void RefreshSheet1InfoPanel();
  virtual bool CanRefreshSheet1InfoPanel();

  RoughMergeWndUpdateMsg mMsg;
  int mMyKeyInfoPanelSheet = 1;  // key tab: 1 running phase, 2 previous phase
  roughpot::Chain mPotChain;
};
