#pragma once
// The chest-opening window's controller: the chest of a cannon level with up to six rewards
// (a pair counts when its type and count are at least 1; type 200000 is the cannon of type
// count, skipped when the cannon table does not know it).

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "rewards/BoxOpenWndUpdateMsg.h"

class BoxOpenWnd;

class BoxOpenWndController : public ZR_Singleton<BoxOpenWndController>, public IMessageHandler {
 public:
  BoxOpenWndController();

  // Nothing to show: the callback (may be null) runs at once and no window shows.
  virtual void ShowWnd(int cannonLevel, int item1Type, std::int64_t item1Num, int item2Type,
                       std::int64_t item2Num, int item3Type, std::int64_t item3Num, int item4Type,
                       std::int64_t item4Num, int item5Type, std::int64_t item5Num, int item6Type,
                       std::int64_t item6Num, GLOBAL::Callback callback);
  // Fades the chest out, when it is shown.
  virtual void Move2Hide();
  // Hides at once; no callback.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides and runs the callback.
  void OnClose();

  GLOBAL::Callback mCallback;
  BoxOpenWnd* mWindow = nullptr;
  BoxOpenWndUpdateMsg mMsg;
};
