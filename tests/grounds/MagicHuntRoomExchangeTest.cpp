// The magic-hunt room window's ring of exchange cards by clicks against the local test server
// on loopback: the cards laid out one slot (354) apart, their buttons ignored while the ring
// slides and opening the confirmation once it rests, and an exchange made from a card showing
// the new numbers while the ranking's rows keep their places.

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
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "widgets/UIPointer.h"
#include "widgets/UIRecycleList.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;
using Ring = MagicGoldExchangeRing;

// Hold stores the gold under this item type and each exchange row consumes the same type, so both
// sides of the purchase must use this one number.
constexpr int kMagicGold = 5;
constexpr int kToken = 111;
constexpr const char* kAccount = "999RANKFILL";
// This prefix and the next end in a slash, so a child's path is appended to them directly.
constexpr const char* kRoom = "MagicHuntGroundRoomWnd/";
constexpr const char* kItem = "MagicGoldExchangeSureWnd/AniObj/ExchangeInfos/Item/Obj/";

// Takes the place of the rewards window: the items go into the call log and the callback is kept,
// so the test itself decides when the rewards are closed.
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback callback) override {
    std::string text = "rewards";
    // Items are logged in the order given as type:count, so 2000 of item 1 and 2 of item 2 read
    // "rewards 1:2000 2:2".
    for (const RewardItemBase& r : items)
      text += " " + std::to_string(r.ItemType) + ":" + std::to_string(r.ItemNum);
    Calls().push_back(text);
    mClose = std::move(callback);
  }
  // Empty until ShowWnd has run, which is why the test asserts it before calling it.
  GLOBAL::Callback mClose;
};

// Logs each tips request, so that a test can also check that none was made.
class RecRoleTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};

