// The magic-gold exchange by clicks against the local test server on loopback: the list
// window's card ring (steps with their wraps, short tables, drags and the button while the
// ring slides), the confirmation's amount rules, and the exchange with its booking of the
// server's reply.

#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "foundation/GameEntry.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "shop/ExchangeWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "vip/VIPWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;
using Ring = MagicGoldExchangeRing;

// Used as the consumed item type in the table rows and as the package key on both sides, so the
// price and the holding refer to the same item.
constexpr int kMagicGold = 5;
constexpr int kToken = 111;
// The server account that Hold edits and ServerItem reads; its balances are compared with the
// client's after an exchange.
constexpr const char* kAccount = "999RANKFILL";
constexpr const char* kInfo = "MagicGoldExchangeWnd/FontPanel/MyInfo/";
constexpr const char* kSure = "MagicGoldExchangeSureWnd/AniObj/";
// Lies below kSure: the amount, the price and the two exchange buttons are under this path, while
// the confirmation's arrows and own numbers are addressed from kSure.
constexpr const char* kItem = "MagicGoldExchangeSureWnd/AniObj/ExchangeInfos/Item/Obj/";

// Keeps the callback handed to the rewards window, so a test can close that window when it
// chooses. It is static and outlives a test, which is why SetUp and TearDown both empty it.
GLOBAL::Callback& RewardsClose() {
  static GLOBAL::Callback close;
  return close;
}

class RecRewards : public RewardGettedWndController {
 public:
  // Writes one entry per show, each reward as type:number, so 6000 of type 1 and 6 of type 2
  // become "rewards 1:6000 2:6". The callback is stored and not run; the confirmation therefore
  // stays open until the test invokes it.
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback callback) override {
    std::string text = "rewards";
    for (const RewardItemBase& r : items) text += " " + std::to_string(r.ItemType) + ":" + std::to_string(r.ItemNum);
    Calls().push_back(text);
    RewardsClose() = std::move(callback);
  }
};

class RecCentre : public SystemTipsWndController {
 public:
  // The seconds are cut to a whole number, so 2.0 is recorded as 2 and a fraction would not show
  // in the record.
  void ShowCenterWordTips(float seconds, const std::string& content) override {
    Calls().push_back("centre " + content + " " + std::to_string(static_cast<int>(seconds)));
  }
};

class RecRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};

class RecVIP : public VIPWndController {
 public:
  // Records the level and drops the callback and parameters, so nothing is called back from the
  // VIP window in these tests.
  void ShowWnd(int vipLevel, GLOBAL::Callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel));
  }
};

class RecMall : public ExchangeWndController {
 public:
  void ShowWnd(SheetType sheetType) override { Calls().push_back("mall " + std::to_string(static_cast<int>(sheetType))); }
};

class RecCountTips : public MagicHuntExchangeCountTipsWndController {
 public:
  void ShowWnd() override { Calls().push_back("count tips"); }
};

