#pragma once
// The charge activities: the cached activity data with its rules, and the controller of the
// charge activity window (sheets 1 accumulated charge, 2 daily gift, 3 sea-god reward).
//
// The rules read the cache and the server clock at the moment of the call; an absent cache,
// record or list reads as closed, none, 0 or false. Millisecond spans are formed in 64 bits
// and saturate at the 64-bit limits, so no configured cycle length or count overflows.
//
// Every claim and re-sync answer hides the waiting cover, also after the window closed.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "vip/ActivitysData.h"
#include "vip/ChargeActivityWndUpdateMsg.h"
#include "windows/Message.h"

class Window;

class ChargeActivityWndController : public ZR_Singleton<ChargeActivityWndController>, public IMessageHandler {
 public:
  static constexpr int SHEET_CHARGEACCUMULATIVE = 1;
  static constexpr int SHEET_DAILYGIFT = 2;
  static constexpr int SHEET_SEAGODREWARD = 3;
  static constexpr float OPEN_WAITING_SECONDS = 1000;
  static constexpr float CLAIM_WAITING_SECONDS = 100;
  static constexpr int STRING_NO_ACTIVITY = 9401;
  static constexpr float NO_ACTIVITY_TIPS_SECONDS = 2;
  static constexpr int DAILYGIFT_TIPS_TYPE = 2;
  static constexpr std::int64_t DAY_MS = 86400000;

  ChargeActivityWndController();

  // --- the cache and its rules ---

  // Drops the cache, fetches it (action 41, errors shown) and answers this caller {ok} once.
  virtual void GetActivitysData(GLOBAL::Callback callback);
  // Claims a target (action 2105); the callback (a single slot) gets [true, target, rewards]
  // or [false].
  virtual void GetChargeAccumulativeReward(std::int64_t targetMoney, GLOBAL::Callback callback);

  virtual bool IsChargeAccumulativeOpen();
  // The current cycle's first and last millisecond; 0 when not in a cycle.
  virtual std::int64_t ChargeAccumulativeCurStartTimestamp();
  virtual std::int64_t ChargeAccumulativeCurEndTimestamp();
  // The money of the current cycle (whole Ks); a cycle without a payment of its own starts
  // from 0 and no claims (kept in the cache).
  virtual std::int64_t ChargeAccumulativeCurMoney();
  // The targets while open, else null.
  virtual const std::vector<std::optional<Activitys_ChargeAccumulativeOption>>* ChargeAccumulativeCurOptions();
  virtual bool IsChargeAccumulativeGetted(std::int64_t targetMoney);
  virtual bool IsChargeAccumulativeCanGet(std::int64_t targetMoney);
  virtual bool ChargeAccumulativeRedPoint();
  // A payment of `money` (hundredths) was made: counted while the activity is open.
  virtual void ActivityDataChangeForChargeSuccess(std::int64_t money);

  // Whether the daily gift runs: its data loaded, its start come, options offered.
  virtual bool IsDailyGiftOpen();
  virtual int GetDailyGiftDay(int giftID);
  virtual int GetDailyGiftTotalDay(int giftID);
  virtual const Activitys_DailyGiftOptionDayRewards* GetDailyGiftOptionDayReward(int giftID, int day);
  // 0 none, 1 buyable (the current day), 2 another day, 3 bought today.
  virtual int GetDailyGiftState(int giftID, int day);
  // Whether the daily gift's purchase of the current day is still open for option `giftID`.
  virtual bool IsDailyGiftCanBuyToday(int giftID);
  virtual bool IsDailyGiftBuyedToday(int giftID);
  // The price of daily-gift option `giftID` as a 32-bit value; 0 when the data lacks it.
  virtual int GetDailyGiftPrice(int giftID);
  // Daily gift `giftID` was bought.
  virtual void BuyDailyGiftSuccess(int giftID);
  virtual bool DailyGiftRedPoint() { return false; }
  virtual bool IsSeaGodRewardOpen() { return false; }
  virtual bool SeaGodRewardRedPoint() { return false; }
  virtual bool HaveActivity() { return IsChargeAccumulativeOpen() || IsDailyGiftOpen(); }
  // The accumulated-charge activity runs and one of its targets can be claimed.
  virtual bool RedPoint() { return ChargeAccumulativeRedPoint(); }

  // --- the window ---

  // Fetches the data and opens the window on `sheet` when an activity is open; else the
  // callback gets an empty list and a centre tip shows. callback runs when the window closes.
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnSheet(int sheet);
  void OnSheet1GotoCharge(std::int64_t targetMoney);
  void OnSheet1GetReward(std::int64_t targetMoney);
  void OnSheet2InfoType(int shopID);
  void OnSheet2InfoBuy(int shopID, int day);
  void OnClose();

  void RefreshSheetShow();
  void RefreshSheetSelect();
  void RefreshSheetRedPoint();
  void RefreshSheet1InfoAll();
  void RefreshSheet2DayInfoState();
  void SyncDataForDealError();

  // A list of at least two whose last entry is gold gets that entry in second place.
  static std::vector<RewardItemBase> GoldSecond(std::vector<RewardItemBase> rewards);

  // The cache: absent before the first fetch, during every fetch and after a failed one.
  std::optional<ActivitysData> mActivitysData;
  GLOBAL::Callback mGetChargeAccumulativeRewardCallback;

  Window* mWindow = nullptr;
  ChargeActivityWndUpdateMsg mMsg;
  GLOBAL::Callback mCallback;
  int mCurSheet = SHEET_CHARGEACCUMULATIVE;
  int mSheet2InfoType = 0;
  int mSheet2InfoBuyShopID = 0;
  int mSheet2InfoBuyDay = 0;

 private:
  struct Cycle {
    std::int64_t start = 0;
    std::int64_t end = 0;  // last millisecond
  };
  Cycle CurCycle();
  // The cache's accumulated charge after the local cycle reset; null outside a cycle.
  Activitys_ChargeAccumulative* CurChargeAccumulative();
  Activitys_DailyGiftOption* FindDailyGiftOption(int giftID, bool needOpen);
  void Push();
  void OnOpenData();
  void OnClaimAnswer(const GLOBAL::Params& params);
  void OnCashPayCallback(const GLOBAL::Params& params);
};
