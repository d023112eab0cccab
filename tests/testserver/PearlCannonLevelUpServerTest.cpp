// The pearl cannon level-up window against the test server: the cards of the pearl cannon
// table, the list placed so the player's level is in view, and unlocks clicked on the cards,
// which the server answers over HTTP in the lobby and over the room socket at the pearl table
// (action 1102), with the cost booked on both sides.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/PearlCannonLevelUpWnd.h"
#include "net/web/NetErrorCode.h"
#include "minigames/PearlCannonLevelUpWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "resources/ResourceManager.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "shop/ShopWndNewController.h"
#include "tables/TableParser.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "testserver/PaidRoadFixture.h"
#include "widgets/UIPointer.h"
#include "widgets/UIScrollView.h"
#include "windows/PanelPath.h"

namespace testservertest {
namespace {

constexpr int kDiamond = 2;
constexpr const char* kWnd = "PearlCannonLevelUpWnd";
constexpr const char* kDiamondNum = "PearlCannonLevelUpWnd/AniMove/MyDiamond/Num";
constexpr const char* kClose = "PearlCannonLevelUpWnd/AniMove/CloseBtn";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";

std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

// The shop's diamond sheet as asked for; its close callback is kept for the case to run.
class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback callback) override {
    Seen().push_back("shop " + std::to_string(static_cast<int>(sheet)));
    mClose = std::move(callback);
  }
  GLOBAL::Callback mClose;
};

// What the room is told, for the lobby cases (no table there).
class LevelRoom : public AbstractBaseRoom<LevelRoom> {
 public:
  void CannonLevelUpSuccess() override { Seen().push_back("room level up"); }
};

class PearlCannonLevelUpServerTest : public PaidRoadFixture {
 protected:
  PearlCannonLevelUpServerTest() : PaidRoadFixture("fishpearlcannon", "999PEARLCANNONDEV") {}

  void SetUp() override {
    PaidRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    ToLobby();
    if (HasFatalFailure()) return;
    Seen().clear();
  }
  void TearDown() override {
    RoomPlayPhase::Instance().mCurrentRoom = nullptr;
    PaidRoadFixture::TearDown();
    TableParser::SetSource({});
    Seen().clear();
  }
  // The pearl cannon table of the client (and so of the server beside it): levels 1..count,
  // level L betting 10 x L and costing 20 x L diamonds (level 1 free).
  void Levels(int count) {
    mTables.clear();
    std::vector<ZR_PearlGroundCannonLevelConfig> rows;
    for (int lv = 1; lv <= count; ++lv) rows.push_back({lv, kDiamond, lv == 1 ? 0 : 20 * lv, 10 * lv});
    mTables[ZR_PearlGroundCannonLevelConfigManager::TABLE_NAME] =
        ZR_PearlGroundCannonLevelConfig::Schema().EncodeTable(rows);
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      if (auto it = mTables.find(name); it != mTables.end()) return it->second;
      std::shared_ptr<engine::TextAsset> asset = ResourceManager::Instance().LoadTable(name);
      if (!asset || !asset->IsLoaded()) return std::nullopt;
      return std::string(asset->GetBytes().begin(), asset->GetBytes().end());
    });
    ZR_PearlGroundCannonLevelConfigManager::Instance().LoadTable();
  }
  // The player's pearl cannon level and diamonds, on the client and on the server.
  void Hold(int level, std::int64_t diamonds) {
    PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = level;
    PlayerDataGLOBAL::SetItemNum(kDiamond, diamonds);
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [&](testserver::WebApi::Account& a) {
      a.player.mRolePearlCannonLevel.iLevel = level;
      a.player.mRoleItemPackage.drDatas[kDiamond] = RoleItemBase(kDiamond, diamonds, 0);
    }));
  }
  testserver::WebApi::Account Account() {
    std::optional<testserver::WebApi::Account> a = mServer.Web().FindAccount(GLOBAL::GetMachineID());
    EXPECT_TRUE(a.has_value());
    return a.value_or(testserver::WebApi::Account{});
  }
  static std::int64_t Held(const testserver::WebApi::Account& a, int type) {
    auto it = a.player.mRoleItemPackage.drDatas.find(type);
    return it == a.player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  int Upgrades() {
    int n = 0;
    for (const auto& r : mServer.Web().Log()) n += r.actionId == 1102 ? 1 : 0;
    return n;
  }
  void Open() {
    PearlCannonLevelUpWndController::Instance().ShowWnd(nullptr);
    Settle();
  }
  static PearlCannonLevelUpWnd& Wnd() { return PearlCannonLevelUpWnd::Instance(); }
  static PearlCannonLevelUpWnd::ItemInfo& Card(int level) { return Wnd().mScrollItems.at(level - 1); }
  static float ListX() { return Wnd().mScrollViewPanel->GetGameObject().GetLocalPosition().x; }
  static bool Locked(int level) {
    engine::GameObject* lock = Card(level).mObj.Get();
    return lock && lock->GetActiveSelf();
  }
  // A click on the card's unlock button where it shows on screen.
  static bool ClickUnlock(int level) {
    engine::GameObject* button = panelpath::Obj(Card(level).mGo.Get(), "Obj/Locked/UnLockBtn");
    if (!button) return false;
    const std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*button);
    if (!at || widgets::UIPointer::HitTest(*at) != button) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  // Clicks the card's unlock and waits for the server's answer to be booked.
  void Unlock(int level) {
    const int before = Upgrades();
    // A tips popup still showing may cover the card for a moment.
    ASSERT_TRUE(RunUntil([&] { return ClickUnlock(level); })) << widgets::DumpTree();
    ASSERT_TRUE(RunUntil([&] { return Upgrades() > before; }));
    Settle();
  }

  std::map<std::string, std::string> mTables;
};