// Runs the real list and confirmation with recorders in place of the windows they open. Tables and
// balances are set through Rows and Hold, and the checks read labels, the ring's state, the
// recorded calls and the server's log.
class MagicGoldExchangeWndTest : public SheetWndTest {
 protected:
  // The order matters: the base fixture first, then the recorders, then the string and VIP tables,
  // because Rows loads those two along with its own. Hold comes last and gives 5000 magic gold, 10
  // tokens and no used exchange.
  void SetUp() override {
    SheetWndTest::SetUp();
    RewardsClose() = nullptr;
    RewardGettedWndController::Install<RecRewards>();
    SystemTipsWndController::Install<RecCentre>();
    RoleInfoTipsWndController::Install<RecRoleTips>();
    VIPWndController::Install<RecVIP>();
    ExchangeWndController::Install<RecMall>();
    MagicHuntExchangeCountTipsWndController::Install<RecCountTips>();
    // The texts are made from their ids, so a recorded toast tells which string was chosen. The
    // expected toasts show T3001 without its {0}.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(
        std::vector<ZR_StringCfg>{{3001, "T3001{0}", "T3001{0}"}, {3301, "T3301", "T3301"}, {3302, "T3302", "T3302"}});
    // VIP 0 has 4 free exchanges a day, VIP 1 has 200.
    std::vector<ZR_VIPLevelConfig> vip(2);
    vip[0].VIPLv = 0;
    vip[0].MagicGoldExchangeCount = 4;
    vip[1].VIPLv = 1;
    vip[1].MagicGoldExchangeCount = 200;
    mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable(vip);
    Rows(5);
    Hold(5000, 10, 0);
  }
  void TearDown() override {
    RewardsClose() = nullptr;
    SheetWndTest::TearDown();
  }

  // Rows 1..n: row r costs 100 r magic gold and gives 1000 r gold and r diamonds a unit.
  void Rows(int n) {
    // Row 2, for example, costs 200 and gives 2000 gold and 2 diamonds, so three units of it cost
    // 600 and give 6000 and 6.
    std::vector<ZR_MagicGoldExchangeConfig> rows;
    for (int r = 1; r <= n; ++r) {
      ZR_MagicGoldExchangeConfig row;
      row.ID = r;
      row.ConsumeItemType = kMagicGold;
      row.ConsumeItemNum = 100 * r;
      row.Reward1ItemType = 1;
      row.Reward1ItemNum = 1000 * r;
      row.Reward2ItemType = 2;
      row.Reward2ItemNum = r;
      rows.push_back(row);
    }
    mTables[ZR_MagicGoldExchangeConfigManager::TABLE_NAME] = ZR_MagicGoldExchangeConfig::Schema().EncodeTable(rows);
    // Reads mTables at the time of each load, so a changed entry takes effect at the next
    // LoadTable. The lambda holds the fixture's pointer and must not be called after the fixture
    // is gone. A name without an entry yields nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    // Loading again here is what lets a test call Rows a second time with another number of rows.
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_VIPLevelConfigManager::Instance().LoadTable();
    ZR_MagicGoldExchangeConfigManager::Instance().LoadTable();
  }
  // The same magic gold, tokens and used free exchanges on both sides.
  void Hold(std::int64_t gold, std::int64_t tokens, int used, int vipLevel = 0) {
    // One lambda edits both players, so the client's own checks and the server's booking start
    // from equal numbers. A test that wants them to differ changes one side afterwards.
    auto edit = [&](PlayerData& p) {
      p.mRoleItemPackage.drDatas[kMagicGold] = RoleItemBase(kMagicGold, gold, 0);
      p.mRoleItemPackage.drDatas[kToken] = RoleItemBase(kToken, tokens, 0);
      p.mRoleMagicGoldExchange.iExchangedCount = used;
      p.mRoleVIPData.iLevel = vipLevel;
    };
    edit(*PlayerDataGLOBAL::mPlayerData);
    // The player's day is the server's.
    PlayerDataGLOBAL::mPlayerData->mFreshDayTime = mNow.load();
    GameEntry::Instance()->SetServerTimeStamp(mNow.load());
    // A failed ASSERT leaves Hold and not the test that called it; the test would go on with the
    // client's side changed alone.
    ASSERT_TRUE(mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) { edit(a.player); }));
  }
  // Returns 0 when the account has no entry for the type and -1 when the edit never ran, so a
  // missing account is not mistaken for an empty holding.
  std::int64_t ServerItem(int type) {
    std::int64_t n = -1;
    mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) {
      auto it = a.player.mRoleItemPackage.drDatas.find(type);
      n = it == a.player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
    });
    return n;
  }

  static MagicGoldExchangeWnd& List() { return MagicGoldExchangeWnd::Instance(); }
  static MagicGoldExchangeSureWnd& Sure() { return MagicGoldExchangeSureWnd::Instance(); }
  static Ring& TheRing() { return List().mRing; }

  // Opens the list through the same link object the ground windows use. It waits for the node as
  // well as the shown flag, then runs two frames before a test reads labels or positions.
  bool OpenList() {
    GroundBaseFunctionWndLinks::Instance().ShowMagicGoldExchangeWnd();
    return RunUntil([] { return List().isShow() && List().wndNode(); }) && Frames(2);
  }
  // Advances the engine by n sixtieths of a second. The result is true in every case, which lets
  // the call end a chain of conditions.
  bool Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0 / 60);
    return true;
  }
  // A step changes the state at once but is finished later, so tests wait here before reading the
  // row or the positions.
  bool Idle() { return RunUntil([] { return TheRing().IsIdle(); }); }
  // Rows shown by the cards from x = -3S/2 to 3S/2.
  static std::vector<int> CardRows() {
    // The map sorts by x, giving the rows from left to right whatever place the cards have in
    // mScrollItems. Two cards at the same whole x would leave one entry, so an overlap shows as a
    // short result.
    std::map<int, int> byX;
    for (const Ring::ItemInfo& c : TheRing().mScrollItems)
      byX[static_cast<int>(c.mGo->GetLocalPosition().x)] = c.mExchangeID;
    std::vector<int> out;
    for (const auto& [x, row] : byX) out.push_back(row);
    return out;
  }
  // Keeps the order of mScrollItems, unlike CardRows, so it also checks which card stands in which
  // slot.
  static std::vector<int> CardXs() {
    std::vector<int> out;
    for (const Ring::ItemInfo& c : TheRing().mScrollItems) out.push_back(static_cast<int>(c.mGo->GetLocalPosition().x));
    return out;
  }
  // For objects reached through the ring rather than by a path, such as a given card's button. The
  // click goes through the pointer at the object's screen point; no object or no such point gives
  // false.
  static bool ClickObj(engine::GameObject* go) {
    if (!go) return false;
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    if (!at) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  // Leaves the pointer down, so a drag can follow; the caller has to release it.
  bool PressZone() { return widgets::PressAt("MagicGoldExchangeWnd/ExchangePanel/Zone__"); }
  // The confirmation opened on a row by its controller, recording its callback's values.
  bool OpenSure(int row) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a callback
    // without a bool is recorded as "done none" and not lost.
    MagicGoldExchangeSureWndController::Instance().ShowWnd(row, [](const GLOBAL::Params& p) {
      const bool* v = p.empty() ? nullptr : std::any_cast<bool>(&p[0]);
      Calls().push_back(std::string("done ") + (v ? (*v ? "true" : "false") : "none"));
    });
    return RunUntil([] { return Sure().isShow() && Sure().wndNode(); }) && Frames(2);
  }
  // The magic-gold exchanges the server answered: "type id count param".
  Strings Sent() {
    // Reads the server's log from mLogBase on, so a test with several cases moves that mark before
    // each one. A field that is absent appears as -1. "2 2 3 1" is type 2, row 2, three units and
    // param 1, which the free-exchange button sends; the token button sends 2.
    Strings out;
    const std::vector<testserver::WebApi::Logged> log = mServer->Web().Log();
    for (std::size_t i = mLogBase; i < log.size(); ++i) {
      if (log[i].actionId != 1011) continue;
      WebJson data = log[i].data;
      // The logged data can be a JSON object or a string holding one; the string is parsed first
      // so that both are read alike.
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      out.push_back(std::to_string(data.value("ExchangeType", -1)) + " " + std::to_string(data.value("ExchangeID", -1)) +
                    " " + std::to_string(data.value("ExchangeCount", -1)) + " " +
                    std::to_string(data.value("ExchangeParam", -1)));
    }
    return out;
  }
  // The end of the wait marks the reply as handled. Tests take the recorded calls before they
  // click, so that the "unwait" seen belongs to the exchange.
  bool Answered() { return WaitCall("unwait"); }
  // Takes the whole record and returns the part that starts with the prefix; the other calls are
  // gone afterwards. The match is at the start, so "wait" does not pick up "unwait".
  Strings Only(const std::string& prefix) {
    Strings out;
    for (const std::string& c : TakeCalls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // Encoded tables by name. Changing an entry has no effect until its manager loads again.
  std::map<std::string, std::string> mTables;
};

// --- the ring ---

TEST_F(MagicGoldExchangeWndTest, FiveRowsStepForwardAndBackWithTheirWraps) {
  ASSERT_TRUE(OpenList());
  // The slots are 320 apart, and the current card is the second one, at -160; one card waits to
  // its left and two to its right.
  EXPECT_EQ(CardXs(), (std::vector<int>{-480, -160, 160, 480}));
  // The card before the current one shows the last row while row 1 is current.
  EXPECT_EQ(CardRows(), (std::vector<int>{5, 1, 2, 3}));
  // This card shows row 5, so its first reward is 5 x 1000. The list writes a thousands separator;
  // the confirmation does not.
  EXPECT_EQ(Text("MagicGoldExchangeWnd/ExchangePanel/MoveObj/Item/Obj/Reward1/Num"), "[i]X5,000[/i]");
  EXPECT_TRUE(On("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveBtn"));
  EXPECT_FALSE(On("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveDisable"));
  // Four steps reach row 5 and the fifth wraps to row 1. The state is checked straight after the
  // click, the row after the slide has ended.
  for (int expected : {2, 3, 4, 5, 1}) {
    ASSERT_TRUE(Click("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveBtn"));
    EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_NEXT);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(TheRing().mExchangeID, expected);
  }
  EXPECT_EQ(TheRing().mCenterIndex, 2);  // five steps from 1 round the four cards
  // The current index went from 1 to (1 + 5) mod 4 = 2, so the cards have changed places in the
  // array, yet from left to right they show the same rows as at the start.
  EXPECT_EQ(CardRows(), (std::vector<int>{5, 1, 2, 3}));
  EXPECT_EQ(TheRing().mItemInfoMoveObj->GetLocalPosition().x, 0);
  // Going back from row 1 wraps to row 5, and the card left of it then shows row 4.
  ASSERT_TRUE(Click("MagicGoldExchangeWnd/FontPanel/FontMoveBtn/FontMoveBtn"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TheRing().mExchangeID, 5);
  EXPECT_EQ(CardRows(), (std::vector<int>{4, 5, 1, 2}));
  // A slide from rest takes half a second of real time, the holder following it.
  ASSERT_TRUE(Click("MagicGoldExchangeWnd/FontPanel/FontMoveBtn/FontMoveBtn"));
  // Fifteen ticks are a quarter of a second, half the slide, so the holder should be near half a
  // slot, 160. It is positive because a step back moves the cards to the right.
  for (int i = 0; i < 15; ++i) engine::Engine::Tick(1.0 / 60);
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_PREV);
  EXPECT_NEAR(TheRing().mItemInfoMoveObj->GetLocalPosition().x, 165, 15);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TheRing().mExchangeID, 4);
}

