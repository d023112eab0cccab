#pragma once
// The shop controller's world: a recording shop window, a recording cannon preview, rewards
// popup, VIP window and pay-records window, the shop tables of a few goods, a player, and a
// scripted loopback web server for the unfinished-order check and the item purchase. The
// cash payment itself is answered at its callback: its order request is never answered.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "player/PlayerData.h"
#include "rewards/RewardGettedWndController.h"
#include "room/CannonViewModule.h"
#include "shop/CashPayRecordWndController.h"
#include "shop/ShopWndNew.h"
#include "shop/ShopWndNewController.h"
#include "support/HttpTestServer.h"
#include "vip/VIPWndController.h"

namespace shoptest {

// One delivery to the window, with the valid entries copied out (the record is reused).
struct ShopSeen {
  ShopWndNewUpdateMsg msg;
  std::vector<ShopWndNewUpdateMsg::GoldPanelItemInfo> gold, diamond;
  std::vector<ShopWndNewUpdateMsg::ItemPanelItemInfo> items;
  std::vector<ShopWndNewUpdateMsg::CannonPanelItemInfo> cannons;
  // The parts it carries: "sheet", "extend", "base", "gift", "gold", "diamond", "item",
  // "cannon", "tips", "module", joined by "+".
  std::string parts;
};

// Shows without a layout and keeps what it is handed while shown.
class RecShopWnd : public ShopWndNew {
 public:
  void Show() override;
  void Hide() override;
  void Refresh(Message* msg) override;

  std::vector<ShopSeen> mSeen;
  int mShows = 0;
  int mHides = 0;
};

class RecPreview : public CannonViewModule {
 public:
  void Show() override { mLog.push_back("show"); }
  void Hide() override { mLog.push_back("hide"); }
  void RefreshCannon(int cannonId, const std::string&) override {
    mLog.push_back("load " + std::to_string(cannonId));
  }
  void CannonPlayFire() override { mLog.push_back("fire"); }
  void Clear() override { mLog.push_back("clear"); }
  std::vector<std::string> mLog;
};

// The popup forms as text ("list[1x500,2x3]", "six[1x100g,2x5g,3x1,0x0,0x0,0x0]"), with the
// callback each was given.
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  void ShowWnd(int t1, std::int64_t n1, bool p1, int t2, std::int64_t n2, bool p2, int t3, std::int64_t n3,
               bool p3, int t4, std::int64_t n4, bool p4, int t5, std::int64_t n5, bool p5, int t6,
               std::int64_t n6, bool p6, GLOBAL::Callback callback) override;
  std::vector<std::string> mShown;
  std::vector<GLOBAL::Callback> mCallbacks;
};

class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) override {
    mLevels.push_back(vipLevel);
    mCallback = std::move(callback);
    mParamsSize = Params.size();
  }
  std::vector<int> mLevels;
  GLOBAL::Callback mCallback;
  std::size_t mParamsSize = 99;
};

class RecRecords : public CashPayRecordWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    ++mShows;
    mWithCallback = static_cast<bool>(callback);
  }
  int mShows = 0;
  bool mWithCallback = false;
};

class ShopKit : public ShopFixture {
 protected:
  // Noon of 2023-11-14 in a +06:30 server zone.
  static constexpr std::int64_t kZone = 650 * 36000;
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kNow = 1700000000000 / kDay * kDay - kZone + kDay / 2;

  void SetUp() override;
  void TearDown() override;

  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // Only these channels open (1 to 6).
  static void OpenChannels(std::initializer_list<int> channels);
  PlayerData& Player();
  ShopWndNewController& Shop() { return ShopWndNewController::Instance(); }
  // Sends a window command as the window's buttons do.
  void Command(int cmd, int arg1 = 0);

  // The deliveries since the last call, and their parts.
  std::vector<ShopSeen> Take();
  static std::vector<std::string> Parts(const std::vector<ShopSeen>& seen);
  // The last delivery that carries a part.
  const ShopSeen* Last(const std::vector<ShopSeen>& seen, const std::string& part) const;
  // Take, kept until the next call, then Last.
  const ShopSeen* LastTaken(const std::string& part) {
    mTaken = Take();
    return Last(mTaken, part);
  }
  std::vector<ShopSeen> mTaken;

  // --- the web server ---
  struct Reply {
    int code = 0;
    std::string data;
    bool broken = false;
  };
  void Script(int action, Reply reply);
  std::vector<int> Actions();
  std::vector<std::string> Bodies();
  bool RunUntil(const std::function<bool()>& pred,
                std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
  // The unfinished-order check answers "nothing unfinished" (or an error).
  void CheckAnswers(bool goOn) { Script(44, goOn ? Reply{0, R"({"Records":[]})"} : Reply{17, ""}); }
  // Waits until the payment started, then answers its caller.
  void PayAnswers(GLOBAL::Params answer);
  bool PayStarted() const;

  // Cleared before SetUp to keep the shop's own window with its shipped layout in place of
  // the recording one (Take then sees nothing).
  bool mRecordingWindow = true;

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::vector<int> mActions;
  std::vector<std::string> mBodies;

  RecShopWnd* mWnd = nullptr;
  RecPreview* mPreview = nullptr;
  RecRewards* mRewards = nullptr;
  RecVIP* mVIP = nullptr;
  RecRecords* mRecords = nullptr;
};

}  // namespace shoptest