TEST_F(PearlCannonLevelUpServerTest, TheCardsShowTheBetsAndCostsAndTheListFindsThePlayersLevel) {
  Levels(10);
  const struct {
    int level;
    float x;
  } cases[] = {{1, 0}, {5, -976}, {8, -1578}, {9, -1578}, {10, -1578}, {2, -244}, {7, -1464}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_NO_FATAL_FAILURE(Hold(c.level, 0));
    Open();
    ASSERT_TRUE(Shows(kWnd)) << widgets::DumpTree();
    ASSERT_EQ(Wnd().mScrollItems.size(), 10u);
    for (int lv = 1; lv <= 10; ++lv) EXPECT_EQ(Locked(lv), lv > c.level) << lv;
    EXPECT_FLOAT_EQ(ListX(), c.x);
    EXPECT_FLOAT_EQ(Wnd().mScrollViewPanel->GetClipOffset().x, -c.x);
    EXPECT_TRUE(Wnd().mUIScrollView->IsEnabled());
    EXPECT_TRUE(Wnd().mScrollViewPanel->GetGameObject().GetActiveSelf());
    PearlCannonLevelUpWndController::Instance().HideWnd();
    Settle();
  }
  // Built once, 260 apart, each with its level's bet and cost, labels centred.
  engine::GameObject* first = Card(1).mGo.Get();
  engine::GameObject* fourth = Card(4).mGo.Get();
  EXPECT_FLOAT_EQ(fourth->GetLocalPosition().x, first->GetLocalPosition().x + 780);
  EXPECT_EQ(fourth->GetLocalPosition().y, first->GetLocalPosition().y);
  EXPECT_EQ(fourth->GetParent(), first->GetParent());
  const auto label = [](int level, const std::string& path) {
    return panelpath::Comp<widgets::UILabel>(Card(level).mGo.Get(), path);
  };
  EXPECT_EQ(label(4, "Active/UnLocked/Label2")->GetText(), "40");
  EXPECT_EQ(label(4, "Obj/Locked/Label2")->GetText(), "40");
  EXPECT_EQ(label(10, "Obj/Locked/UnLockBtn/Num")->GetText(), "200");
  widgets::UILabel* l1 = label(4, "Obj/Locked/Label1");
  widgets::UILabel* l2 = label(4, "Obj/Locked/Label2");
  widgets::UILabel* l3 = label(4, "Obj/Locked/Label3");
  const float x1 = l1->GetGameObject().GetLocalPosition().x;
  EXPECT_FLOAT_EQ(x1, static_cast<float>((-l1->GetWidth() - l2->GetWidth() - l3->GetWidth()) / 2));
  EXPECT_FLOAT_EQ(l2->GetGameObject().GetLocalPosition().x, x1 + static_cast<float>(l1->GetWidth()));
  EXPECT_FLOAT_EQ(l3->GetGameObject().GetLocalPosition().x,
                  l2->GetGameObject().GetLocalPosition().x + static_cast<float>(l2->GetWidth()));
  // The fixed texts, the ids and the draw orders.
  Open();
  EXPECT_EQ(Label("PearlCannonLevelUpWnd/AniMove/JieSuoPaoTai/WenZi"), "Unlock cannon levels");
  EXPECT_EQ(Label("PearlCannonLevelUpWnd/AniMove/MyDiamond/WoDeDanTouWenZi"), "My diamonds");
  EXPECT_EQ(static_cast<int>(Wnd().ID()), 77);
  EXPECT_EQ(Wnd().layer(), 3);
  EXPECT_EQ(Wnd().mNotifyMsg.major, 75);
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), Wnd().depth() * 100 + 1);
}

