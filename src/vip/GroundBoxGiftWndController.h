#pragma once
// The box gifts of the special grounds: opens the box gift window for a ground number
// (1 colour, 2 rough, 3 gem stone, 4 magic hunt, 5 colour A), keeps its two bought-today
// flags current, buys a gift through the channel chooser and the cash payment, and shows
// the rewards popup built from the gift's row once it is paid.

#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/IWebRequestBase.h"
#include "vip/GroundBoxGiftWndUpdateMsg.h"
#include "windows/Message.h"

class Window;

class GroundBoxGiftWndController : public ZR_Singleton<GroundBoxGiftWndController>, public IMessageHandler {
 public:
  static constexpr int EXTRA_GOLD_TIPS_TYPE = 1;

  GroundBoxGiftWndController();

  virtual void ShowWnd(int groundType, GLOBAL::Callback callback);
  // Hides the window without the callback.
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void RefreshBuyFlag();
  void OnBuy(int id);
  void ThirdPayTypeChooseCallback(bool OK, int ThirdPayType, const GLOBAL::Params& Params);
  void OnBuyColorBoxGiftCashOrderCallback(const GLOBAL::Params& Params);
  void OnBuyRoughBoxGiftCashOrderCallback(const GLOBAL::Params& Params);
  void OnBuyGemStoneBoxGiftCashOrderCallback(const GLOBAL::Params& Params);
  void OnBuyMagicHuntBoxGiftCashOrderCallback(const GLOBAL::Params& Params);
  void OnBuyColorBoxGiftCashOrderCallback_A(const GLOBAL::Params& Params);
  void OnClose();

  static bool ColorGiftBuyed(int id);
  static bool RoughGiftBuyed(int id);
  static bool GemStoneGiftBuyed(int id);
  static bool MagicHuntGiftBuyed(int id);
  static bool ColorGiftBuyed_A(int id);

  // The popup's list of a paid gift: the row's lines, and for channels 1 to 3 with a percent
  // of at least 1 a bonus gold line after the first gold entry.
  static std::vector<ItemBase> PaidList(const std::vector<ItemBase>& rowList, int percent);

  GLOBAL::Callback mCallback;
  Window* mWindow = nullptr;
  GroundBoxGiftWndUpdateMsg mMsg;
  int mGroundType = 0;

 private:
  void Push();
  void OnPaid(int ground, const GLOBAL::Params& Params);
};