TEST_F(MagicGoldExchangeWndTest, ShortTablesShowEveryCardAndDoNotMove) {
  struct Case {
    int rows;
    // From left to right with row 1 current in the second slot. With two rows the neighbours on
    // both sides are row 2 and the last card wraps to row 1; with one row each card repeats it.
    std::vector<int> shown;
  } cases[] = {{2, {2, 1, 2, 1}}, {1, {1, 1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    // Hidden first, so that OpenList shows the window anew and the cards are filled from the table
    // just loaded.
    List().HideAtOnce();
    Rows(c.rows);
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(CardRows(), c.shown);
    EXPECT_FALSE(On("MagicGoldExchangeWnd/FontPanel/FontMoveBtn/FontMoveBtn"));
    EXPECT_TRUE(On("MagicGoldExchangeWnd/FontPanel/FontMoveBtn/FontMoveDisable"));
    EXPECT_FALSE(On("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveBtn"));
    EXPECT_TRUE(On("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveDisable"));
    // The active buttons are hidden here, so the handlers are called directly: they have to refuse
    // the step by themselves.
    TheRing().OnClickNext();
    TheRing().OnClickFont();
    EXPECT_TRUE(TheRing().IsIdle());
    ASSERT_TRUE(PressZone());
    widgets::DragBy(engine::Vector2{-200, 0}, 4);
    EXPECT_TRUE(TheRing().IsIdle());
    widgets::ReleasePointer();
    // Forty frames are about 0.67 seconds, longer than a slide, so a step started by the release
    // would have changed the row by now.
    Frames(40);
    EXPECT_EQ(TheRing().mExchangeID, 1);
    EXPECT_EQ(TheRing().mItemInfoMoveObj->GetLocalPosition().x, 0);
  }
}

TEST_F(MagicGoldExchangeWndTest, DragsSlideAWholeSlotEndBySelfOrRestAtZero) {
  ASSERT_TRUE(OpenList());
  // 100 pixels to the right, released early: a whole slot back.
  ASSERT_TRUE(PressZone());
  // Four moves of 25: the first one starts the drag, leaving 75 from its start. This is why the
  // holder is expected between 50 and 100 and not at 100.
  widgets::DragBy(engine::Vector2{100, 0}, 4);
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_DRAG);
  Frames(1);
  const float held = TheRing().mItemInfoMoveObj->GetLocalPosition().x;
  EXPECT_GT(held, 50);
  EXPECT_LT(held, 100);
  widgets::ReleasePointer();
  // Less than half a slot was covered, and the release still goes on to the previous card instead
  // of springing back.
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_PREV);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TheRing().mExchangeID, 5);

  // A slot's width to the left ends the drag by itself while the pointer is still down.
  ASSERT_TRUE(PressZone());
  // Each move is 120 and the first starts the drag, so the other three make 360, more than the 320
  // of a slot.
  widgets::DragBy(engine::Vector2{-480, 0}, 4);  // 360 from where the drag started
  Frames(1);
  // Checked before the release, which shows that the distance ended the drag; the release that
  // follows adds no second step, as the row is 1 afterwards.
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_NEXT);
  widgets::ReleasePointer();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(TheRing().mExchangeID, 1);

  // Released where the drag started: idle without a step.
  ASSERT_TRUE(PressZone());
  widgets::DragBy(engine::Vector2{40, 0}, 2);  // the drag starts at the first move
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_DRAG);
  // The earlier call made two moves of 20, of which the second counted. This one takes those 20
  // back, so the offset at the release is zero.
  widgets::DragBy(engine::Vector2{-20, 0}, 1);
  widgets::ReleasePointer();
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_IDLE);
  Frames(40);
  EXPECT_EQ(TheRing().mExchangeID, 1);
}

