#pragma once
// The controller of the mysterious-box window: a timed shake play that a catch awards to the
// player's seat. Hits go to the room server as shake requests; the server's shake answers and
// its end move the box's number, and the end's reward shows on the big turntable before the
// window closes. The sound manager reads IsShow to keep the room music paused meanwhile.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "windows/Message.h"

class MysteriousBoxWnd;

class MysteriousBoxWndUpdateMsg : public Message {
 public:
  MysteriousBoxWndUpdateMsg();
  void Reset() { updateShow = updateStart = updateShade = updateEnd = false; }

  bool updateShow = false;   // the opening values follow
  bool updateStart = false;  // kept from the start answer; the window does not read it
  bool updateShade = false;  // a shake answer follows
  bool updateEnd = false;    // the end follows
  std::int64_t mCurNum = 0;
  std::int32_t mContinueSecond = 0;
  std::int64_t mStartTime = 0;
  std::int64_t mEndTime = 0;
  std::int64_t mGettedNum = 0;
};

class MysteriousBoxWndController : public ZR_Singleton<MysteriousBoxWndController>, public IMessageHandler {
 public:
  static constexpr int BUTTON_HIT = 2;
  static constexpr int SHOW_ITEM_REWARD = 3;
  // How long the window waits for the end after its count-down ran out before it closes by
  // itself (seconds of the frame clock).
  static inline float NoEndHideSeconds = 15;

  MysteriousBoxWndController();

  // Whether the mysterious-box window is shown.
  virtual bool IsShow();
  // Opens the window for a play of the given length in seconds on the base number.
  virtual void ShowWnd(std::int32_t continueSecond, std::int64_t baseNum) { ShowWnd(continueSecond, baseNum, nullptr); }
  void ShowWnd(std::int32_t continueSecond, std::int64_t baseNum, GLOBAL::Callback callback);
  // Hides the window; when it was shown, the room music resumes (the sound manager still
  // keeps it paused while another window asks so).
  virtual void HideWnd();
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd);
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd);
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd);
  void HandleMessage(Message* msg) override;
  // Asks the room server for a shake (only sent while the room socket plays).
  void OnHit();
  // Shows the kept end's reward on the big turntable and hides the window.
  void OnShowItemReward();
  void RewardGettedCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  MysteriousBoxWnd* mWindow = nullptr;
  MysteriousBoxWndUpdateMsg mMsg;
  std::int64_t mCurNum = 0;
  std::optional<CMD_S_MysteriousBoxEnd> mCMD_S_MysteriousBoxEnd;
};