TEST_F(PearlCannonLevelUpServerTest, ThreeLevelsStayAtTheOriginWithTheListDisabled) {
  Levels(3);
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(Hold(level, 0));
    Open();
    ASSERT_EQ(Wnd().mScrollItems.size(), 3u);
    EXPECT_EQ(ListX(), 0.0f);
    EXPECT_EQ(Wnd().mScrollViewPanel->GetClipOffset().x, 0.0f);
    EXPECT_FALSE(Wnd().mUIScrollView->IsEnabled());
    PearlCannonLevelUpWndController::Instance().HideWnd();
    Settle();
  }
}

TEST_F(PearlCannonLevelUpServerTest, TheDiamondBackgroundFitsTheCountWithAMinimum) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 12345));
  Open();
  EXPECT_EQ(Label(kDiamondNum), "12,345");
  widgets::UILabel* num = Wnd().mMyDiamondNum.Get();
  num->SetOverflow(widgets::Overflow::ClampContent);
  for (const auto& [width, bg] : {std::pair{50, 130}, std::pair{100, 160}, std::pair{70, 130}, std::pair{71, 131}}) {
    num->SetWidth(width);
    PearlCannonLevelUpWndController::Instance().Refresh(false);
    EXPECT_EQ(Wnd().mMyDiamondNumBg->GetWidth(), bg) << width;
  }
}

TEST_F(PearlCannonLevelUpServerTest, AnUnlockTakesTheCostOpensTheCardAndTheNextMustBeTheLevelAfter) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 100));
  RoomPlayPhase::Instance().mCurrentRoom = &LevelRoom::Instance();
  Open();
  Unlock(2);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), 60);
  EXPECT_EQ(Label(kDiamondNum), "60");
  EXPECT_EQ(Card(2).mAnimator->GetCurrentStateName(), "Open");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"room level up"}));
  EXPECT_EQ(Account().player.mRolePearlCannonLevel.iLevel, 2);
  EXPECT_EQ(Held(Account(), kDiamond), 60);
  // The request carried an empty data object: the server picks the level.
  EXPECT_TRUE(mServer.Web().Log().back().data.is_object());
  EXPECT_TRUE(mServer.Web().Log().back().data.empty());
  EXPECT_TRUE(Shows(kWnd));

  // Level 4 from level 2: the tips, no request. (Shown again, the list puts card 4 in view.)
  Open();
  EXPECT_FALSE(Locked(2));
  const int asked = Upgrades();
  ASSERT_TRUE(ClickUnlock(4));
  Settle();
  EXPECT_EQ(Upgrades(), asked);
  EXPECT_NE(widgets::DumpTree().find("Unlock the level before this one first."), std::string::npos);
  // The next unlock names the level after the new one.
  Unlock(3);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 3);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), 0);
  EXPECT_EQ(Held(Account(), kDiamond), 0);
  EXPECT_EQ(Card(3).mAnimator->GetCurrentStateName(), "Open");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"room level up", "room level up"}));
}