TEST_F(MagicGoldExchangeWndTest, ACardButtonOpensTheConfirmationWhileTheRingSlides) {
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(Text(std::string(kInfo) + "MagicGold/Num"), "5000");
  EXPECT_EQ(Text(std::string(kInfo) + "MagicExchangeToken/Num"), "10");
  // VIP 0 has four free exchanges and none is used.
  EXPECT_EQ(Text(std::string(kInfo) + "MagicExchangeCount/Num"), "4");
  // The exchange-count tips open straight from the list.
  ASSERT_TRUE(Click(std::string(kInfo) + "MagicExchangeCount/ExchangeCountTips/Btn"));
  EXPECT_EQ(Only("count tips"), (Strings{"count tips"}));
  ASSERT_TRUE(Click("MagicGoldExchangeWnd/FontPanel/NextMoveBtn/NextMoveBtn"));
  Frames(3);
  // Makes sure the click below falls within the slide; three frames are a tenth of its half
  // second.
  ASSERT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_NEXT);
  ASSERT_TRUE(ClickObj(TheRing().mScrollItems[1].mExchangeBtn.Get()));
  ASSERT_TRUE(RunUntil([] { return Sure().isShow() && Sure().wndNode(); }));
  Frames(2);
  // The confirmation takes the row of the card clicked, 1, although the ring is already on its way
  // to row 2.
  EXPECT_EQ(Sure().mExchangeID, 1);
  EXPECT_EQ(Text(std::string(kItem) + "XiaoHao/Num"), "100");
  EXPECT_EQ(Text(std::string(kItem) + "Reward1/Num"), "X1000");
}

