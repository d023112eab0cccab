/*
 * Drives the shop controller against recording windows, fixed shop tables and a scripted web
 * server. SetUp starts the server and the entry object first, then installs the recorders and
 * fills the player and the tables. A case queues replies with Script, presses buttons through
 * Command, runs frames with RunUntil, and reads the window's deliveries with Take. A payment takes
 * another path: its order request hangs, and PayAnswers calls the waiting callback directly. The
 * request log and the reply queues are shared with the server's handler, so they are touched under
 * mMutex.
 */
#include "ShopKit.h"

#include <memory>
#include <thread>
#include <tuple>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopItemConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "windows/MessageManager.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "shop/CashPayDeal.h"

namespace shoptest {

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

constexpr const char* kPath = "/api/WebService/Handle";

std::string Six(int t, std::int64_t n, bool p) {
  return std::to_string(t) + "x" + std::to_string(n) + (p ? "g" : "");
}

// Copies the first count entries, stopping early if the list is shorter and skipping null ones.
// With count 3 and a null second entry, the result holds the first and the third.
template <class Info>
std::vector<Info> Valid(const std::vector<std::shared_ptr<Info>>& list, int count) {
  std::vector<Info> out;
  for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
    if (list[i]) out.push_back(*list[i]);
  return out;
}

}  // namespace

void RecShopWnd::Show() {
  mStatus = WND_SHOW;
  mShowState = true;
  ++mShows;
}

void RecShopWnd::Hide() {
  mStatus = WND_HIDE;
  mShowState = false;
  ++mHides;
}

void RecShopWnd::Refresh(Message* msg) {
  // A delivery to a hidden window is dropped, so mSeen stays empty until Show has run.
  if (!isShow()) return;
  auto* m = dynamic_cast<ShopWndNewUpdateMsg*>(msg);
  if (!m) return;
  // The message is copied whole, but its item lists hold shared pointers, so the copy still points
  // at the window's own entries. Later updates would change them, which is why the lists are also
  // copied by value below.
  ShopSeen seen{*m, {}, {}, {}, {}, {}};
  std::vector<std::string> parts;
  if (m->updateSheet) parts.push_back("sheet");
  if (m->updateThirdTypeExtendGive) parts.push_back("extend");
  if (m->updateBase) parts.push_back("base");
  if (m->mGiftPanelUpdateMsg.updateAll) parts.push_back("gift");
  if (m->mGoldPanelUpdateMsg.updateAll) parts.push_back("gold");
  if (m->mDiamondPanelUpdateMsg.updateAll) parts.push_back("diamond");
  if (m->mItemPanelUpdateMsg.updateAll) parts.push_back("item");
  if (m->mCannonPanelUpdateMsg.updateAll) parts.push_back("cannon");
  if (m->mCannonPanelUpdateMsg.updateSelectedInfo) parts.push_back("tips");
  if (m->mCannonPanelUpdateMsg.updateModule) parts.push_back("module");
  // Names are joined in the fixed order of the checks above, not in the order the flags were set:
  // a gold update that also changes the selected cannon info reads "gold+tips".
  for (std::size_t i = 0; i < parts.size(); ++i) seen.parts += (i ? "+" : "") + parts[i];
  seen.gold = Valid(m->mGoldPanelUpdateMsg.mItemInfos, m->mGoldPanelUpdateMsg.mItemNum);
  seen.diamond = Valid(m->mDiamondPanelUpdateMsg.mItemInfos, m->mDiamondPanelUpdateMsg.mItemNum);
  seen.items = Valid(m->mItemPanelUpdateMsg.mItemInfos, m->mItemPanelUpdateMsg.mItemNum);
  seen.cannons = Valid(m->mCannonPanelUpdateMsg.mItemInfos, m->mCannonPanelUpdateMsg.mItemNum);
  mSeen.push_back(std::move(seen));
}

void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
  std::string out = "list[";
  for (std::size_t i = 0; i < itemBases.size(); ++i)
    out +=
        (i ? "," : "") + std::to_string(itemBases[i].ItemType) + "x" + std::to_string(itemBases[i].ItemNum);
  mShown.push_back(out + "]");
  // The callback is kept and not run, so the case decides when the popup counts as closed. Both
  // overloads add one text and one callback, so equal indexes in mShown and mCallbacks belong to
  // the same popup.
  mCallbacks.push_back(std::move(callback));
}

