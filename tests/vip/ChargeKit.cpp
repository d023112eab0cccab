#include "ChargeKit.h"

#include <utility>

#include "net/web/WebGLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"

namespace viptest {

// Sets the state fields itself and does not call the base class, so showing leaves one record and
// no other effect here.
void RecChargeWnd::Show() {
  mStatus = WND_SHOW;
  mShowState = true;
  Calls().push_back("charge shown");
}

void RecChargeWnd::Hide() {
  mStatus = WND_HIDE;
  mShowState = false;
  Calls().push_back("charge hidden");
}

// Messages that arrive while the window is hidden are dropped, and so are other message types, for
// which the cast gives null.
void RecChargeWnd::Refresh(Message* msg) {
  if (!isShow()) return;
  if (auto* m = dynamic_cast<ChargeActivityWndUpdateMsg*>(msg)) mSeen.push_back(*m);
}

// The time is cut to whole seconds, so 1.5 is recorded as "1s".
void RecTips::ShowCenterWordTips(float showTime, const std::string& content) {
  Calls().push_back("tips " + content + " " + std::to_string(static_cast<int>(showTime)) + "s");
}

// The base setup runs first; the recorders and table rows of this kit are then put on top of it.
void ChargeKit::SetUp() {
  VipKit::SetUp();
  mWnd = &ChargeActivityWnd::Install<RecChargeWnd>();
  SystemTipsWndController::Install<RecTips>();
  MainWndController::Install<RecMain>();
  ChargeActivityWndController::Install<ChargeActivityWndController>();
  // The lobby's red points are asked for by the claims themselves, not after every reply.
  WebGLOBAL::GetHooks().RefreshRedPoint = [] {};
  // The tip's text: its id, so a case sees which text was asked for.
  ZR_StringCfg row;
  row.ID = ChargeActivityWndController::STRING_NO_ACTIVITY;
  row.Content_ZH = "9401";
  row.Content_MW = "9401";
  Table<ZR_StringCfg, ZR_StringCfgManager>({row});
  // The server's calendar in the same +06:30 zone as its day (TimeZone in hundredths of an hour).
  ZR_ConstantConfig k;
  k.ID = 1;
  k.TimeZone = 650;
  Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({k});
}

Activitys_ChargeAccumulativeOption ChargeKit::Target(std::int64_t money, std::vector<RewardItemBase> rewards) {
  Activitys_ChargeAccumulativeOption o;
  o.TargetMoney = money;
  o.Rewards = std::move(rewards);
  return o;
}

Activitys_ChargeAccumulative ChargeKit::Accumulative(std::int64_t start, int d, int c,
                                                     std::vector<Activitys_ChargeAccumulativeOption> targets) {
  Activitys_ChargeAccumulative a;
  a.StartTimestamp = start;
  a.CycleDay = d;
  a.CycleCount = c;
  // The list is created even without targets, so an empty list stays distinct from an absent one.
  a.Options.emplace();
  for (auto& t : targets) a.Options->push_back(std::move(t));
  return a;
}

Activitys_DailyGiftOption ChargeKit::Pack(int id, std::int64_t price, int days, int lastDay, std::int64_t lastTime) {
  Activitys_DailyGiftOption o;
  o.ID = id;
  o.Price = price;
  o.LastBuyDay = lastDay;
  o.LastBuyTimestamp = lastTime;
  o.DayRewards.emplace();
  for (int k = 1; k <= days; ++k) {
    Activitys_DailyGiftOptionDayRewards d;
    d.Day = k;
    // The count equals the day, so a claimed reward names its day: day 3 gives 3 of type 2.
    d.Rewards = {R(2, k)};
    o.DayRewards->push_back(d);
  }
  return o;
}

Activitys_DailyGift ChargeKit::Daily(std::int64_t start, std::vector<Activitys_DailyGiftOption> packs) {
  Activitys_DailyGift g;
  g.StartTimestamp = start;
  g.Options.emplace();
  for (auto& p : packs) g.Options->push_back(std::move(p));
  return g;
}

// Replaces the controller's whole activity data; an argument without a value leaves that activity
// absent.
void ChargeKit::Cache(std::optional<Activitys_ChargeAccumulative> a, std::optional<Activitys_DailyGift> g) {
  ActivitysData d;
  d.ChargeAccumulativeData = std::move(a);
  d.DailyGiftData = std::move(g);
  Ctl().mActivitysData = std::move(d);
}

std::string ChargeKit::Json(std::optional<Activitys_ChargeAccumulative> a, std::optional<Activitys_DailyGift> g) {
  ActivitysData d;
  d.ChargeAccumulativeData = std::move(a);
  d.DailyGiftData = std::move(g);
  return d.ToJson().dump();
}

}  // namespace viptest