TEST_F(PearlCannonLevelUpServerTest, LevelThreeFromLevelOneOnlyShowsTheTips) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 1000));
  Open();
  ASSERT_TRUE(ClickUnlock(3));
  Settle();
  EXPECT_EQ(Upgrades(), 0);
  EXPECT_NE(widgets::DumpTree().find("Unlock the level before this one first."), std::string::npos);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), 1000);
}

TEST_F(PearlCannonLevelUpServerTest, TooFewDiamondsGoToTheShopWhoseCloseBringsTheWindowBack) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 39));
  RecShop* shop = &ShopWndNewController::Install<RecShop>();
  int closed = 0;
  PearlCannonLevelUpWndController::Instance().ShowWnd([&](const GLOBAL::Params&) { ++closed; });
  Settle();
  ASSERT_TRUE(ClickUnlock(2));
  Settle();
  EXPECT_EQ(Upgrades(), 0);
  ASSERT_TRUE(Shows("SysMessageWnd/MessageBox")) << widgets::DumpTree();
  EXPECT_EQ(Label("SysMessageWnd/MessageBox/NormalMsg1/Content"), "Not enough to buy this. Go to the diamond shop?");
  ASSERT_TRUE(ClickWhenShown(kBoxOk));
  Settle();
  EXPECT_FALSE(Shows(kWnd));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"shop 3"}));
  ASSERT_TRUE(shop->mClose);
  // The player buys diamonds and closes the shop: the window is back, placed anew, and the
  // close callback given before is gone.
  PlayerDataGLOBAL::SetItemNum(kDiamond, 500);
  GLOBAL::Callback back = shop->mClose;
  back({});
  Settle();
  ASSERT_TRUE(Shows(kWnd));
  EXPECT_EQ(Label(kDiamondNum), "500");
  ASSERT_TRUE(ClickWhenShown(kClose));
  Settle();
  EXPECT_FALSE(Shows(kWnd));
  EXPECT_EQ(closed, 0);
}

TEST_F(PearlCannonLevelUpServerTest, CloseRunsTheCallbackAndAServerRefusalChangesNothing) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 100));
  // The server holds fewer diamonds than the client believes: it answers an error code.
  ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(), [](testserver::WebApi::Account& a) {
    a.player.mRoleItemPackage.drDatas[kDiamond] = RoleItemBase(kDiamond, 10, 0);
  }));
  RoomPlayPhase::Instance().mCurrentRoom = &LevelRoom::Instance();
  int closed = 0;
  bool empty = false;
  PearlCannonLevelUpWndController::Instance().ShowWnd([&](const GLOBAL::Params& p) {
    ++closed;
    empty = p.empty();
  });
  Settle();
  Unlock(2);
  EXPECT_EQ(mServer.Web().Log().back().errorCode, NetErrorCode::DiamondNotEnough);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), 100);
  EXPECT_NE(Card(2).mAnimator->GetCurrentStateName(), "Open");
  EXPECT_TRUE(Seen().empty());
  EXPECT_EQ(Account().player.mRolePearlCannonLevel.iLevel, 1);
  ASSERT_TRUE(ClickWhenShown(kClose)) << widgets::DumpTree();
  Settle();
  EXPECT_FALSE(Shows(kWnd));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(empty);
}

