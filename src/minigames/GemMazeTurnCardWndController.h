#pragma once
// The gem maze's card-turn window's controller (message major 118).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/GemMazeTurnCardWnd.h"
#include "net/web/RewardItemBase.h"
#include "windows/Message.h"

class GemMazeTurnCardWndController : public ZR_Singleton<GemMazeTurnCardWndController>, public IMessageHandler {
 public:
  GemMazeTurnCardWndController();
  // Opens the card turn over the options with the index of the awarded one; the callback
  // runs (with an empty list) once, when the turn is closed.
  virtual void ShowWnd(const std::vector<RewardItemBase>& optionItems, int rewardIndex, GLOBAL::Callback callback);
  virtual void HideWnd();
  void OnClose();
  void HandleMessage(Message* msg) override;
  // "X{0}" with digit groups below 1,000,000, else "X{0}Lakhs" with num / 100,000.
  static std::string ItemNumToString(std::int64_t num);

  GLOBAL::Callback mCallback;
  GemMazeTurnCardWnd* mWindow = nullptr;
  GemMazeTurnCardWndUpdateMsg mMsg;
  std::vector<RewardItemBase> mOptionItems;
  int mRewardIndex = 0;

 private:
  void RefreshDrawPanelItems();
  void FillItems();
  void OnDrawPanelChoose(int choice);
  void OnDrawPanelClose();
  // The turn of this opening was closed: a second close does nothing.
  bool mClosed = true;
};
