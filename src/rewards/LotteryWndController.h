#pragma once
// The in-room card lottery's controller: opens the window on the tier the player's progress
// reaches, asks the room server for a draw, relays the card picked and reveals the prize,
// then tells the room the display is over and shows the prize in the rewards popup.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "rewards/LotteryWndUpdateMsg.h"
#include "windows/Message.h"

class LotteryWnd;
struct ZR_LotteryConfig;

class LotteryWndController : public ZR_Singleton<LotteryWndController>, public IMessageHandler {
 public:
  static constexpr int TEXT_NEXT_TIER = 800;
  static constexpr int TEXT_NO_TIER = 807;
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int COST_ITEM = 3;

  LotteryWndController();

  // Opens the lottery window without a callback (the in-room function window's way).
  virtual void ShowWnd() { ShowWnd(GLOBAL::Callback{}); }
  // Opens the window on the highest tier the progress reaches; the callback (may be empty)
  // runs with an empty list when the window is closed or a draw ends.
  virtual void ShowWnd(GLOBAL::Callback callback);
  // Clears the drawing flag and hides the window.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Refreshes the normal panel from the player's lottery counters (only while shown).
  virtual void RefreshNormalPanelBase();
  // The server started my draw.
  virtual void OnLotteryStart(const CMD_S_LotteryStart& cmd);
  // The result of my draw, to be revealed; the end of the draw calls the room's C_LotteryEnd.
  virtual void OnLotteryResult(const CMD_S_Lottery& cmd);
  // A draw is running (the sound manager keeps the music paused while it is).
  bool IsShow() const { return mIsDrawing; }

  void OnClose();
  void OnSheet(int sheet);
  void OnBegin();
  void OnCheckFish();
  void OnDrawEnd();
  void OnChoose(int index);

  GLOBAL::Callback mCallback;
  LotteryWnd* mWindow = nullptr;
  LotteryWndUpdateMsg mMsg;
  std::int32_t mNormalPanelSheet = 1;
  std::int32_t mLotteryType = 0;
  std::optional<CMD_S_Lottery> mLotteryResult;
  // True from the start of a draw until the window is hidden in any way.
  bool mIsDrawing = false;
  // The card last sent to the server, taken when its answer names no card.
  std::int32_t mSentIndex = 0;

 private:
  void RefreshSheets();
  void RefreshNormalItems();
  void SendStart();
  void Deliver();
  // Ends a result nobody can see any more: the room's display over, the prize shown.
  void EndUnseen(const CMD_S_Lottery& cmd);
  void ShowPrize(const CMD_S_Lottery& cmd);
  static void FillItems(const ZR_LotteryConfig& row, std::array<LotteryWndUpdateMsg::ItemInfo, 6>& items);
};
