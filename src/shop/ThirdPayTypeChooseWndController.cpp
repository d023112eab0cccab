/*
 * Holds one pending request for a payment channel and carries it from ShowWnd through the order
 * check to the chooser and back to the caller. ShowWnd stores the request and starts the check,
 * whose answer either refuses through Answer or shows the window and hands it the percents in
 * mMsg. Window messages come back through HandleMessage to OnClose or OnOK. The flags mChecking
 * and mAnswered keep a late or repeated event from acting twice.
 */
#include "shop/ThirdPayTypeChooseWndController.h"

#include <any>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "shop/CashPayDeal.h"
#include "shop/ShopWndNewController.h"

ThirdPayTypeChooseWndController::ThirdPayTypeChooseWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::ThirdPayTypeChooseWnd), 0);
  mWindow = &ThirdPayTypeChooseWnd::Instance();
}

// Gives null when no controller exists, so a late check answer is dropped.
ThirdPayTypeChooseWndController* ThirdPayTypeChooseWndController::Self() {
  return HasInstance() ? &Instance() : nullptr;
}

void ThirdPayTypeChooseWndController::ShowWnd(int ExternPercentTipsType, int WavePayExternPercent,
                                              int CodaPayExternPercent, int KBZPayExternPercent,
                                              int BluePlanetExternPercent, int OKDollarExternPercent,
                                              int GooglePayExternPercent, Callback callback,
                                              GLOBAL::Params Params) {
  // Refuses with the arguments alone, before any member is written, so an earlier request still
  // waiting for its check stays intact.
  if (!ShopWndNewController::AnyChannelOpen()) {
    if (callback) callback(false, 0, Params);
    return;
  }
  mExternPercentTipsType = ExternPercentTipsType;
  mWavePayExternPercent = WavePayExternPercent;
  mCodaPayExternPercent = CodaPayExternPercent;
  mKBZPayExternPercent = KBZPayExternPercent;
  mBluePlanetExternPercent = BluePlanetExternPercent;
  mOKDollarExternPercent = OKDollarExternPercent;
  mGooglePayExternPercent = GooglePayExternPercent;
  mCallback = std::move(callback);
  mParams = std::move(Params);
  // Both flags must be set before the check starts: an answer given inside that call would
  // otherwise be dropped by the mChecking test.
  mAnswered = false;
  mChecking = true;
  CashPayDeal::CheckResidualInfo([](const GLOBAL::Params& param) {
    if (ThirdPayTypeChooseWndController* self = Self()) self->OnGoldBuyCheckResidualInfoCallback(param);
  });
}

void ThirdPayTypeChooseWndController::OnGoldBuyCheckResidualInfoCallback(const GLOBAL::Params& param) {
  // One answer per check: a check of a replaced ShowWnd that answers as well changes nothing.
  if (!mChecking) return;
  mChecking = false;
  // The pointer form of any_cast gives null for another type instead of throwing, so an empty list
  // or a non-bool first entry counts as a refusal.
  const bool* goOn = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
  if (!goOn || !*goOn) {
    Answer(false, 0);
    return;
  }
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  // Reset clears just the flag; the percents and the tips type are overwritten below.
  mMsg.Reset();
  mMsg.mWavePayExternPercent = mWavePayExternPercent;
  mMsg.mCodaPayExternPercent = mCodaPayExternPercent;
  mMsg.mKBZPayExternPercent = mKBZPayExternPercent;
  mMsg.mBluePlanetExternPercent = mBluePlanetExternPercent;
  mMsg.mOKDollarExternPercent = mOKDollarExternPercent;
  mMsg.mGooglePayExternPercent = mGooglePayExternPercent;
  mMsg.mExternPercentTipsType = mExternPercentTipsType;
  mMsg.updateExternPercent = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void ThirdPayTypeChooseWndController::HideWnd() { mWindow->Hide(); }

void ThirdPayTypeChooseWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ThirdPayTypeChooseWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ThirdPayTypeChooseWnd::BUTTON_OK:
      OnOK(msg->arg1);
      break;
    default:
      break;
  }
}

void ThirdPayTypeChooseWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  Answer(false, 0);
}

void ThirdPayTypeChooseWndController::OnOK(int thirdType) {
  HideWnd();
  // A repeated OK after the answer lands in the else branch and calls nobody.
  if (mCallback && !mAnswered) {
    Answer(true, thirdType);
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

void ThirdPayTypeChooseWndController::Answer(bool ok, int thirdType) {
  if (mAnswered) return;
  // Set before the call: if the callback runs ShowWnd, that clears the flag for the new request,
  // and setting it afterwards would mark the new one as answered.
  mAnswered = true;
  Callback callback = mCallback;  // kept: the call may open the chooser again
  if (callback) callback(ok, thirdType, mParams);
}
