#pragma once
// The charge activities' world: the VIP kit's entry object, loopback web server and
// recording stand-ins, plus a recording charge activity window, centre tips and lobby red
// points, and builders of activity data on the kit's +06:30 server clock.

#include <cstdint>
#include <string>
#include <vector>

#include "VipKit.h"
#include "lobby/MainWndController.h"
#include "popups/SystemTipsWnd.h"
#include "vip/ActivitysData.h"
#include "vip/ChargeActivityWnd.h"
#include "vip/ChargeActivityWndController.h"

namespace viptest {

// Shows without a layout and keeps a copy of every update it gets while shown.
class RecChargeWnd : public ChargeActivityWnd {
 public:
  void Show() override;
  void Hide() override;
  void Refresh(Message* msg) override;
  std::vector<ChargeActivityWndUpdateMsg> mSeen;
};

class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float showTime, const std::string& content) override;
};

class RecMain : public MainWndController {
 public:
  void RefreshRedPoint() override { Calls().push_back("lobby red points"); }
};

class ChargeKit : public VipKit {
 protected:
  static constexpr std::int64_t kMidnight = kNow - kDay / 2;  // today's start on the server

  void SetUp() override;
  ChargeActivityWndController& Ctl() { return ChargeActivityWndController::Instance(); }
  void At(std::int64_t ms) { mMain->SetServerTimeStamp(ms); }

  static RewardItemBase R(int type, std::int64_t num) { return RewardItemBase(type, num, false); }
  static Activitys_ChargeAccumulativeOption Target(std::int64_t money, std::vector<RewardItemBase> rewards = {});
  // An accumulated charge of d-day cycles, c of them, from start.
  static Activitys_ChargeAccumulative Accumulative(std::int64_t start, int d, int c,
                                                   std::vector<Activitys_ChargeAccumulativeOption> targets = {});
  // A pack with `days` day entries (day k gives k diamonds), bought last on lastDay at lastTime.
  static Activitys_DailyGiftOption Pack(int id, std::int64_t price, int days, int lastDay = 0,
                                        std::int64_t lastTime = 0);
  static Activitys_DailyGift Daily(std::int64_t start, std::vector<Activitys_DailyGiftOption> packs);
  // The cache as the rules see it.
  void Cache(std::optional<Activitys_ChargeAccumulative> a, std::optional<Activitys_DailyGift> g);
  // The JSON of a cache, for a scripted fetch.
  static std::string Json(std::optional<Activitys_ChargeAccumulative> a, std::optional<Activitys_DailyGift> g);

  RecChargeWnd* mWnd = nullptr;
};

}  // namespace viptest
