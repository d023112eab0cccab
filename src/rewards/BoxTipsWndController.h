#pragma once
// The chest tips bubble's controller: shows what a chest holds at a screen position.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/Math.h"
#include "rewards/BoxTipsWndUpdateMsg.h"

class BoxTipsWnd;

class BoxTipsWndController : public ZR_Singleton<BoxTipsWndController>, public IMessageHandler {
 public:
  BoxTipsWndController();

  // The bubble of up to six (type, count) pairs at a screen position. With nothing to show the
  // empty bubble stays up and the callback (may be null) runs at once.
  virtual void ShowWnd(int item1Type, std::int64_t item1Num, int item2Type, std::int64_t item2Num,
                       int item3Type, std::int64_t item3Num, int item4Type, std::int64_t item4Num,
                       int item5Type, std::int64_t item5Num, int item6Type, std::int64_t item6Num,
                       engine::Vector3 screenPos, GLOBAL::Callback callback);
  // Hides at once; no callback.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides; runs the callback (once per show), or plays "close1" when there is none.
  void OnClose();

  GLOBAL::Callback mCallback;
  BoxTipsWnd* mWindow = nullptr;
  BoxTipsWndUpdateMsg mMsg;
};