void RecRewards::ShowWnd(int t1, std::int64_t n1, bool p1, int t2, std::int64_t n2, bool p2, int t3,
                         std::int64_t n3, bool p3, int t4, std::int64_t n4, bool p4, int t5, std::int64_t n5,
                         bool p5, int t6, std::int64_t n6, bool p6, GLOBAL::Callback callback) {
  mShown.push_back("six[" + Six(t1, n1, p1) + "," + Six(t2, n2, p2) + "," + Six(t3, n3, p3) + "," +
                   Six(t4, n4, p4) + "," + Six(t5, n5, p5) + "," + Six(t6, n6, p6) + "]");
  mCallbacks.push_back(std::move(callback));
}

void ShopKit::SetUp() {
  ShopFixture::SetUp();
  ASSERT_TRUE(mServer.Started());
  mServer.SetHandler([this](const HttpTestRequest& r) {
    // Held for the whole answer, because the handler uses mActions, mBodies and mReplies, which
    // the case reads and fills through Script, Actions and Bodies.
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    // A body that does not parse, or has no ActionId, is logged as action -1, so the request still
    // shows up in Actions.
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    mActions.push_back(action);
    mBodies.push_back(r.body);
    HttpTestResponse never;
    // The request has already been logged at this point, so a case can still check the order's
    // body although no answer comes.
    never.neverAnswer = true;
    if (action == 6) return never;  // the order of a purchase: its caller is answered by the case
    auto& queue = mReplies[action];
    // A request that no Script call prepared gets an error, not a default success, so an
    // unexpected call shows up as a failed one.
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    if (reply.broken) return HttpTestResponse::Text(500, "down");
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", kNow}};
    // Data carries the reply as a JSON string, not as a nested object: the text {"Records":[]} is
    // sent with its quotes escaped. With an error code Data is null, and the scripted text is
    // ignored.
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  });
  // Comes before the lines below because it sets mMain, which the server time needs, and because
  // it serves the tables that Texts and Table load from.
  StartEntry();
  // In milliseconds: 650 hundredths of an hour times 36000 is 23400000, or 6.5 hours. The TimeZone
  // of 650 in the constant table below states the same zone, and the two must be changed together.
  GLOBAL::s_lTimeZone = kZone;
  mMain->SetServerTimeStamp(kNow);
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
  Texts({{1203, "Pay {0} for {1}?"}, {1206, "Not enough items"}, {1208, "VIP level too low"}});

  // After the entry's start: the message manager it starts forgets earlier handlers.
  if (mRecordingWindow) mWnd = &ShopWndNew::Install<RecShopWnd>();
  mRewards = &RewardGettedWndController::Install<RecRewards>();
  mVIP = &VIPWndController::Install<RecVIP>();
  mRecords = &CashPayRecordWndController::Install<RecRecords>();
  auto preview = std::make_unique<RecPreview>();
  // The backpack controller takes ownership on the next line, so the plain pointer is fetched
  // first; it is only valid while that controller keeps the module.
  mPreview = preview.get();
  BackpackWndController::Instance().mCannonViewModule = std::move(preview);
  ShopWndNewController::Install<ShopWndNewController>();

  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerData& p = Player();
  p.mRoleBaseData.ulStateFlag = static_cast<std::uint64_t>(EPlayerStateFlag::NotNewGiftShop);
  // Equal to the server time, so the player's last daily refresh falls on the current day.
  p.mFreshDayTime = kNow;
  p.mRoleVIPData.iLevel = 1;
  p.mRoleVIPData.lEXP = 50;
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  // Enough of item 2 for either row of the item table: two of shop item 7 at 1000 each, or forty
  // of shop item 8 at 50 each.
  PlayerDataGLOBAL::SetItemNum(2, 2000);

  std::vector<ZR_PayBaseConfig> pay;
  // Each tuple is a pay ID, a price and a channel. ID 999 is left out on purpose of the lookups:
  // gold row 41 and gift row 4 name it and so find no pay row.
  for (auto [id, price, channel] : std::vector<std::tuple<int, int, int>>{{1, 150000, 6},
                                                                          {2, 99, 6},
                                                                          {3, 500000, 1},
                                                                          {11, 200000, 6},
                                                                          {51, 99900, 1},
                                                                          {52, 159900, 1},
                                                                          {53, 159900, 6},
                                                                          {201, 300000, 1},
                                                                          {202, 100000, 1},
                                                                          {203, 300000, 6}}) {
    ZR_PayBaseConfig row;
    row.PayID = id;
    row.Price = price;
    row.ThirdPayType = channel;
    pay.push_back(row);
  }
  Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>(pay);
  // The shop IDs are not in ascending order. Row 41 has the highest percent, 90, but no pay row,
  // so the highest among the rows with a price is 25, from row 40. Row 5 has a negative percent.
  Table<ZR_ShopGoldConfig, ZR_ShopGoldConfigManager>({{.ShopID = 27,
                                                       .PayType = 6,
                                                       .PayID = 1,
                                                       .RewardItemType = 1,
                                                       .RewardItemNum = 1000,
                                                       .ExternGivePercent = 10},
                                                      {.ShopID = 40,
                                                       .PayType = 6,
                                                       .PayID = 2,
                                                       .RewardItemType = 103,
                                                       .RewardItemNum = 5,
                                                       .FirstDoubleType = 1,
                                                       .ExternGivePercent = 25},
                                                      {.ShopID = 5,
                                                       .PayType = 1,
                                                       .PayID = 3,
                                                       .RewardItemType = 1,
                                                       .RewardItemNum = 9000,
                                                       .FirstDoubleType = 2,
                                                       .ExternGivePercent = -5},
                                                      {.ShopID = 41,
                                                       .PayType = 6,
                                                       .PayID = 999,
                                                       .RewardItemType = 1,
                                                       .RewardItemNum = 1,
                                                       .ExternGivePercent = 90}});
  // Row 62 shares pay ID 3 with gold row 5, so a pay ID alone does not tell which good was bought.
  Table<ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager>({{.ShopID = 61,
                                                             .PayType = 6,
                                                             .PayID = 11,
                                                             .RewardItemType = 2,
                                                             .RewardItemNum = 300,
                                                             .FirstDoubleType = 3,
                                                             .ExternGivePercent = 15},
                                                            {.ShopID = 62,
                                                             .PayType = 1,
                                                             .PayID = 3,
                                                             .RewardItemType = 104,
                                                             .RewardItemNum = 30,
                                                             .ExternGivePercent = 7}});
  // One gift of type 1 and three of type 2. Gifts 2 and 3 have the same price, 159900, but
  // different channels, 1 and 6.
  Table<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager>({{.ShopID = 1, .ShopType = 1, .PayID = 51},
                                                      {.ShopID = 2, .ShopType = 2, .PayID = 52},
                                                      {.ShopID = 3, .ShopType = 2, .PayID = 53},
                                                      {.ShopID = 4, .ShopType = 2, .PayID = 999}});
  std::vector<ZR_ShopItemConfig> items(2);
  items[0].ShopID = 7;
  items[0].ConsumeItemType = 2;
  items[0].ConsumeItemNum = 1000;
  items[0].ItemType = 5;
  items[0].Desc = "bomb";
  items[1].ShopID = 8;
  items[1].ConsumeItemType = 2;
  items[1].ConsumeItemNum = 50;
  items[1].ItemType = 6;
  items[1].Desc = "lock";
  Table<ZR_ShopItemConfig, ZR_ShopItemConfigManager>(items);
  std::vector<ZR_CannonTypeConfig> types(2);
  types[0].CannonType = 101;
  types[0].CannonName = "Dragon";
  types[0].Desc = "breathes fire";
  types[1].CannonType = 102;
  types[1].CannonName = "Shark";
  types[1].ValidTime = 7;
  types[1].Desc = "bites";
  Table<ZR_CannonTypeConfig, ZR_CannonTypeConfigManager>(types);
  std::vector<ZR_ShopCannonConfig> cannons;
  // Rows 31 and 32 sell cannon 101 at the same price through channels 6 and 1, with 100 and 500
  // extra gold to tell them apart. Row 34 names cannon type 150, which the type table above does
  // not have.
  for (auto [shopID, payType, payID, cannonType, gold] : std::vector<std::tuple<int, int, int, int, int>>{
           {31, 6, 203, 101, 100}, {32, 1, 201, 101, 500}, {33, 1, 202, 102, 0}, {34, 1, 201, 150, 0}}) {
    ZR_ShopCannonConfig row;
    row.ShopID = shopID;
    row.PayType = payType;
    row.PayID = payID;
    row.CannonType = cannonType;
    row.ExternGoldNum = gold;
    cannons.push_back(row);
  }
  Table<ZR_ShopCannonConfig, ZR_ShopCannonConfigManager>(cannons);
  Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(
      {{.VIPLv = 0, .OpenNeedExp = 100}, {.VIPLv = 1, .OpenNeedExp = 400}, {.VIPLv = 2, .OpenNeedExp = 900}});
  Table<ZR_ConstantConfig, ZR_ConstantConfigManager>(
      {{.ID = 1, .MoneyToVIPExp = 10, .ShopGiftLimitVIPLv = 1, .TimeZone = 650}});
}

