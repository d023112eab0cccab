#pragma once
// The mall exchange: the exchange state every exchange window shares (the goods catalogue
// from the web server, the player's exchanged counts per goods and the latest page of all
// players' exchanges), the exchange rules, and the controller of the exchange window.
//
// The shared state is class-wide and lives as long as the client runs. Walks over the
// catalogue follow the order of its goods in the configuration text, not their ids.
//
// Loads answer once and only their own caller: a load started while another one runs takes
// over, and the replies of the older one are dropped, so its caller hears nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebShopActions.h"
#include "shop/ExchangeWnd.h"

class ExchangeWndController : public ZR_Singleton<ExchangeWndController>, public IMessageHandler {
 public:
  using SheetType = ExchangeWnd::SheetType;

  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int RECORDS_PAGE_INDEX = 1;
  static constexpr int RECORDS_PAGE_SIZE = 100;
  static constexpr int ITEM_GOLD = 1;
  static constexpr int ITEM_COST = 3;
  static constexpr int ITEM_RED_ENVELOPE = 4;
  static constexpr int TEXT_COST_NOT_ENOUGH = 122;
  static constexpr int TEXT_EXCHANGE_SURE = 137;
  static constexpr int TEXT_VIP_LIMIT = 700;
  static constexpr int TEXT_LESS_NUM = 705;
  static constexpr int TEXT_NO_PHONE = 706;

  ExchangeWndController();

  // --- the shared state ---
  static std::optional<WebResponse_GetMallGoodsInfoData> mMallGoodsInfoData;
  // Server time (ms) the counts belong to: their load, the last day reset or local update.
  static std::int64_t mMallGoodsInfoDataTime;
  static GLOBAL::Callback mGetMallGoodsInfoCallback;
  // None from the start of a load until its catalogue arrived.
  static std::optional<Http_ExchangeConfigs> mHttp_ExchangeConfigs;
  // The catalogue's goods ids in the order of the configuration text.
  static std::vector<std::int32_t> mExchangeConfigOrder;
  static std::optional<WebResponse_GetMallExchangeRecordsData> mMallExchangeRecordsData;
  static GLOBAL::Callback mGetMallExchangeRecordsData;

  // Clears the catalogue, fetches the counts (action 25), then the catalogue (config 1);
  // {true} when both arrived, {false} at the first failure (the sender shows its error).
  virtual void GetMallGoodsInfo(GLOBAL::Callback callback);
  // The goods of that id, or null without a catalogue or such goods.
  static const Http_ExchangeConfig* GetHttpExchangeConfig(int exchangeID);
  // The catalogue's goods in text order; empty without a catalogue.
  static std::vector<const Http_ExchangeConfig*> ExchangeConfigs();
  // A price that can be listed and paid: type and count at least 1.
  static bool HasPrice(const Http_ExchangeConfig& config);
  // How often the player exchanged the goods; day-reset goods start again on a new server day.
  static std::int64_t ExchangedCount(int shopID);
  // One more exchange of the goods, counted locally.
  static void ExchangedSuccess(int shopID);
  static bool CheckCostRedPoint();
  static bool CheckRedEnvelopesRedPoint();
  // The first page of all players' exchanges (action 40) into mMallExchangeRecordsData.
  static void GetMallExchangeRecords(GLOBAL::Callback callback);

  // --- what every exchange window does alike ---

  // How a window goes on from the exchange rules: the price item whose shortage it tells and
  // the text it tells it with; the answer of the confirmation box before a game-reward
  // exchange (its Params: the goods id as int, NumLimit as int64); the callback the top-up
  // and delivery forms run when they close.
  struct ExchangeRoute {
    int shortageItemType = 0;
    int shortageText = 0;
    std::function<void(bool OK, std::shared_ptr<GLOBAL::Params> Params)> confirmed;
    GLOBAL::Callback formClosed;
  };
  // The rules an exchange click passes, in order; the first that fails ends it: the goods is
  // in the catalogue with a price; the VIP level (toast 700); the count limit (silent); the
  // holdings (the route's toast for its item type, else silent). Then by RewardUseType: 1 the
  // confirmation box (text 137), 2 the top-up form, 3 the delivery form, others nothing.
  static void ApplyExchangeRules(int exchangeID, const ExchangeRoute& route);
  // Shows the waiting cover (100 s, delayed spinner) and sends the exchange as common logic.
  static void SendMallExchange(const WebRequest_MallExchange& request, GLOBAL::Callback callback);
  // Books a good exchange reply (transport ok, error 0) and answers true; any other reply
  // changes nothing and answers false. When the catalogue holds the goods with a price, the
  // price comes off the player's items and a Cost price takes one exchange of the allowance
  // (not below 0). With grantRewards the reply's rewards are booked as well (for goods the
  // catalogue prices), then shown in the rewards popup, and the exchange counted locally.
  static bool BookExchangeReply(const GLOBAL::Params& Params, bool grantRewards);
  // The goods when it is still in reach of the player: in the catalogue with a price, its
  // count limit not used up, the price owned; null otherwise.
  static const Http_ExchangeConfig* StillInReach(int exchangeID);

  // --- the window ---
  virtual void ShowWnd(SheetType sheetType);
  virtual void HideWnd();
  // While the window shows: the Cost tab's red point.
  virtual void RefreshSheetRedPoint();
  // While the window shows: the Cost count and the allowance.
  virtual void CostExchangeCountChange();
  void RefreshMyCost();
  void HandleMessage(Message* msg) override;
  void OnSheetChange(SheetType sheetType);
  // The exchange rules, then the exchange or the form that delivers it.
  void OnExchange(int exchangeID);
  void MallExchangeCallback(const GLOBAL::Params& Params);
  void RefreshSheet();
  void RefreshItems(SheetType sheetType, bool posReset);
  void RefreshRecords();

  ExchangeWnd* mWindow = nullptr;
  ExchangeWndUpdateMsg mMsg;
  SheetType mSheetType = SheetType::None;

 private:
  static bool CheckRedPoint(int itemType);
  // Zeroes the counts of every day-reset goods.
  static void ResetDayCounts();
  static WebMallGoodsInfo* CountRow(int shopID);
  void Push();
  void SendExchange(int exchangeID, std::int64_t numLimit);
  // Reloads after an exchange or a closed form: the list without a position reset, the
  // Cost count and the ticker.
  void ReloadAfterExchange();
  static ExchangeWndController* Self();
};
