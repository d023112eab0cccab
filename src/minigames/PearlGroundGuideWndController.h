#pragma once
// The pearl ground guide's controller (message major 79). A close press does nothing outside
// a room, opens the pearl exchange (with the guide's callback) while the seat holds fewer
// coins than the level-1 bet of the pearl cannon table, and otherwise closes the guide.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/PearlGroundGuideWnd.h"
#include "windows/Message.h"

class PearlGroundGuideWndController : public ZR_Singleton<PearlGroundGuideWndController>, public IMessageHandler {
 public:
  PearlGroundGuideWndController();

  // Keeps the callback and shows the guide; no sound.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Hides the guide; no callback.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  // The pearl exchange with the guide's callback, then the guide hides.
  void OnExchange();

  GLOBAL::Callback mCallback;
  PearlGroundGuideWnd* mWindow = nullptr;
};
