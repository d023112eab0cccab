#pragma once
// The controller of the mysterious-turntable window: a wheel of eight slots that a catch
// awards to the player's seat. The start goes to the room server, whose start answer names
// the slot the highlight stops on; the end's rewards show on the big turntable as the window
// closes.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "windows/Message.h"

class MysteriousturntableWnd;

class MysteriousturntableWndUpdateMsg : public Message {
 public:
  MysteriousturntableWndUpdateMsg();
  void Reset() { updateWnd = updateBaseNum = false; }

  bool updateWnd = false;  // the spin starts; mResultIndex follows
  int mResultIndex = 0;
  bool updateBaseNum = false;  // mBaseNum follows
  std::int64_t mBaseNum = 0;
};

class MysteriousturntableWndController : public ZR_Singleton<MysteriousturntableWndController>,
                                         public IMessageHandler {
 public:
  static constexpr int BUTTON_START = 2;
  // How long the window waits in the start-sent or the result state for the server before it
  // closes by itself (seconds of the frame clock).
  static inline float NoEndHideSeconds = 15;

  MysteriousturntableWndController();

  // Shows the window with mBaseNum (the room sets it first).
  virtual void ShowWnd() { ShowWnd(nullptr); }
  void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd);
  // Shows the rewards and hides the window, in any state.
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd);
  void HandleMessage(Message* msg) override;
  void OnStart();
  void RewardGettedCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  MysteriousturntableWnd* mWindow = nullptr;
  MysteriousturntableWndUpdateMsg mMsg;
  // The base number the turntable's results multiply.
  std::int64_t mBaseNum = 0;
};
