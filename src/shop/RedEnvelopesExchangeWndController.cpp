#include "shop/RedEnvelopesExchangeWndController.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/EntityExctractWndController.h"
#include "shop/ExchangeWndController.h"
#include "shop/RealCostExtractWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RedEnvelopesExchangeWnd);

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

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
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  mCallback = std::move(callback);
  ExchangeWndController::Instance().GetMallGoodsInfo([](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->GetMallGoodsInfoCallbackForShow(Params);
  });
}

void RedEnvelopesExchangeWndController::GetMallGoodsInfoCallbackForShow(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  if (!Ok(Params)) return;
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  RefreshBase();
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
    if (config->ConsumeItem.ItemType != ITEM_RED_ENVELOPE || config->ConsumeItem.ItemNum < 1) continue;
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
      info.LessCount.clear();
      info.Disable = false;
    } else {
      const std::int64_t left = config->NumLimit - ExchangeWndController::ExchangedCount(config->ID);
      info.LessCount = engine::StringFormat::Format(Text(TEXT_LESS_COUNT), std::max<std::int64_t>(0, left));
      info.Disable = left < 1;
    }
  }
  mMsg.mItemInfoNum = n;
  mMsg.mItemInfosResetPos = posReset;
  mMsg.updateItemInfos = true;
  HandleMessage(&mMsg);
}

void RedEnvelopesExchangeWndController::OnItem(int exchangeID) {
  const Http_ExchangeConfig* config = ExchangeWndController::GetHttpExchangeConfig(exchangeID);
  if (!config || !ExchangeWndController::HasPrice(*config)) return;
  if (PlayerDataGLOBAL::VIPLevel() < config->VIPLevelLimit) {
    SystemTipsWndController::Instance().ShowCenterWordTips(
        TIPS_SECONDS, engine::StringFormat::Format(Text(TEXT_VIP_LIMIT), config->Name, config->VIPLevelLimit));
    return;
  }
  if (config->NumLimit > 0 && config->NumLimit - ExchangeWndController::ExchangedCount(exchangeID) < 1) return;
  const Http_ItemBase price = config->ConsumeItem;
  if (PlayerDataGLOBAL::ItemNum(price.ItemType) < price.ItemNum) {
    if (price.ItemType == ITEM_RED_ENVELOPE)
      SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_NOT_ENOUGH);
    return;
  }
  auto reload = [](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->RealCostExtractCallback(Params);
  };
  switch (config->RewardUseType) {
    case 1: {
      const std::string text = engine::StringFormat::Format(
          Text(TEXT_EXCHANGE_SURE), price.ItemNum,
          ZR_ItemTypeConfigManager::GetItemName(price.ItemType, false, false).value_or(std::string()),
          config->Name);
      auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{exchangeID, config->NumLimit});
      SysMessageWndController::Instance().ShowNormalMsg1(
          text,
          [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
            RedEnvelopesExchangeWndController* self = Self();
            if (self && Params) self->OnItemSecondSureCallback(OK, *Params);
          },
          true, params);
      break;
    }
    case 2:
      RealCostExtractWndController::Instance().ShowWnd(exchangeID, reload);
      break;
    case 3:
      EntityExctractWndController::Instance().ShowWnd(exchangeID, reload);
      break;
    default:
      break;
  }
}

void RedEnvelopesExchangeWndController::OnItemSecondSureCallback(bool OK, const GLOBAL::Params& Params) {
  if (!OK || Params.size() < 2) return;
  const int* id = std::any_cast<int>(&Params[0]);
  const std::int64_t* limit = std::any_cast<std::int64_t>(&Params[1]);
  if (!id || !limit) return;
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_MallExchange request(*id, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt, *limit > 0);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& Params) {
                               if (RedEnvelopesExchangeWndController* self = Self())
                                 self->MallExchangeCallback(Params);
                             });
}

void RedEnvelopesExchangeWndController::MallExchangeCallback(const GLOBAL::Params& Params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (reply && reply->ErrorCode == 0) {
    if (auto data = WebReplyRecord::Read<WebResponse_MallExchangeData>(Params)) {
      const Http_ExchangeConfig* config = ExchangeWndController::GetHttpExchangeConfig(data->ShopID);
      if (config && ExchangeWndController::HasPrice(*config)) {
        const Http_ItemBase price = config->ConsumeItem;
        PlayerDataGLOBAL::SubItemNum(price.ItemType, price.ItemNum);
        PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
        if (price.ItemType == ITEM_COST && PlayerDataGLOBAL::mPlayerData) {
          int& allowance = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iCostExchangeCount;
          allowance = std::max(0, allowance - 1);
        }
      }
      RewardGettedWndController::Instance().ShowWnd(data->Rewards, nullptr);
      ExchangeWndController::ExchangedSuccess(data->ShopID);
    }
  }
  Reload();
}

void RedEnvelopesExchangeWndController::RealCostExtractCallback(const GLOBAL::Params&) { Reload(); }

void RedEnvelopesExchangeWndController::Reload() {
  ExchangeWndController::Instance().GetMallGoodsInfo([](const GLOBAL::Params& Params) {
    if (RedEnvelopesExchangeWndController* self = Self()) self->GetMallGoodsInfoCallbackForMallExchange(Params);
  });
}

void RedEnvelopesExchangeWndController::GetMallGoodsInfoCallbackForMallExchange(const GLOBAL::Params&) {
  WaitingWndController::Instance().HideWnd();
  RefreshBase();
  RefreshItems(false);
}

void RedEnvelopesExchangeWndController::GetShopSystemDataCallback(const GLOBAL::Params&) { RefreshItems(false); }