TEST_F(MagicGoldExchangeWndTest, NotOneUnitHeldShowsTheTipsAndAMissingCardRowIsEmpty) {
  // One short of row 1's price of 100, so not even a single unit can be paid.
  Hold(99, 10, 0);
  ASSERT_TRUE(OpenList());
  TakeCalls();
  ASSERT_TRUE(ClickObj(TheRing().mScrollItems[1].mExchangeBtn.Get()));
  EXPECT_EQ(Only("tips"), (Strings{"tips 1 T3001"}));
  EXPECT_FALSE(Sure().isShow());
  // A card asked for a row the table does not have shows neither rewards nor price.
  Ring::ItemInfo& card = TheRing().mScrollItems[2];
  // The card showed row 2 before. Its texts and icon have to be emptied, since a card is reused
  // and would otherwise keep the former row's values.
  card.SetExchangeID(9);
  EXPECT_EQ(card.mReward1Num->GetText(), "");
  EXPECT_EQ(card.mConsumeNum->GetText(), "");
  EXPECT_EQ(card.mReward1Icon->mSpriteName, "");
}

TEST_F(MagicGoldExchangeWndTest, TheListsButtonsCloseAndOpenTheMallAndTheVIPWindow) {
  Hold(5000, 10, 0, 1);
  ASSERT_TRUE(OpenList());
  TakeCalls();
  ASSERT_TRUE(Click(std::string(kInfo) + "MagicExchangeToken/AddBtn"));
  ASSERT_TRUE(Click(std::string(kInfo) + "MagicExchangeCount/AddBtn"));
  ASSERT_TRUE(Click("MagicGoldExchangeWnd/FontPanel/CloseBtn/CloseBtn"));
  EXPECT_FALSE(List().isShow());
  const Strings calls = TakeCalls();
  // Looked up anywhere in the record, because the clicks may add other calls between these two.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "mall 1"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "vip 1"), calls.end());
}

