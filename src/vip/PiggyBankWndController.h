#pragma once
// The saving pot's controller: the window's texts, collecting the pot (with the fee's
// confirmation and the way to the shop when it is short), the re-sync after a refused
// collect, the way to the VIP window and back, and the lobby's red point.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "vip/PiggyBankWndUpdateMsg.h"
#include "windows/Message.h"

class PiggyBankWnd;
struct ZR_VIPLevelConfig;

class PiggyBankWndController : public ZR_Singleton<PiggyBankWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int TEXT_ITEM_NOT_ENOUGH = 115;
  // The confirmation of a collect with a fee; {0} the fee in plain digits.
  static constexpr const char* TEXT_GET_SURE = "စိန္ {0} ခုေပးရမည္ လုပ္မွာေသခ်ာလား?";

  PiggyBankWndController();

  // Plays the open sound, keeps callback for the close, shows and refreshes.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void Refresh();
  void OnClose();
  void OnGet();
  void OnVIPUp();
  // Replies: {transport ok, error code, data}.
  void OnGetCallback(const GLOBAL::Params& Params);
  void SavingPotSyncCallback(const GLOBAL::Params& Params);
  void OnGetSecondSureCallback(bool OK);
  void OnGetNotEnouthItemCallback(bool OK);
  void ShopWndCallback(const GLOBAL::Params& Params);
  void OnVIPUpCallback(const GLOBAL::Params& Params);

  // The pot holds at least 1 and the diamonds reach the own level's collect fee; false when
  // the VIP table has no row for the own level.
  virtual bool CheckRedPoint();

  GLOBAL::Callback mCallback;
  PiggyBankWnd* mWindow = nullptr;
  PiggyBankWndUpdateMsg mMsg;

 private:
  // The own level's row, null when the table lacks it.
  static const ZR_VIPLevelConfig* MyRow();
  // The row's fee: type and amount, both at least 1; false without one.
  static bool Fee(const ZR_VIPLevelConfig* row, int& type, std::int64_t& num);
  void SendGet();
  void SendSync();
};
