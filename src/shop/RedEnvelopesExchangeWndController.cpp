/*
 * Loads the mall goods, passes those priced in red envelopes to the window and carries out the
 * exchange of a chosen one. ShowWnd starts the load, and its reply shows the window and fills it.
 * A pressed row goes through ExchangeWndController's rules, which come back through the callbacks
 * set in OnItem; after a reply or a closed form, Reload fetches the goods again and redraws. One
 * message object, mMsg, is reused for each update, its flags being reset first.
 */
#include "shop/RedEnvelopesExchangeWndController.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ExchangeWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RedEnvelopesExchangeWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// An empty list, a first entry that is not a bool and a false one all count as failure.
bool Ok(const GLOBAL::Params& params) {
  const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  return ok && *ok;
}

}  // namespace

RedEnvelopesExchangeWndController::RedEnvelopesExchangeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RedEnvelopesExchangeWnd::Instance();
}

RedEnvelopesExchangeWndController* RedEnvelopesExchangeWndController::Self() {
  return HasInstance() ? &Instance() : nullptr;
}

void RedEnvelopesExchangeWndController::ShowWnd(GLOBAL::Callback callback) {
  // The cover goes up before the request, and the load's callback takes it down.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  mCallback = std::move(callback);
  ExchangeWndController::Instance().GetMallGoodsInfo([](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->GetMallGoodsInfoCallbackForShow(Params);
  });
}

void RedEnvelopesExchangeWndController::GetMallGoodsInfoCallbackForShow(const GLOBAL::Params& Params) {
  // Comes before the result is checked, so a failed load does not leave the cover up.
  WaitingWndController::Instance().HideWnd();
  if (!Ok(Params)) return;
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  RefreshBase();
  // The window's OnShow hides the list, and only a refresh with the reset flag brings it back,
  // hence true here.
  RefreshItems(true);
}

void RedEnvelopesExchangeWndController::HideWnd() { mWindow->Hide(); }

void RedEnvelopesExchangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RedEnvelopesExchangeWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case RedEnvelopesExchangeWnd::BUTTON_ITEM:
      OnItem(msg->arg1);
      break;
    default:
      break;
  }
}

void RedEnvelopesExchangeWndController::OnClose() {
  // The opener's callback takes the place of the close sound and runs while the window is still
  // up; the window hides afterwards in both cases.
  if (mCallback)
    mCallback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void RedEnvelopesExchangeWndController::RefreshBase() {
  mMsg.Reset();
  mMsg.mRedEnvelopesNum = "X" + GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(ITEM_RED_ENVELOPE));
  mMsg.updateBase = true;
  HandleMessage(&mMsg);
}

void RedEnvelopesExchangeWndController::RefreshItems(bool posReset) {
  mMsg.Reset();
  int n = 0;
  for (const Http_ExchangeConfig* config : ExchangeWndController::ExchangeConfigs()) {
    // A goods priced in another item, or with a price below 1, gets no row.
    if (config->ConsumeItem.ItemType != ITEM_RED_ENVELOPE || config->ConsumeItem.ItemNum < 1) continue;
    // Entries of earlier refreshes are used again, and the vector grows only past its longest list
    // so far. An entry may therefore hold another goods' values until they are overwritten.
    if (static_cast<int>(mMsg.mItemInfos.size()) <= n) mMsg.mItemInfos.emplace_back();
    RedEnvelopesExchangeWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[n++];
    info.ID = config->ID;
    info.Recommend = config->Recommend;
    info.RewardUseType = config->RewardUseType;
    info.IconType = config->IconType;
    info.RewardNum = config->RewardItem.ItemNum;
    info.Name = config->Name;
    info.Price = GLOBAL::NumToShowString(config->ConsumeItem.ItemNum);
    if (config->NumLimit < 1) {
      // A limit below 1 means no limit. The text has to be cleared because the entry may come from
      // a limited goods.
      info.LessCount.clear();
      info.Disable = false;
    } else {
      // With a limit of 5 and 3 exchanges, 2 are left. With 6 exchanges the difference is -1,
      // which is shown as 0 and disables the row.
      const std::int64_t left = config->NumLimit - ExchangeWndController::ExchangedCount(config->ID);
      info.LessCount = engine::StringFormat::Format(Text(TEXT_LESS_COUNT), std::max<std::int64_t>(0, left));
      info.Disable = left < 1;
    }
  }
  // The count of this pass, not the vector's size, which may include entries from a longer list.
  mMsg.mItemInfoNum = n;
  mMsg.mItemInfosResetPos = posReset;
  mMsg.updateItemInfos = true;
  HandleMessage(&mMsg);
}

// Only describes what is special to red envelopes: the item that may run short, its message, and
// where to return after a confirmation or a closed form. The decision between them is made in
// ApplyExchangeRules.
void RedEnvelopesExchangeWndController::OnItem(int exchangeID) {
  ExchangeWndController::ExchangeRoute route;
  route.shortageItemType = ITEM_RED_ENVELOPE;
  route.shortageText = TEXT_NOT_ENOUGH;
  route.confirmed = [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
    RedEnvelopesExchangeWndController* self = Self();
    if (self && Params) self->OnItemSecondSureCallback(OK, *Params);
  };
  route.formClosed = [](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->RealCostExtractCallback(Params);
  };
  ExchangeWndController::ApplyExchangeRules(exchangeID, route);
}

void RedEnvelopesExchangeWndController::OnItemSecondSureCallback(bool OK, const GLOBAL::Params& Params) {
  if (!OK || Params.size() < 2) return;
  const int* id = std::any_cast<int>(&Params[0]);
  // any_cast needs the exact type: a limit stored as a plain int would give null and end the
  // exchange here.
  const std::int64_t* limit = std::any_cast<std::int64_t>(&Params[1]);
  if (!id || !limit) return;
  ExchangeWndController::SendMallExchange(
      WebRequest_MallExchange(*id, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt, *limit > 0),
      [](const GLOBAL::Params& Params) {
        if (RedEnvelopesExchangeWndController* self = Self()) self->MallExchangeCallback(Params);
      });
}

void RedEnvelopesExchangeWndController::MallExchangeCallback(const GLOBAL::Params& Params) {
  // The result is not used, because the list is loaded again after a failed exchange as well.
  ExchangeWndController::BookExchangeReply(Params, true);
  Reload();
}

void RedEnvelopesExchangeWndController::RealCostExtractCallback(const GLOBAL::Params&) { Reload(); }

void RedEnvelopesExchangeWndController::Reload() {
  ExchangeWndController::Instance().GetMallGoodsInfo([](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->GetMallGoodsInfoCallbackForMallExchange(Params);
  });
}

// The load's result is not checked: the cover has to go either way, and the window is redrawn from
// the goods data at hand.
void RedEnvelopesExchangeWndController::GetMallGoodsInfoCallbackForMallExchange(const GLOBAL::Params&) {
  WaitingWndController::Instance().HideWnd();
  RefreshBase();
  // False keeps the scroll position the player had before the exchange.
  RefreshItems(false);
}

void RedEnvelopesExchangeWndController::GetShopSystemDataCallback(const GLOBAL::Params&) { RefreshItems(false); }