// --- the confirmation ---

TEST_F(MagicGoldExchangeWndTest, AddAndSubWrapAtWhatIsAffordable) {
  // 300 / 100 makes three units affordable. From the opening amount 1, Add gives 2, 3 and wraps to
  // 1; Sub from 1 wraps to 3 and then gives 2.
  Hold(300, 10, 0);
  ASSERT_TRUE(OpenSure(1));  // A = 3
  const std::string add = std::string(kItem) + "ShuLiang/AddBtn";
  const std::string sub = std::string(kItem) + "ShuLiang/SubBtn";
  const std::string amount = std::string(kItem) + "ShuLiang/Num";
  for (const auto& [path, shown] : std::vector<std::pair<std::string, std::string>>{
           {add, "2"}, {add, "3"}, {add, "1"}, {sub, "3"}, {sub, "2"}}) {
    ASSERT_TRUE(Click(path));
    EXPECT_EQ(Text(amount), shown);
  }
  // The price follows the amount: 2 x 100.
  EXPECT_EQ(Text(std::string(kItem) + "XiaoHao/Num"), "200");
  // Browsing to a dearer row: amount 1, and from 1 Sub reaches 0.
  ASSERT_TRUE(Click(std::string(kSure) + "NextMoveBtn/NextMoveBtn"));
  // Row 4 costs 400 and nothing of it is affordable with 300. The amount left at 2 on row 1 is
  // reset to 1 by browsing, and Sub has no affordable maximum to wrap to.
  ASSERT_TRUE(Click(std::string(kSure) + "NextMoveBtn/NextMoveBtn"));
  ASSERT_TRUE(Click(std::string(kSure) + "NextMoveBtn/NextMoveBtn"));
  EXPECT_EQ(Sure().mExchangeID, 4);
  EXPECT_EQ(Text(amount), "1");
  ASSERT_TRUE(Click(sub));
  EXPECT_EQ(Text(amount), "0");
  // An amount of none sends nothing.
  TakeCalls();
  ASSERT_TRUE(Click(std::string(kItem) + "CountExchangeBtn"));
  ASSERT_TRUE(Click(std::string(kItem) + "TokenExchangeBtn"));
  Frames(10);
  EXPECT_TRUE(Sent().empty());
  // No wait was raised either, so the amount was refused before a request began.
  EXPECT_TRUE(Only("wait").empty());
}

TEST_F(MagicGoldExchangeWndTest, TheEndsDoNotWrapAndARefreshReturnsToTheStoredRow) {
  ASSERT_TRUE(OpenSure(5));
  EXPECT_TRUE(On(std::string(kSure) + "NextMoveBtn/NextMoveDisable"));
  EXPECT_FALSE(On(std::string(kSure) + "NextMoveBtn/NextMoveBtn"));
  EXPECT_TRUE(On(std::string(kSure) + "FontMoveBtn/FontMoveBtn"));
  ASSERT_TRUE(Click(std::string(kSure) + "FontMoveBtn/FontMoveBtn"));
  EXPECT_EQ(Sure().mExchangeID, 4);
  // Stepping to the previous row plays the state named ToRight, the direction in which the list's
  // cards move for the same step.
  EXPECT_EQ(Sure().mWndAniCon->GetCurrentStateName(), "ToRight");
  ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));
  // The refresh goes back to row 5, which ShowWnd was given, not to the browsed row 4, and the
  // amount of 2 falls back to 1.
  MagicGoldExchangeSureWndController::Instance().RefreshMyInfo();
  EXPECT_EQ(Sure().mExchangeID, 5);
  EXPECT_EQ(Text(std::string(kItem) + "ShuLiang/Num"), "1");
  // Shown again while still open: the new row replaces the old one and the arrows are set for the
  // first row.
  ASSERT_TRUE(OpenSure(1));
  EXPECT_FALSE(On(std::string(kSure) + "FontMoveBtn/FontMoveBtn"));
  EXPECT_TRUE(On(std::string(kSure) + "FontMoveBtn/FontMoveDisable"));
}

