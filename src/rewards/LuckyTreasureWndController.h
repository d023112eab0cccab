#pragma once
// The lucky-treasure raffle's list window controller, and the raffle's seven web actions
// (68 to 74) with the cached treasure list and the state predicates over a treasure.
//
// Every action sends logged in with errors shown. Each action has one callback slot: a call
// replaces it, and a reply goes to whatever the slot holds when it arrives ({true, record}
// or {false}; an empty slot is skipped). Every successful period reply (69) also reaches the
// list window (UpdateSingleData) and the detail window, whoever asked.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "rewards/LuckyTreasureWnd.h"
#include "windows/Message.h"

class LuckyTreasureWndController : public ZR_Singleton<LuckyTreasureWndController>, public IMessageHandler {
 public:
  using WebRequest_GetLuckyTreasureData = ::WebRequest_GetLuckyTreasureData;
  using WebRequest_GetLuckyTreasureNowData = ::WebRequest_GetLuckyTreasureNowData;
  using WebRequest_GetLuckyTreasureRecordData = ::WebRequest_GetLuckyTreasureRecordData;
  using WebRequest_GetLuckyTreasureRewardData = ::WebRequest_GetLuckyTreasureRewardData;
  using WebRequest_GetLuckyTreasureRewardHistoryData = ::WebRequest_GetLuckyTreasureRewardHistoryData;
  using WebRequest_BuyLuckyTreasureCode = ::WebRequest_BuyLuckyTreasureCode;
  using WebRequest_LuckyTreasureBet = ::WebRequest_LuckyTreasureBet;

  static constexpr const char* TEXT_BET_DONE = "{0} ႀကိမ္ ေအာင္ျမင္စြာ ဝယ္ယူခဲ့သည္";
  static constexpr float BET_TOAST_SECONDS = 2;
  static constexpr int TEXT_VIP_LIMIT = 517;

  LuckyTreasureWndController();

  // --- the web actions ---
  // 68: empties the cache, then keeps the reply; {ok}.
  virtual void GetLuckyTreasureData(GLOBAL::Callback callback);
  // 69: one period's state.
  virtual void GetLuckyTreasureNowData(std::int64_t treasureId, std::int32_t period, GLOBAL::Callback callback,
                                       bool showCover);
  // 70: the player's records; 71: the prizes handed out; 72: a treasure's drawn periods.
  virtual void GetLuckyTreasureRecordData(GLOBAL::Callback callback);
  virtual void GetLuckyTreasureRewardData(GLOBAL::Callback callback);
  virtual void RGetLuckyTreasureRewardHistoryData(std::int64_t treasureId, GLOBAL::Callback callback);
  // 73: the player's codes of a period.
  virtual void BuyLuckyTreasureCode(std::int64_t treasureId, std::int32_t period, GLOBAL::Callback callback);
  // 74: buys codes; on success the price is taken from the player's item and a toast shown.
  virtual void LuckyTreasureBet(std::int64_t treasureId, std::int32_t period, std::int32_t betNumber,
                                GLOBAL::Callback callback);

  // The cached list (none while a fetch runs or after a failed one).
  const std::optional<WebResponse_GetLuckyTreasureData>& LuckyTreasureData() const { return mGetLuckyTreasureData; }
  // Whether the lobby shows the raffle's button: the cache lists a treasure.
  virtual bool IsShowEnterBtn();

  // --- predicates over a treasure, on the server clock ---
  static bool IsTreasurePreheat(const DtoLuckyTreasureData& data);
  static bool IsTreasureFinished(const DtoLuckyTreasureData& data);
  static bool IsTreasureUnderway(const DtoLuckyTreasureData& data);
  static bool IsTreasureShow(const DtoLuckyTreasureData& data);

  // --- the list window ---
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  // While the window shows: hands one period reply to its entry.
  virtual void UpdateSingleData(const WebResponse_GetLuckyTreasureNowData& data);
  void VIPLevelLimitCallback(bool OK);
  void GetLuckyTreasureDataForShowCallback(const GLOBAL::Params& Params);

  // The reply handlers of the actions (the transport's result list).
  void OnGetLuckyTreasureData(const GLOBAL::Params& Params);
  void OnGetLuckyTreasureNowData(const GLOBAL::Params& Params);
  void OnLuckyTreasureBet(const GLOBAL::Params& Params);

  std::optional<WebResponse_GetLuckyTreasureData> mGetLuckyTreasureData;
  GLOBAL::Callback mGetLuckyTreasureDataCallback;
  GLOBAL::Callback mGetLuckyTreasureNowDataCallback;
  GLOBAL::Callback mGetLuckyTreasureRecordDataCallback;
  GLOBAL::Callback mGetLuckyTreasureRewardDataCallback;
  GLOBAL::Callback mGetLuckyTreasureRewardHistoryDataCallback;
  GLOBAL::Callback mBuyLuckyTreasureCodeCallback;
  GLOBAL::Callback mLuckyTreasureBetCallback;
  bool mGetLuckyTreasureNowDataShowCover = false;

  LuckyTreasureWnd* mWindow = nullptr;
  LuckyTreasureWndUpdateMsg mMsg;
};