void ShopKit::TearDown() {
  // The zone and the player are statics that outlive the fixture, so they are put back here to
  // keep them from reaching the next case.
  GLOBAL::s_lTimeZone = 0;
  PlayerDataGLOBAL::mPlayerData.reset();
  ShopFixture::TearDown();
}

void ShopKit::OpenChannels(std::initializer_list<int> channels) {
  // The array order is the channel numbering: channel 1 is flags[0], WAVEPAY, and channel 6 is
  // flags[5], GOOGLEPAY. There is no range check, so callers must stay within 1 to 6.
  bool* flags[] = {&ShopWndNewController::WAVEPAY_OPEN,  &ShopWndNewController::CODAPAY_OPEN,
                   &ShopWndNewController::KBZPAY_OPEN,   &ShopWndNewController::BLUEPLANET_OPEN,
                   &ShopWndNewController::OKDOLLAR_OPEN, &ShopWndNewController::GOOGLEPAY_OPEN};
  // The flags are statics, so those left open by an earlier call are closed first.
  for (bool* f : flags) *f = false;
  for (int c : channels) *flags[c - 1] = true;
}

PlayerData& ShopKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }

void ShopKit::Command(int cmd, int arg1) {
  ShopWndNew& wnd = ShopWndNew::Instance();
  // The window's own message object is reused. Only cmd and arg1 are set, so its other fields keep
  // what they held before.
  wnd.mNotifyMsg.cmd = cmd;
  wnd.mNotifyMsg.arg1 = arg1;
  wnd.SendMessage(&wnd.mNotifyMsg);
}