TEST_F(PearlCannonLevelUpServerTest, AReplyLevelWithoutARowSetsTheLevelTakesNoCostAndTellsTheRoom) {
  Levels(10);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 100));
  RoomPlayPhase::Instance().mCurrentRoom = &LevelRoom::Instance();
  mServer.Web().ScriptPearlUpgradeLevel(11);
  Open();
  Unlock(2);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 11);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), 100);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"room level up"}));
  EXPECT_EQ(Account().player.mRolePearlCannonLevel.iLevel, 11);
  // No card of level 11 to open; the next press names a level after 11, which has no row.
  EXPECT_NE(Card(2).mAnimator->GetCurrentStateName(), "Open");
}

TEST_F(PearlCannonLevelUpServerTest, AtThePearlTableTheFunctionWindowsButtonUnlocksOverTheRoomSocket) {
  Levels(4);
  ASSERT_NO_FATAL_FAILURE(Hold(1, 500));
  mServer.SnapshotClientTables();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(21);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown("FreeFireStartTipsWnd/AniMove/CloseBtn")) << widgets::DumpTree();
  // The pearl ground's guide shows on entry; a press on its zone lets the table through.
  if (Shows("PearlGroundGuideWnd")) ASSERT_TRUE(widgets::Click("PearlGroundGuideWnd/Zone__"));
  Settle();
  ASSERT_TRUE(ClickWhenShown("GroundBaseFunctionWnd/PearlCannonInfo/OpenBtn")) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows(kWnd); })) << widgets::DumpTree();
  Settle();
  const std::int64_t before = PlayerDataGLOBAL::ItemNum(kDiamond);
  Unlock(2);
  EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), 2);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kDiamond), before - 40);
  EXPECT_EQ(Account().player.mRolePearlCannonLevel.iLevel, 2);
  EXPECT_EQ(mServer.Web().Log().back().errorCode, 0u);
  EXPECT_EQ(Card(2).mAnimator->GetCurrentStateName(), "Open");
}

// The server's rules for the upgrade as the room socket carries it.
TEST_F(PearlCannonLevelUpServerTest, TheServerMovesOneLevelUpForItsCostOrAnswersAnErrorAndChangesNothing) {
  Levels(10);
  const std::uint32_t me = PlayerDataGLOBAL::mPlayerData->mUserID;
  const struct {
    const char* what;
    int level;
    std::int64_t diamonds;
    std::uint32_t user;
    std::uint32_t error;
    int levelAfter;
    std::int64_t diamondsAfter;
  } cases[] = {
      {"the next level for its cost", 1, 100, me, 0, 2, 60},
      {"the cost exactly", 4, 100, me, 0, 5, 0},
      {"one diamond short", 4, 99, me, NetErrorCode::DiamondNotEnough, 4, 99},
      {"the top level", 10, 1000, me, NetErrorCode::ParError, 10, 1000},
      {"a user without an account", 1, 100, me + 1000, NetErrorCode::AccountNotExists, 1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(Hold(c.level, c.diamonds));
    const testserver::WebApi::CommonAnswer answer = mServer.Web().CommonLogic(c.user, 1102, "{}", 0);
    EXPECT_EQ(answer.errorCode, c.error);
    const testserver::WebApi::Account a = Account();
    EXPECT_EQ(a.player.mRolePearlCannonLevel.iLevel, c.levelAfter);
    EXPECT_EQ(Held(a, kDiamond), c.diamondsAfter);
    if (c.error == 0)
      EXPECT_EQ(answer.data, "{\"CannonLv\":" + std::to_string(c.levelAfter) + ",\"Rewards\":[]}");
    else
      EXPECT_TRUE(answer.data.empty());
  }
}

}  // namespace
}  // namespace testservertest