TEST_F(MagicGoldExchangeWndTest, MaxCountsFreeExchangesFirstThenTokens) {
  // At 100 a unit, 5000 pays for 50. Four free exchanges left give 4; with those used the 10
  // tokens count; with neither the amount is 1. 50000 pays for 500 and VIP 1 has 200 free, but the
  // amount stops at 99. 200 pays for 2, fewer than the four free ones.
  struct Case {
    std::int64_t gold, tokens;
    int used, vip;
    std::string shown;
  } cases[] = {{5000, 10, 0, 0, "4"},  {5000, 10, 4, 0, "10"}, {5000, 0, 4, 0, "1"},
               {50000, 10, 0, 1, "99"}, {200, 10, 0, 0, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Hold(c.gold, c.tokens, c.used, c.vip);
    ASSERT_TRUE(OpenSure(1));
    ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/MaxBtn"));
    EXPECT_EQ(Text(std::string(kItem) + "ShuLiang/Num"), c.shown);
    Sure().HideAtOnce();
  }
}

// --- the exchange ---

TEST_F(MagicGoldExchangeWndTest, ThreeUnitsByFreeExchangesAndByTokensAreBookedFromTheReply) {
  // Both cases buy three units of row 2. Free exchanges raise the used count to 3 and leave the
  // tokens at 10; tokens fall from 10 to 7 and leave the count at 0.
  struct Case {
    const char* button;
    std::string sent;
    std::int64_t tokensAfter;
    int usedAfter;
  } cases[] = {{"CountExchangeBtn", "2 2 3 1", 10, 3}, {"TokenExchangeBtn", "2 2 3 2", 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Hold(5000, 10, 0, 1);
    mLogBase = mServer->Web().Log().size();
    ASSERT_TRUE(OpenSure(2));
    ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));
    ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));
    TakeCalls();
    // Read before the click because Hold does not set this item: the second case starts with the
    // gold won in the first.
    const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
    ASSERT_TRUE(Click(std::string(kItem) + c.button));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Sent(), (Strings{c.sent}));
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kMagicGold), 5000 - 600);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kToken), c.tokensAfter);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleMagicGoldExchange.iExchangedCount, c.usedAfter);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + 6000);
    // The server's own balances are compared too, so a booking made on the client alone would not
    // pass.
    EXPECT_EQ(ServerItem(kMagicGold), 5000 - 600);
    EXPECT_EQ(ServerItem(kToken), c.tokensAfter);
    EXPECT_EQ(Text(std::string(kSure) + "MyInfo/MagicExchangeToken/Num"), std::to_string(c.tokensAfter));
    const Strings calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "wait 100 delayed"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewards 1:6000 2:6"), calls.end());
    // The callback hears true while the confirmation is still open, and false later when it
    // closes.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "done true"), calls.end());
    // Closing the rewards closes the confirmation, whose callback then hears {false}.
    ASSERT_TRUE(RewardsClose());
    RewardsClose()(GLOBAL::Params{});
    EXPECT_FALSE(Sure().isShow());
    EXPECT_EQ(Only("done"), (Strings{"done false"}));
  }
}