std::vector<ShopSeen> ShopKit::Take() {
  if (!mWnd) return {};
  std::vector<ShopSeen> out = std::move(mWnd->mSeen);
  // A moved-from vector has no promised content, so it is cleared to make the next Take start from
  // nothing.
  mWnd->mSeen.clear();
  return out;
}

std::vector<std::string> ShopKit::Parts(const std::vector<ShopSeen>& seen) {
  std::vector<std::string> out;
  for (const ShopSeen& s : seen) out.push_back(s.parts);
  return out;
}

// Searches from the newest delivery backwards. The result points into the given vector, so that
// vector must outlive it; LastTaken keeps its list in mTaken for this reason.
const ShopSeen* ShopKit::Last(const std::vector<ShopSeen>& seen, const std::string& part) const {
  for (auto it = seen.rbegin(); it != seen.rend(); ++it)
    if (("+" + it->parts + "+").find("+" + part + "+") != std::string::npos) return &*it;
  return nullptr;
}

void ShopKit::Script(int action, Reply reply) {
  std::lock_guard<std::mutex> lock(mMutex);
  // Replies queue up per action and are used once each, in the order they were scripted.
  mReplies[action].push_back(std::move(reply));
}

std::vector<int> ShopKit::Actions() {
  std::lock_guard<std::mutex> lock(mMutex);
  // Returns a copy made under the lock, so the case can inspect it while further requests arrive.
  return mActions;
}

std::vector<std::string> ShopKit::Bodies() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mBodies;
}

// Tests the condition before the first frame, so one that already holds costs no Step. The bound
// is real time, while each round advances the game by a sixtieth of a second and sleeps about a
// millisecond, which gives the server time to answer.
bool ShopKit::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool ShopKit::PayStarted() const { return static_cast<bool>(CashPayDeal::mCallback); }

void ShopKit::PayAnswers(GLOBAL::Params answer) {
  // A payment that does not start in time fails the case and returns from this method only; the
  // caller's next lines still run.
  ASSERT_TRUE(RunUntil([this] { return PayStarted(); }));
  GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
  // Cleared before the call, so that a new payment started inside the callback keeps its own
  // callback and PayStarted reports it.
  CashPayDeal::mCallback = nullptr;
  WaitingWndController::Instance().ForceHideWnd();
  callback(answer);
}

}  // namespace shoptest
