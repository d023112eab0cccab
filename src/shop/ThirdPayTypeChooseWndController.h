#pragma once
// The payment channel chooser's controller: the entry through which buying windows outside
// the shop ask the player for a channel. With no channel open the caller is refused at once;
// otherwise the unfinished-order check runs first (a paid but uncollected order is collected
// before a new one is opened), and only its "go on" shows the chooser.
//
// The callback gets (OK, channel, the caller's list untouched) at most once per ShowWnd:
// (false, 0, Params) when no channel is open, when the check says no or when the player
// closes the chooser; (true, the chosen channel, Params) on OK. HideWnd answers nothing.

#include <functional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "shop/ThirdPayTypeChooseWnd.h"

class ThirdPayTypeChooseWndController : public ZR_Singleton<ThirdPayTypeChooseWndController>,
                                        public IMessageHandler {
 public:
  using Callback = std::function<void(bool OK, int ThirdPayType, const GLOBAL::Params& Params)>;

  ThirdPayTypeChooseWndController();

  // A second call before the check answers replaces what the first stored.
  virtual void ShowWnd(int ExternPercentTipsType, int WavePayExternPercent, int CodaPayExternPercent,
                       int KBZPayExternPercent, int BluePlanetExternPercent, int OKDollarExternPercent,
                       int GooglePayExternPercent, Callback callback, GLOBAL::Params Params);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnGoldBuyCheckResidualInfoCallback(const GLOBAL::Params& param);
  // Close: hidden, "close1", then the refusal.
  void OnClose();
  // OK: hidden, then the channel (no sound), or "close1" without a callback.
  void OnOK(int thirdType);

  ThirdPayTypeChooseWnd* mWindow = nullptr;
  ThirdPayTypeChooseWndUpdateMsg mMsg;
  Callback mCallback;  // kept after use until the next ShowWnd
  GLOBAL::Params mParams;
  int mExternPercentTipsType = 0;
  int mWavePayExternPercent = 0;
  int mCodaPayExternPercent = 0;
  int mKBZPayExternPercent = 0;
  int mBluePlanetExternPercent = 0;
  int mOKDollarExternPercent = 0;
  int mGooglePayExternPercent = 0;

 private:
  static ThirdPayTypeChooseWndController* Self();
  // Calls back once for the current ShowWnd.
  void Answer(bool ok, int thirdType);

  bool mChecking = false;  // the unfinished-order check of the current ShowWnd is out
  bool mAnswered = true;   // the current ShowWnd was answered (or there is none)
};
