/*
 * Takes a phone top-up from the OK press to the server's reply. Window messages arrive in
 * HandleMessage; OnOk checks the number and asks for confirmation, OnOkSecondSureCallback checks
 * the goods again and sends the request, and MallExchangeCallback books the reply and closes.
 * ShowWnd stores the goods ID and the opener's callback that the later steps work from.
 */
#include "shop/RealCostExtractWndController.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebReplyRecord.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "shop/ExchangeWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RealCostExtractWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// The pointer form of any_cast gives null for an empty or differently typed value instead of
// throwing, so both become an empty string.
std::string TextArg(const std::any& value) {
  const auto* text = std::any_cast<std::string>(&value);
  return text ? *text : std::string();
}

// Replies look the controller up here instead of capturing this, so one that arrives when there is
// no instance is ignored.
RealCostExtractWndController* Self() {
  return RealCostExtractWndController::HasInstance() ? &RealCostExtractWndController::Instance() : nullptr;
}

}  // namespace

RealCostExtractWndController::RealCostExtractWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RealCostExtractWnd::Instance();
}

void RealCostExtractWndController::ShowWnd(int exchangeID, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mExchangeID = exchangeID;
  mCallback = std::move(callback);
  mWindow->Show();
}

void RealCostExtractWndController::HideWnd() { mWindow->Hide(); }

void RealCostExtractWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RealCostExtractWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case RealCostExtractWnd::BUTTON_OK:
      OnOk(TextArg(msg->arg3));
      break;
    default:
      break;
  }
}

void RealCostExtractWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
  // The callback may open the window again and replace itself: a copy is called.
  if (GLOBAL::Callback callback = mCallback) callback(GLOBAL::Params{});
}

void RealCostExtractWndController::OnOk(const std::string& phone) {
  // Tested before the format so that an empty input gets its own message.
  if (phone.empty()) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_NO_PHONE);
    return;
  }
  if (!ZR_Validator::IsPhoneNumWithMianDian(phone)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_BAD_PHONE);
    return;
  }
  const Http_ExchangeConfig* config = ExchangeWndController::GetHttpExchangeConfig(mExchangeID);
  // Without a config for the goods there is no name to ask about; the window just stays open.
  if (!config) return;
  SysMessageWndController::Instance().ShowNormalMsg1(
      engine::StringFormat::Format(Text(TEXT_SURE), config->Name, phone),
      [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
        RealCostExtractWndController* self = Self();
        // The number comes from the dialog's own parameters, so the one sent is the one the player
        // confirmed, whatever the input holds by then.
        if (!OK || !self || !Params || Params->empty()) return;
        if (const auto* number = std::any_cast<std::string>(&(*Params)[0]))
          self->OnOkSecondSureCallback(*number);
      },
      true, std::make_shared<GLOBAL::Params>(GLOBAL::Params{phone}));
}

void RealCostExtractWndController::OnOkSecondSureCallback(const std::string& phone) {
  // The goods may have gone out of reach since the window opened.
  const Http_ExchangeConfig* config = ExchangeWndController::StillInReach(mExchangeID);
  // Closing through OnClose also runs the opener's callback.
  if (!config) return OnClose();
  // The last argument says whether the goods has an exchange limit: NumLimit 5 gives true, 0 gives
  // false.
  ExchangeWndController::SendMallExchange(
      WebRequest_MallExchange(mExchangeID, phone, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt, config->NumLimit > 0),
      [](const GLOBAL::Params& Params) {
        if (RealCostExtractWndController* self = Self()) self->MallExchangeCallback(Params);
      });
}

void RealCostExtractWndController::MallExchangeCallback(const GLOBAL::Params& Params) {
  // The top-up arrives on the phone: nothing is granted in the game.
  if (!ExchangeWndController::BookExchangeReply(Params, false)) {
    // When the booking reports failure only the waiting cover goes; the window stays open and the
    // callback is not run.
    WaitingWndController::Instance().HideWnd();
    return;
  }
  SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_DONE);
  // The opener's reload hides the waiting cover; without an opener nobody would.
  if (!mCallback) WaitingWndController::Instance().HideWnd();
  OnClose();
}
