#pragma once
// The shop's controller: the current sheet, payment channel and selected cannon, the
// records the shop window shows, every purchase of the shop, and the cannon preview the
// shop shares with the backpack.
//
// It also holds the six payment-channel switches that decide which channels the whole
// client offers (the shop's channel tabs and the channel chooser read them); the
// package-control record sets all six at start-up. With none open the shop does not open.
//
// Money purchases (gift packs, gold, diamonds, cannons) run the unfinished-order check and
// then the cash payment flow on the shop's current channel; items are bought with other
// items through the common-logic action 1005.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/Task.h"
#include "tables/EThirdPayType.h"
#include "shop/ShopWndNew.h"

class CannonViewModule;

class ShopWndNewController : public ZR_Singleton<ShopWndNewController>, public IMessageHandler {
 public:
  static bool WAVEPAY_OPEN;
  static bool CODAPAY_OPEN;
  static bool KBZPAY_OPEN;
  static bool BLUEPLANET_OPEN;
  static bool OKDOLLAR_OPEN;
  static bool GOOGLEPAY_OPEN;

  // Whether any of the six channels is open.
  static bool AnyChannelOpen();

  ShopWndNewController();

  // Opens the shop on a sheet; the callback (may be null) gets an empty list when the player
  // closes the shop, or at once when no channel is open.
  virtual void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback);
  // Clears and hides the cannon preview and hides the window; no callback, no sound.
  virtual void HideWnd();
  // While the shop shows its cannon sheet, selects the row that sells the cannon type.
  virtual void SelectCannon(int cannonType);
  // Gold, diamonds and the VIP bar, only while the shop is shown.
  virtual void RefreshBase();
  void HandleMessage(Message* msg) override;

  // --- refreshes (each sheet's only while the window is shown on that sheet) ---
  void RefreshSheets();
  void RefreshThirdTypeExcendGive();
  void RefreshGiftPanel();
  void RefreshGoldPanel(bool resetPos);
  void RefreshDiamondPanel(bool resetPos);
  void RefreshItemPanel(bool resetPos);
  void RefreshCannonPanel(bool resetPos);
  void RefreshCannonPanelTips();

  // --- switches and commands ---
  void OnShopType(int sheet);
  void OnThirdType(int channel);
  void OnClose();
  void OnGoldAdd();
  void OnDiamondAdd();
  void OnVIPCheck();
  void OnGiftBuy(int giftID);
  void OnGoldBuy(int shopID);
  void OnDiamondBuy(int shopID);
  void OnItemBuy(int shopID);
  void OnCannonItem(int shopID);
  void OnCannonBuy(int shopID);
  void OnCannonFire();
  void OnChargeRecord();

  // The preview the backpack controller owns; null when there is none.
  static CannonViewModule* CannonView();

  // --- state ---
  GLOBAL::Callback mCallback;
  ShopWndNew* mWindow = nullptr;
  ShopWndNewUpdateMsg mMsg;
  EThirdPayType mThirdPayType = EThirdPayType::WavePay;
  ShopWndNew::SheetType mShopType = ShopWndNew::SheetType::Gift;
  int mCurCannonModeId = -1;
  int mGiftBuyShopID = 0;
  int mGoldBuyShopID = 0;
  int mDiamondBuyShopID = 0;
  int mCannonBuyShopID = 0;

 private:
  static ShopWndNewController* Self();
  bool Shown() const;
  bool ShownOn(ShopWndNew::SheetType sheet) const;
  int Channel() const { return static_cast<int>(mThirdPayType); }
  // The refreshes that follow a sheet or channel switch.
  void RefreshAfterSwitch();
  void Deliver();
  void FillGoldPanel(bool diamond, bool resetPos);
  // Starts the money purchase once the unfinished-order check agrees.
  void OnGiftCheckResidualInfoCallback(const GLOBAL::Params& param);
  void OnGoldCheckResidualInfoCallback(const GLOBAL::Params& param);
  void OnDiamondCheckResidualInfoCallback(const GLOBAL::Params& param);
  void OnCannonCheckResidualInfoCallback(const GLOBAL::Params& param);
  void OnGiftBuyCallback(const GLOBAL::Params& param);
  void OnGoldBuyCallback(const GLOBAL::Params& param);
  void OnDiamondBuyCallback(const GLOBAL::Params& param);
  void OnCannonBuyCallback(const GLOBAL::Params& param);
  void OnItemBuySure(int shopID);
  void OnItemBuyCallback(const GLOBAL::Params& param);
  static engine::Task LoadSingleCannonTask(int cannonType);
};