// Serves small tables from memory and gives client and server the same holdings, so every number a
// test expects can be worked out from SetUp.
class MagicHuntRoomExchangeTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    MagicHuntGroundRoomWnd::Install<MagicHuntGroundRoomWnd>();
    // The address of the installed recorder is kept so that a test can reach the callback it
    // stored.
    mRewards = &RewardGettedWndController::Install<RecRewards>();
    RoleInfoTipsWndController::Install<RecRoleTips>();
    Config(
        18,
        R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":8,"RewardItems":[],"ScoreLimit":1}]}]})");
    // Eight places with the player at place 2, which is list index 1.
    List(5, true, Places(8, 2));
    MyScore(5, 98000);
    // Rows 1 to 5: row r costs 100 r magic gold and gives 1000 r gold and r diamonds a unit;
    // VIP 0 has 4 free exchanges a day.
    std::vector<ZR_MagicGoldExchangeConfig> rows;
    for (int r = 1; r <= 5; ++r) {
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
    // The single row is for level 0, the level Hold gives the player, so its count of 4 is the one
    // that applies.
    std::vector<ZR_VIPLevelConfig> vip(1);
    vip[0].VIPLv = 0;
    vip[0].MagicGoldExchangeCount = 4;
    mTables[ZR_MagicGoldExchangeConfigManager::TABLE_NAME] =
        ZR_MagicGoldExchangeConfig::Schema().EncodeTable(rows);
    mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable(vip);
    mTables[ZR_StringCfgManager::TABLE_NAME] =
        ZR_StringCfg::Schema().EncodeTable(std::vector<ZR_StringCfg>{{3001, "T3001{0}", "T3001{0}"}});
    // The source looks in mTables whenever a table is asked for, and a name that is not there
    // yields nullopt. It has to be set before the LoadTable calls below.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_VIPLevelConfigManager::Instance().LoadTable();
    ZR_MagicGoldExchangeConfigManager::Instance().LoadTable();
    // 5000 gold pays for many units of row 1 at 100 each, so neither gold nor tokens limit the
    // exchange under test.
    Hold(5000, 10);
  }
  // The same magic gold and tokens on both sides, no free exchange used today.
  void Hold(std::int64_t gold, std::int64_t tokens) {
    // One lambda edits both the client's player and the server's account, so the two cannot start
    // from different numbers.
    auto edit = [&](PlayerData& p) {
      p.mRoleItemPackage.drDatas[kMagicGold] = RoleItemBase(kMagicGold, gold, 0);
      p.mRoleItemPackage.drDatas[kToken] = RoleItemBase(kToken, tokens, 0);
      p.mRoleMagicGoldExchange.iExchangedCount = 0;
      p.mRoleVIPData.iLevel = 0;
    };
    edit(*PlayerDataGLOBAL::mPlayerData);
    // The player's day stamp and the game's server time both come from mNow, so client and test
    // share one clock.
    PlayerDataGLOBAL::mPlayerData->mFreshDayTime = mNow.load();
    GameEntry::Instance()->SetServerTimeStamp(mNow.load());
    // ASSERT_TRUE in a helper leaves that helper alone, not its caller; Hold is the last step of
    // SetUp, so nothing there runs on after a failure.
    ASSERT_TRUE(
        mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) { edit(a.player); }));
  }
  // True once the window is shown and Settle has succeeded; if the window does not appear in time,
  // Settle is not tried.
  bool Open() {
    MagicHuntGroundRoomWndController::Instance().ShowWnd(
        [](const GLOBAL::Params&) { Calls().push_back("lobby"); });
    return RunUntil([] { return MagicHuntGroundRoomWnd::Instance().isShow(); }) && Settle();
  }
  static Ring& TheRing() { return MagicHuntGroundRoomWnd::Instance().mExchangePanel.mRing; }
  static MagicGoldExchangeSureWnd& Sure() { return MagicGoldExchangeSureWnd::Instance(); }
  // The exchange button of the card showing the ring's current row.
  static engine::GameObject* CurrentCardButton() {
    // The centre index moves as the ring turns, so the button has to be looked up again after each
    // move.
    Ring& ring = TheRing();
    return ring.mScrollItems[static_cast<std::size_t>(ring.mCenterIndex)].mExchangeBtn.Get();
  }
  // Press and release at the object, as a player would: what lies on top takes the press.
  static bool Tap(engine::GameObject* go) {
    // A null object and one without a screen point both give false, with no press made.
    std::optional<engine::Vector2> at = go ? widgets::UIPointer::ScreenPointOf(*go) : std::nullopt;
    if (!at) return false;
    widgets::UIPointer::Press(*at);
    // The pressed object must be read before the release. True means that the press landed on this
    // object, not that its handler did anything.
    const bool reached = widgets::UIPointer::GetPressed() == go;
    widgets::UIPointer::Release();
    return reached;
  }
  static std::string Num(const char* which) {
    return Text(std::string(kRoom) + "CenterPanel/MyInfo/" + which + "/Num");
  }
  static std::string RowName(int index) {
    engine::GameObject* go =
        widgets::FindUIObject(std::string(kRoom) + "ToplistPanel/SupperScrollView/ScrollView/Wrapper");
    auto* list = go ? go->GetComponent<widgets::UIRecycleList>() : nullptr;
    engine::GameObject* row = list ? list->GetRowObject(index) : nullptr;
    engine::GameObject* name = row ? row->Find("Type2/NickName") : nullptr;
    widgets::UILabel* label = name ? name->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  Strings Only(const std::string& prefix) {
    Strings out;
    // rfind with position 0 matches at the start of the text only. The log is read through
    // TakeCalls, so entries with other prefixes are taken too and left out of the result.
    for (const std::string& c : TakeCalls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  int Exchanges() {
    int n = 0;
    // The comparison adds 1 for each logged request with this action id and 0 for the others.
    for (const testserver::WebApi::Logged& l : mServer->Web().Log()) n += l.actionId == 1011;
    return n;
  }
  // Encoded tables by name; the table source reads them through the captured fixture.
  std::map<std::string, std::string> mTables;
  RecRewards* mRewards = nullptr;
};

TEST_F(MagicHuntRoomExchangeTest, CardButtonsAreIgnoredWhileTheRingSlidesAndOpenTheConfirmationAtRest) {
  ASSERT_TRUE(Open());
  std::vector<int> xs;
  for (const Ring::ItemInfo& c : TheRing().mScrollItems)
    xs.push_back(static_cast<int>(c.mGo->GetLocalPosition().x));
  // Four cards centred on 0: the outermost lies 1.5 slots out, 1.5 * 354 = 531, and -531 + 354 =
  // -177.
  EXPECT_EQ(xs, (std::vector<int>{-531, -177, 177, 531}));
  // The ring starts at row 1 and yet a card already holds the last row, because the rows form a
  // circle; 1000 * 5 gives 5,000.
  EXPECT_EQ(Text(std::string(kRoom) + "ExchangePanel/MoveObj/Item/Obj/Reward1/Num"),
            "[i]X5,000[/i]");  // row 5
  TakeCalls();

  ASSERT_TRUE(Click(std::string(kRoom) + "FontPanel/NextMoveBtn/NextMoveBtn"));
  // Proves that the tap below falls within the slide; at rest the same tap would open the
  // confirmation.
  ASSERT_EQ(TheRing().mMoveStatu, Ring::STATU_TO_NEXT);
  // The tap has to reach the button, otherwise the missing confirmation would prove nothing about
  // the ring's own check.
  ASSERT_TRUE(Tap(CurrentCardButton()));
  Frames(2);
  EXPECT_FALSE(Sure().isShow());
  EXPECT_TRUE(Only("tips").empty());
  ASSERT_TRUE(RunUntil([] { return TheRing().IsIdle(); }));
  EXPECT_EQ(TheRing().mExchangeID, 2);

  // A drag on the zone turns the ring as well; at rest the card opens its own row.
  ASSERT_TRUE(widgets::PressAt(std::string(kRoom) + "ExchangePanel/Zone__"));
  // Dragging to the left turns the ring the same way as the next button, so row 2 gives way to row
  // 3.
  widgets::DragBy(engine::Vector2{-100, 0}, 4);
  EXPECT_EQ(TheRing().mMoveStatu, Ring::STATU_DRAG);
  widgets::ReleasePointer();
  ASSERT_TRUE(RunUntil([] { return TheRing().IsIdle(); }));
  EXPECT_EQ(TheRing().mExchangeID, 3);
  EXPECT_FALSE(Sure().isShow());
  ASSERT_TRUE(Tap(CurrentCardButton()));
  // The texts live under the window's node, so the wait covers the node as well as the shown flag.
  ASSERT_TRUE(RunUntil([] { return Sure().isShow() && Sure().wndNode(); }));
  Frames(2);
  EXPECT_EQ(Sure().mExchangeID, 3);
  // Row 3 costs 100 * 3 for one unit.
  EXPECT_EQ(Text(std::string(kItem) + "XiaoHao/Num"), "300");

  // Every opening starts the ring again at row 1.
  Sure().HideAtOnce();
  MagicHuntGroundRoomWnd::Instance().Hide();
  Frames(30);
  ASSERT_TRUE(Open());
  EXPECT_EQ(TheRing().mExchangeID, 1);
  // The earlier slides must leave no offset behind on the object that carries the cards.
  EXPECT_EQ(TheRing().mItemInfoMoveObj->GetLocalPosition().x, 0);
  ASSERT_TRUE(Tap(CurrentCardButton()));
  ASSERT_TRUE(RunUntil([] { return Sure().isShow() && Sure().wndNode(); }));
  Frames(2);
  EXPECT_EQ(Sure().mExchangeID, 1);
}

TEST_F(MagicHuntRoomExchangeTest, AnExchangeFromACardShowsTheNewNumbersAndTheRowsKeepTheirPlaces) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Num("MagicGold"), "5000");
  EXPECT_EQ(Num("MagicExchangeCount"), "4");
  EXPECT_EQ(RowName(1), "[b]Me[/b]");
  // Clears what the opening recorded, so that the waits and checks below see the exchange alone.
  ClearAll();
  ASSERT_TRUE(Tap(CurrentCardButton()));  // row 1
  ASSERT_TRUE(RunUntil([] { return Sure().isShow() && Sure().wndNode(); }));
  Frames(2);
  // One press raises the amount from 1 unit to 2, and every number below follows from 2 units of
  // row 1.
  ASSERT_TRUE(Click(std::string(kItem) + "ShuLiang/AddBtn"));
  ASSERT_TRUE(Click(std::string(kItem) + "CountExchangeBtn"));
  ASSERT_TRUE(WaitCall("unwait"));
  Frames(2);
  // Two units travel in one request, not one request each.
  EXPECT_EQ(Exchanges(), 1);
  // 5000 - 2 * 100 = 4800. The 4 free exchanges cover both units, so 2 are left and the 10 tokens
  // stay untouched.
  EXPECT_EQ(Num("MagicGold"), "4800");
  EXPECT_EQ(Num("MagicExchangeToken"), "10");
  EXPECT_EQ(Num("MagicExchangeCount"), "2");
  EXPECT_EQ(Only("rewards"), (Strings{"rewards 1:2000 2:2"}));
  // The ranking is not asked again and the rows drawn now keep its places.
  EXPECT_TRUE(Steps().empty());
  engine::GameObject* go =
      widgets::FindUIObject(std::string(kRoom) + "ToplistPanel/SupperScrollView/ScrollView/Wrapper");
  auto* list = go->GetComponent<widgets::UIRecycleList>();
  EXPECT_EQ(list->GetDataSize(), 8);
  // The size is unchanged; the call is made to have the rows drawn again from the data held now.
  list->Resize(8);
  Frames(1);
  EXPECT_EQ(RowName(1), "[b]Me[/b]");

  // Closing the rewards closes the confirmation; its {false} changes nothing more.
  PlayerDataGLOBAL::SetItemNum(kMagicGold, 1);
  ASSERT_TRUE(mRewards->mClose);
  mRewards->mClose(GLOBAL::Params{});
  Frames(2);
  EXPECT_FALSE(Sure().isShow());
  // The client's gold was set to 1 above, so a refresh caused by the closing would show 1 here
  // instead of 4800.
  EXPECT_EQ(Num("MagicGold"), "4800");
}

}  // namespace
}  // namespace rankfilltest