TEST_F(MagicGoldExchangeWndTest, ShortFreeExchangesTokensOrMagicGoldSendNothing) {
  // Each case wants three units and lacks one thing: two free exchanges left of four, two tokens,
  // or 250 magic gold against a price of 300.
  struct Case {
    std::int64_t gold, tokens;
    int used;
    const char* button;
    std::string toast;
  } cases[] = {{5000, 10, 2, "CountExchangeBtn", "centre T3301 2"},
               {5000, 2, 0, "TokenExchangeBtn", "centre T3302 2"},
               {5000, 10, 0, "CountExchangeBtn", "centre T3001 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    Hold(c.gold, c.tokens, c.used);
    mLogBase = mServer->Web().Log().size();
    ASSERT_TRUE(OpenSure(1));
    // The amount has to be chosen before the magic gold is lowered: with 250 two units are
    // affordable, and the second Add would wrap to 1.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));  // 3
    // Magic gold spent elsewhere after the amount was chosen.
    if (c.toast == "centre T3001 2") PlayerDataGLOBAL::SetItemNum(kMagicGold, 250);
    TakeCalls();
    ASSERT_TRUE(Click(std::string(kItem) + c.button));
    // Gives a request time to reach the server, so that an empty log means none was sent.
    Frames(10);
    EXPECT_TRUE(Sent().empty());
    const Strings calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.toast), calls.end()) << ::testing::PrintToString(calls);
    if (c.toast == "centre T3001 2") {
      // The shortage refreshed the numbers and the row.
      EXPECT_EQ(Text(std::string(kSure) + "MyInfo/MagicGold/Num"), "250");
    }
    Sure().HideAtOnce();
  }
}

TEST_F(MagicGoldExchangeWndTest, AReplyNamingAnotherAmountOrAnUnknownRowIsBookedAsItSays) {
  // A value replaces that field in the server's reply; nullopt leaves it as it is. Three units of
  // row 2 are asked for in both cases.
  struct Case {
    std::optional<std::int32_t> count, id;
    std::int64_t goldAfter;
    int usedAfter;
  } cases[] = {{2, std::nullopt, 5000 - 400, 2}, {std::nullopt, 77, 5000, 3}};
  for (const Case& c : cases) {
    Hold(5000, 10, 0, 1);
    mServer->Web().ScriptMagicGoldExchange(c.count, c.id);
    ASSERT_TRUE(OpenSure(2));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));
    TakeCalls();
    ASSERT_TRUE(Click(std::string(kItem) + "CountExchangeBtn"));
    ASSERT_TRUE(Answered());
    // A reply of two units takes 2 x 200 and counts 2. The unknown row 77 has no price, so the
    // magic gold stays at 5000, yet three exchanges are counted.
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kMagicGold), c.goldAfter);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleMagicGoldExchange.iExchangedCount, c.usedAfter);
    // The rewards shown are those in the reply, the same in both cases, and are not worked out
    // from the amount or row it names.
    EXPECT_EQ(Only("rewards"), (Strings{"rewards 1:6000 2:6"}));
    Sure().HideAtOnce();
  }
}

TEST_F(MagicGoldExchangeWndTest, ANewServerDayGivesTheFreeExchangesBack) {
  // Yesterday's four free exchanges are used on both sides.
  Hold(5000, 10, 4);
  // Moves the client's day back by 24 x 3600 x 1000 milliseconds, after Hold had set it to the
  // present.
  PlayerDataGLOBAL::mPlayerData->mFreshDayTime = mNow.load() - 86400000;
  GameEntry::Instance()->SetServerTimeStamp(mNow.load());
  // Opening the list is enough to notice the new day: the used count drops from 4 to 0 without a
  // request by the test.
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(Text(std::string(kInfo) + "MagicExchangeCount/Num"), "4");
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleMagicGoldExchange.iExchangedCount, 0);
  // The server's clock moves on a day too: it takes the free exchange.
  mNow += 86400000;
  GameEntry::Instance()->SetServerTimeStamp(mNow.load());
  // The client is put on the new day as well, so the exchange below is counted on the same day on
  // both sides.
  PlayerDataGLOBAL::mPlayerData->mFreshDayTime = mNow.load();
  ASSERT_TRUE(ClickObj(TheRing().mScrollItems[1].mExchangeBtn.Get()));
  ASSERT_TRUE(RunUntil([] { return Sure().isShow() && Sure().wndNode(); }));
  Frames(2);
  TakeCalls();
  ASSERT_TRUE(Click(std::string(kItem) + "CountExchangeBtn"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent(), (Strings{"2 1 1 1"}));
  EXPECT_EQ(Only("rewards"), (Strings{"rewards 1:1000 2:1"}));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleMagicGoldExchange.iExchangedCount, 1);
  // The list behind the confirmation is refreshed by the exchange: four free ones less the one
  // just used.
  EXPECT_EQ(Text(std::string(kInfo) + "MagicExchangeCount/Num"), "3");
}

}  // namespace
}  // namespace rankfilltest
