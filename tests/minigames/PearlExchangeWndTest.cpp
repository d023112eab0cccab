// The pearl exchange window by clicks against the local test server on loopback: the sheets
// built from the exchange table, the tabs, the strip's steps and drags, the count chooser, the
// exchange with its booking of the server's reply (a reply naming an unknown row included), the
// open and close with their callbacks and sounds; and the server's pearl exchange itself over
// HTTP and as common logic.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "minigames/PearlExchangeWndController.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "support/ClientKit.h"
#include "support/EngineTest.h"
#include "tables/TableParser.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"
#include "windows/MessageManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Strings = std::vector<std::string>;
using Wnd = PearlExchangeWnd;
using Sheet = PearlExchangeWnd::SheetInfoPanel;

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kCost = 3;
constexpr int kPearl = 6;
constexpr const char* kAccount = "999PEARLEXCHANGE";
constexpr const char* kAni = "PearlExchangeWnd/AniMove/";
constexpr const char* kFont = "PearlExchangeWnd/AniMove/FontPanel/FontMoveBtn/";
constexpr const char* kNext = "PearlExchangeWnd/AniMove/FontPanel/NextMoveBtn/";

Strings& Calls() {
  static Strings calls;
  return calls;
}

class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override {
    Calls().push_back("wait " + std::to_string(static_cast<int>(timeout)) +
                      (effectDelayShow ? " delayed" : "") + (timeOutCallback ? " with callback" : ""));
  }
  void HideWnd() override { Calls().push_back("unwait"); }
};

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback callback) override {
    std::string text = "rewards";
    for (const RewardItemBase& r : items)
      text += " " + std::to_string(r.ItemType) + ":" + std::to_string(r.ItemNum);
    Calls().push_back(text + (callback ? " with callback" : ""));
  }
};

class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};

ZR_PearlExchangeConfig Row(int id, int consumeType, std::int64_t consumeNum, int rewardType,
                           std::int64_t rewardNum) {
  ZR_PearlExchangeConfig row;
  row.ID = id;
  row.ConsumeItemType = consumeType;
  row.ConsumeItemNum = consumeNum;
  row.RewardItemType = rewardType;
  row.RewardItemNum = rewardNum;
  return row;
}

// Sheet 2 (ID 50 and below): rows 1, 2, 3; sheet 1 (51 and above): rows 51, 52; mixed in the
// table's order.
std::vector<ZR_PearlExchangeConfig> DefaultRows() {
  return {Row(1, kPearl, 10, kGold, 5000), Row(51, kCost, 20, kPearl, 1), Row(2, kPearl, 100, kGold, 60000),
          Row(3, kPearl, 1000, kDiamond, 7), Row(52, kCost, 200, kPearl, 12)};
}

class PearlExchangeWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    mLogs.clear();
    widgets::InstallToolkit();
    mRoot = clientkit::MakeDataDir("fishpearlexchange-");
    ASSERT_FALSE(mRoot.empty());
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::Install<StillVersion>();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    SoundManager::Install<RecSound>();
    WaitingWndController::Install<RecWaiting>();
    RewardGettedWndController::Install<RecRewards>();
    RoleInfoTipsWndController::Install<RecTips>();

    // The test server on a free loopback port, with an account whose token the client carries.
    fs::create_directories(mRoot / "tree");
    testservertest::WriteFile(mRoot / "lobby.json", "{}");
    mServer = std::make_unique<testserver::TestServer>();
    testserver::TestServer::Options options;
    options.port = 0;
    options.resources = mRoot / "tree";
    options.lobbyContent = mRoot / "lobby.json";
    options.clock = [this] { return mNow.load(); };
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
    const testservertest::Reply login = testservertest::Call(
        mServer->Port(), 4, {{"Account", kAccount}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    ASSERT_EQ(login.errorCode, 0u);
    mToken = login.data.value("Token", std::string());
    mUserID = login.data["PlayerData"]["mUserID"];
    auto player = std::make_shared<PlayerData>();
    player->mUserID = mUserID;
    PlayerDataGLOBAL::mPlayerData = player;
    WebGLOBAL::mURL = mServer->Url(testserver::TestServer::WEB_API_PATH);
    WebGLOBAL::GetHooks().LoginToken = [token = mToken] { return token; };

    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(std::vector<ZR_StringCfg>{
        {3001, "T3001{0}", "T3001{0}"}, {100006, "Pearl", "Pearl"}, {100003, "Cost", "Cost"}});
    Rows(DefaultRows());
    Hold(kPearl, 0);
    Hold(kCost, 0);
    Hold(kGold, 1000);
  }
  void TearDown() override {
    PlayerDataGLOBAL::mPlayerData.reset();
    TableParser::SetSource({});
    EngineTest::TearDown();
    mServer.reset();
    engine::SetLogSink({});
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The exchange table the client and the server read.
  void Rows(const std::vector<ZR_PearlExchangeConfig>& rows) {
    mTables[ZR_PearlExchangeConfigManager::TABLE_NAME] = ZR_PearlExchangeConfig::Schema().EncodeTable(rows);
    clientkit::ServeTables(mTables);
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_PearlExchangeConfigManager::Instance().LoadTable();
  }
  // The same stock of an item on both sides.
  void Hold(int type, std::int64_t n) {
    PlayerDataGLOBAL::mPlayerData->mRoleItemPackage.drDatas[type] = RoleItemBase(type, n, 0);
    ASSERT_TRUE(mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) {
      a.player.mRoleItemPackage.drDatas[type] = RoleItemBase(type, n, 0);
    }));
  }
  std::int64_t ServerItem(int type) {
    std::optional<testserver::WebApi::Account> a = mServer->Web().FindAccount(kAccount);
    if (!a) return -1;
    auto it = a->player.mRoleItemPackage.drDatas.find(type);
    return it == a->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  // The exchanges the server answered: "type id count param".
  Strings Sent() {
    Strings out;
    for (const testserver::WebApi::Logged& l : mServer->Web().Log()) {
      if (l.actionId != 1011) continue;
      WebJson data = l.data;
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      out.push_back(std::to_string(data.value("ExchangeType", -1)) + " " +
                    std::to_string(data.value("ExchangeID", -1)) + " " +
                    std::to_string(data.value("ExchangeCount", -1)) + " " +
                    std::to_string(data.value("ExchangeParam", -1)));
    }
    return out;
  }

  static Wnd& W() { return Wnd::Instance(); }
  static Sheet& Sheet1() { return W().mSheet1InfoPanel; }
  static Sheet& Sheet2() { return W().mSheet2InfoPanel; }
  static bool RunUntil(const std::function<bool()>& pred) {
    return clientkit::RunUntil(pred, std::chrono::milliseconds(5000));
  }
  bool Open(GLOBAL::Callback callback = nullptr) {
    PearlExchangeWndController::Instance().ShowWnd(std::move(callback));
    return RunUntil([] { return W().isOpened() && W().wndNode(); });
  }
  bool Answered() {
    return RunUntil([] {
      for (const std::string& c : Calls())
        if (c == "unwait") return true;
      return false;
    });
  }
  static bool Rest(Sheet& s) {
    return RunUntil([&s] { return !s.IsMoving(); });
  }
  static bool On(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  static bool On(const engine::Ref<engine::GameObject>& go) {
    return go.Get() && go.Get()->GetActiveInHierarchy();
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& l) {
    return l.Get() ? l.Get()->GetText() : "<missing>";
  }
  static std::string Sprite(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UISprite* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
    return s ? s->mSpriteName : "<missing>";
  }
  static float StripX(Sheet& s) { return s.mOptionMoveObj->GetLocalPosition().x; }
  static Sheet::ExchangeItem& Item(Sheet& s, int k) { return *s.mExchangeItems[static_cast<std::size_t>(k)]; }
  // Press and release on the object where it shows; true when it was clicked.
  static bool ClickObj(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    if (!go || !go->GetActiveInHierarchy()) return false;
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    if (!at || widgets::UIPointer::HitTest(*at) != go) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  // Presses the visible row's body, moves 12 units so the drag starts, then dx more.
  static bool DragRow(Sheet& s, float dx) {
    engine::GameObject* row = Item(s, s.mCurIndex).mGo.Get();
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*row);
    if (!at || widgets::UIPointer::HitTest(*at) != row) return false;
    widgets::UIPointer::Press(*at);
    widgets::DragBy(engine::Vector2{12, 0}, 1);
    if (s.mMoveStatu != Wnd::MOVE_DRAG) return false;
    widgets::DragBy(engine::Vector2{dx, 0}, 1);
    return true;
  }
  bool ToSheet2() {
    const bool clicked = widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Normal");
    return clicked && Sheet2().mShowState;
  }
  bool StepNext(Sheet& s) { return widgets::Click(std::string(kNext) + "NextMoveBtn") && Rest(s); }
  bool Logged(const std::string& part) const {
    for (const std::string& l : mLogs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static Strings Only(const std::string& prefix) {
    Strings out;
    for (const std::string& c : clientkit::Take(Calls()))
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  fs::path mRoot;
  std::unique_ptr<testserver::TestServer> mServer;
  std::atomic<std::int64_t> mNow{1700000000000};
  std::string mToken;
  std::uint32_t mUserID = 0;
  std::map<std::string, std::string> mTables;
  Strings mLogs;
};

// --- the sheets ---

TEST_F(PearlExchangeWndTest, TheSheetsSplitTheTableByIDAndLayTheRowsOutInTableOrder) {
  Hold(kCost, 70);
  Hold(kPearl, 250);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Only("sound"), (Strings{"sound open2"}));
  // Tab 1 selected, sheet 1 (IDs 51 and 52) shown with its first row.
  EXPECT_TRUE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Selected"));
  EXPECT_FALSE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_TRUE(On(std::string(kAni) + "Sheet2/Sheet2Btn/Normal"));
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  ASSERT_EQ(Sheet1().RowCount(), 2);
  ASSERT_EQ(Sheet2().RowCount(), 3);
  const std::vector<int> ids1{Item(Sheet1(), 0).mExchangeConfig.ID, Item(Sheet1(), 1).mExchangeConfig.ID};
  EXPECT_EQ(ids1, (std::vector<int>{51, 52}));
  std::vector<int> ids2;
  std::vector<float> xs2;
  for (int k = 0; k < 3; ++k) {
    ids2.push_back(Item(Sheet2(), k).mExchangeConfig.ID);
    xs2.push_back(Item(Sheet2(), k).mGo->GetLocalPosition().x);
  }
  EXPECT_EQ(ids2, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(xs2, (std::vector<float>{0, 644, 1288}));
  EXPECT_EQ(Item(Sheet1(), 1).mGo->GetLocalPosition().y, Item(Sheet1(), 0).mGo->GetLocalPosition().y);

  // A row: one exchange's consume and reward, and the totals for the count 1.
  const std::string row = std::string(kAni) + "Sheet1Info/OptionPanel/MoveObj/Item/";
  EXPECT_EQ(Text(row + "Item1/Num"), "X20");
  EXPECT_EQ(Sprite(row + "Item1/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  EXPECT_EQ(Text(row + "Item2/Num"), "X1");
  EXPECT_EQ(Sprite(row + "Item2/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kPearl));
  EXPECT_EQ(Text(row + "ExchangeNum/ShuZi"), "20");
  EXPECT_EQ(Text(row + "Reward/ShuZi"), "1");
  EXPECT_EQ(Sprite(row + "Reward/Icon"), ZR_ItemTypeConfigManager::GetNormalIcon(kPearl));
  // The header shows the stock of what the visible row consumes.
  EXPECT_EQ(Text(std::string(kAni) + "Sheet1Info/MyWarhead/Num"), "70");
  EXPECT_EQ(Sprite(std::string(kAni) + "Sheet1Info/MyWarhead/Icon"),
            ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  // The row to the right of the visible one shows its left hint with its consume item.
  EXPECT_FALSE(On(Item(Sheet1(), 0).mMiniItemLeftObj));
  EXPECT_FALSE(On(Item(Sheet1(), 0).mMiniItemRightObj));
  EXPECT_TRUE(On(Item(Sheet1(), 1).mMiniItemLeftObj));
  EXPECT_FALSE(On(Item(Sheet1(), 1).mMiniItemRightObj));
  EXPECT_EQ(Item(Sheet1(), 1).mMiniItemLeftIcon->mSpriteName, ZR_ItemTypeConfigManager::GetNormalIcon(kCost));
  // Previous disabled, next enabled.
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveDisable"));
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveDisable"));
  // The sorting orders follow the window's depth.
  const int base = W().depth() * 100;
  EXPECT_EQ(W().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(W().mResetDepth2->GetSortingOrder(), base + 2);
  EXPECT_EQ(W().mResetDepth3->GetSortingOrder(), base + 1);
  EXPECT_EQ(W().mResetDepth4->GetSortingOrder(), base + 1);
  EXPECT_EQ(W().mResetDepth5->GetSortingOrder(), base + 3);

  // Tab 2: its sheet shows, its header is the pearls, its hints show the reward item.
  ASSERT_TRUE(ToSheet2());
  EXPECT_FALSE(Sheet1().mShowState);
  EXPECT_TRUE(On(std::string(kAni) + "Sheet2/Sheet2Btn/Selected"));
  EXPECT_TRUE(On(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "250");
  EXPECT_EQ(Item(Sheet2(), 2).mMiniItemLeftIcon->mSpriteName,
            ZR_ItemTypeConfigManager::GetNormalIcon(kDiamond));
  EXPECT_TRUE(On(Item(Sheet2(), 2).mMiniItemLeftObj));
  // The selected tab's look takes no click.
  EXPECT_FALSE(widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Selected"));
  EXPECT_FALSE(widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Normal"));
  EXPECT_TRUE(Sheet2().mShowState);
}

TEST_F(PearlExchangeWndTest, AnEmptySheetHasNoRowsToShowAndBothMoveButtonsDisabled) {
  Rows({Row(1, kPearl, 10, kGold, 5000), Row(2, kPearl, 100, kGold, 60000)});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Sheet1().RowCount(), 0);
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveDisable"));
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveDisable"));
  // The header keeps what the layout has; the strip's unused template is hidden, not a row.
  const std::string tmpl = std::string(kAni) + "Sheet1Info/OptionPanel/MoveObj/Item";
  auto templateHidden = [&] {
    engine::GameObject* go = widgets::FindUIObject(tmpl);
    return go && !go->GetActiveSelf();
  };
  EXPECT_TRUE(templateHidden());
  EXPECT_EQ(Text(std::string(kAni) + "Sheet1Info/MyWarhead/Num"), "0");
  EXPECT_EQ(Sprite(std::string(kAni) + "Sheet1Info/MyWarhead/Icon"), "");
  W().OnClickNextMoveBtn();
  W().OnClickFontMoveBtn();
  EXPECT_EQ(Sheet1().mCurIndex, 0);
  EXPECT_FALSE(Sheet1().IsMoving());
  // The other sheet still steps.
  ASSERT_TRUE(ToSheet2());
  EXPECT_TRUE(On(std::string(kNext) + "NextMoveBtn"));
  ASSERT_TRUE(StepNext(Sheet2()));
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_FALSE(On(std::string(kNext) + "NextMoveBtn"));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  // Back on the empty sheet, its template stays hidden.
  EXPECT_TRUE(templateHidden());
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "Sheet1/Sheet1Btn/Normal"));
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_TRUE(templateHidden());
  EXPECT_FALSE(On(tmpl));
}

// --- the strip ---

TEST_F(PearlExchangeWndTest, TheButtonsStepOneRowAlongTheMotionCurve) {
  Hold(kPearl, 5000);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  // The index and header change at once; the strip follows d(t) = 2000 t + 2500 t^2.
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  EXPECT_TRUE(On(Item(Sheet2(), 0).mMiniItemRightObj));
  const double start = engine::Time::time();
  Frames(6);
  const double t = engine::Time::time() - start;
  EXPECT_NEAR(t, 0.1, 1e-6);
  EXPECT_NEAR(StripX(Sheet2()), -(2000 * t + 2500 * t * t), 0.01);  // -225
  Frames(8);                                                        // t = 0.2333: 602.8
  EXPECT_TRUE(Sheet2().IsMoving());
  Frames(1);  // t = 0.25: past 644
  EXPECT_FALSE(Sheet2().IsMoving());
  EXPECT_EQ(StripX(Sheet2()), -644);
  // Back again, by the previous button.
  ASSERT_TRUE(widgets::Click(std::string(kFont) + "FontMoveBtn"));
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_FONT);
  ASSERT_TRUE(Rest(Sheet2()));
  EXPECT_EQ(StripX(Sheet2()), 0);
  EXPECT_EQ(Sheet2().mCurIndex, 0);
  EXPECT_FALSE(On(std::string(kFont) + "FontMoveBtn"));
}

TEST_F(PearlExchangeWndTest, ADragOfTenUnitsChangesTheRowByOneAndLessOrTowardsNoRowSnapsBack) {
  struct Case {
    const char* what;
    int from;
    float dx;
    int state, index;
  } cases[] = {
      {"9 to the right", 1, 9, Wnd::MOVE_BACK_FROM_RIGHT, 1},
      {"10 to the right", 1, 10, Wnd::MOVE_TO_FONT, 0},
      {"9 to the left", 1, -9, Wnd::MOVE_BACK_FROM_LEFT, 1},
      {"10 to the left", 1, -10, Wnd::MOVE_TO_NEXT, 2},
      {"far to the right from the first row", 0, 300, Wnd::MOVE_BACK_FROM_RIGHT, 0},
      {"far to the left from the last row", 2, -300, Wnd::MOVE_BACK_FROM_LEFT, 2},
      {"two rows' width to the left", 0, -1300, Wnd::MOVE_TO_NEXT, 1},
      {"released where the drag began", 1, 0, Wnd::MOVE_BACK_FROM_RIGHT, 1},
  };
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (Sheet2().mCurIndex < c.from) ASSERT_TRUE(StepNext(Sheet2()));
    while (Sheet2().mCurIndex > c.from)
      ASSERT_TRUE(widgets::Click(std::string(kFont) + "FontMoveBtn") && Rest(Sheet2()));
    const float start = StripX(Sheet2());
    ASSERT_TRUE(DragRow(Sheet2(), c.dx));
    Frames(1);
    // While held the strip follows the pointer from where the drag began.
    EXPECT_FLOAT_EQ(StripX(Sheet2()), start + c.dx);
    widgets::ReleasePointer();
    EXPECT_EQ(Sheet2().mMoveStatu, c.state);
    EXPECT_EQ(Sheet2().mCurIndex, c.index);
    EXPECT_EQ(Sheet2().mMoveTargetPosX, -644.0f * static_cast<float>(c.index));
    EXPECT_EQ(On(std::string(kFont) + "FontMoveBtn"), c.index > 0);
    EXPECT_EQ(On(std::string(kNext) + "NextMoveBtn"), c.index < 2);
    ASSERT_TRUE(Rest(Sheet2()));
    EXPECT_EQ(StripX(Sheet2()), -644.0f * static_cast<float>(c.index));
  }
}

TEST_F(PearlExchangeWndTest, WhileTheStripMovesButtonsAndDragsAreIgnored) {
  Hold(kPearl, 5000);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  // No frame has run: row 0 is still where it was and takes the clicks.
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumAddBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumMaxBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, 1);
  ASSERT_TRUE(widgets::Click(std::string(kNext) + "NextMoveBtn"));
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  // A drag does not start either.
  std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*Item(Sheet2(), 0).mGo.Get());
  ASSERT_TRUE(at);
  widgets::UIPointer::Press(*at);
  widgets::DragBy(engine::Vector2{100, 0}, 2);
  EXPECT_EQ(Sheet2().mMoveStatu, Wnd::MOVE_NEXT);
  widgets::ReleasePointer();
  ASSERT_TRUE(Rest(Sheet2()));
  EXPECT_EQ(StripX(Sheet2()), -644);
  Frames(5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Only("wait").empty());
  // At rest the visible row's buttons work; the hidden row's are clipped away.
  EXPECT_FALSE(ClickObj(Item(Sheet2(), 0).mNumAddBtn));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumAddBtn));
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
}

// --- the count chooser ---

TEST_F(PearlExchangeWndTest, TheCountChooserStaysInOneToNinetyNineAndWithinTheStock) {
  struct Case {
    const char* what;
    std::int64_t stock;
    std::vector<const char*> presses;
    int count;
  } cases[] = {
      {"max of 250 at 10 each", 250, {"MaxBtn"}, 25},
      {"max below one exchange", 5, {"MaxBtn"}, 1},
      {"max beyond 99 exchanges", 100000, {"MaxBtn"}, 99},
      {"add while the stock covers one more", 30, {"AddBtn", "AddBtn"}, 3},
      {"add when the stock covers the count but not one more", 25, {"AddBtn", "AddBtn", "AddBtn"}, 2},
      {"add with too little for two", 15, {"AddBtn"}, 1},
      {"add at 99", 100000, {"MaxBtn", "AddBtn"}, 99},
      {"sub at 1", 100, {"SubBtn"}, 1},
      {"sub from 3", 100, {"AddBtn", "AddBtn", "SubBtn"}, 2},
  };
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  const std::string chooser = std::string(kAni) + "Sheet2Info/OptionPanel/MoveObj/Item/ExchangeNum/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(kPearl, c.stock);
    Item(Sheet2(), 0).mExchangeNum = 1;
    Item(Sheet2(), 0).RefreshTotals();
    for (const char* press : c.presses) ASSERT_TRUE(widgets::Click(chooser + press));
    EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, c.count);
    EXPECT_EQ(Text(chooser + "ShuZi"), std::to_string(10 * c.count));
    EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/OptionPanel/MoveObj/Item/Reward/ShuZi"),
              std::to_string(5000 * c.count));
  }
}

TEST_F(PearlExchangeWndTest, TotalsAreSixtyFourBitAndAFreeRowsMaxIsNinetyNine) {
  Rows({Row(1, kPearl, 0, kGold, 5000000000LL), Row(2, kPearl, 3000000000LL, kGold, 1)});
  Hold(kPearl, 6000000000LL);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mNumMaxBtn));
  EXPECT_EQ(Item(Sheet2(), 0).mExchangeNum, 99);
  EXPECT_EQ(Text(Item(Sheet2(), 0).mRewardNumLabel), "495000000000");
  ASSERT_TRUE(StepNext(Sheet2()));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumMaxBtn));
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
  EXPECT_EQ(Text(Item(Sheet2(), 1).mExchangeNumLabel), "6000000000");
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "6000000000");
}

// --- the exchange ---

TEST_F(PearlExchangeWndTest, AnExchangeBooksTheReplyAndKeepsTheVisibleRowAndItsCount) {
  Hold(kPearl, 1500);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(StepNext(Sheet2()));  // row 2: 100 pearls for 60000 gold
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumMaxBtn));
  ASSERT_EQ(Item(Sheet2(), 1).mExchangeNum, 15);
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent(), (Strings{"3 2 15 0"}));
  EXPECT_EQ(Calls(), (Strings{"wait 100 delayed", "unwait", "rewards 1:900000"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 901000);
  EXPECT_EQ(ServerItem(kPearl), 0);
  EXPECT_EQ(ServerItem(kGold), 901000);
  // The visible row stays, with its count; the header shows the new stock.
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(StripX(Sheet2()), -644);
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 15);
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "0");
  EXPECT_TRUE(On(Item(Sheet2(), 0).mMiniItemRightObj));
  EXPECT_TRUE(On(std::string(kFont) + "FontMoveBtn"));
  // Again: the stock no longer covers the count; the tips name the item and nothing is sent.
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mExchangeBtn));
  Frames(5);
  EXPECT_EQ(Calls(), (Strings{"tips 1 T3001Pearl"}));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PearlExchangeWndTest, NinetyNineStepsBackToNinetyEightOnceAnExchangeLeftTooLittle) {
  Hold(kPearl, 1500);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Sheet::ExchangeItem& row = Item(Sheet2(), 0);  // 10 pearls each
  ASSERT_TRUE(ClickObj(row.mNumMaxBtn));
  ASSERT_TRUE(ClickObj(row.mNumAddBtn));
  EXPECT_EQ(row.mExchangeNum, 99);
  ASSERT_TRUE(ClickObj(row.mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 510);
  EXPECT_EQ(row.mExchangeNum, 99);
  ASSERT_TRUE(ClickObj(row.mNumAddBtn));
  EXPECT_EQ(row.mExchangeNum, 98);
  EXPECT_EQ(Text(row.mExchangeNumLabel), "980");
}

TEST_F(PearlExchangeWndTest, AReplyNamingAnUnknownRowTakesNothingButBooksAndShowsItsRewards) {
  Hold(kPearl, 100);
  mServer->Web().ScriptPearlExchange(77);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent(), (Strings{"3 1 1 0"}));
  // The server took its 10; the client cannot tell what the reply's row cost.
  EXPECT_EQ(ServerItem(kPearl), 90);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 6000);
  EXPECT_EQ(Calls(), (Strings{"wait 100 delayed", "unwait", "rewards 1:5000"}));
  EXPECT_TRUE(Logged("ZR_PearlExchangeConfig Not Found!exchangeID:77"));
  EXPECT_EQ(Text(std::string(kAni) + "Sheet2Info/MyPearl/Num"), "100");
}

TEST_F(PearlExchangeWndTest, ARefusedExchangeChangesNothingAndAnUnknownRowSendsNothing) {
  Hold(kPearl, 100);
  // The server holds fewer than the client believes: it refuses.
  ASSERT_TRUE(mServer->Web().EditAccount(kAccount, [](testserver::WebApi::Account& a) {
    a.player.mRoleItemPackage.drDatas[kPearl] = RoleItemBase(kPearl, 5, 0);
  }));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(ToSheet2());
  Calls().clear();
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 0).mExchangeBtn));
  ASSERT_TRUE(Answered());
  Frames(2);
  EXPECT_EQ(Only("rewards").size(), 0u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kPearl), 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kGold), 1000);
  EXPECT_EQ(ServerItem(kPearl), 5);
  // A command naming a row the table does not have: only the log.
  Message m;
  m.major = static_cast<int>(EGameMsg::PearlExchangeWnd);
  m.cmd = Wnd::BUTTON_EXCHANGE;
  m.arg1 = 999;
  m.arg2 = 1;
  MessageManager::Instance().SendMessage(&m);
  Frames(3);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Logged("ZR_PearlExchangeConfig Not Found!exchangeID:999"));
  EXPECT_EQ(Sent().size(), 1u);
}

// --- showing and closing ---

TEST_F(PearlExchangeWndTest, ASecondShowKeepsTheRowsAndTheLatestCallbackRunsOnClose) {
  Hold(kPearl, 5000);
  int first = 0, second = 0;
  ASSERT_TRUE(Open([&](const GLOBAL::Params&) { ++first; }));
  ASSERT_TRUE(ToSheet2());
  ASSERT_TRUE(StepNext(Sheet2()));
  ASSERT_TRUE(ClickObj(Item(Sheet2(), 1).mNumAddBtn));
  Calls().clear();
  ASSERT_TRUE(Open([&](const GLOBAL::Params& p) {
    ++second;
    EXPECT_TRUE(p.empty());
  }));
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_TRUE(Sheet2().mShowState);
  EXPECT_EQ(Sheet2().mCurIndex, 1);
  EXPECT_EQ(StripX(Sheet2()), -644);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  // Shown again after a close: tab 1, and each sheet back at its first row; the counts stay.
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  ASSERT_TRUE(ToSheet2());
  EXPECT_EQ(Sheet2().mCurIndex, 0);
  EXPECT_EQ(StripX(Sheet2()), 0);
  EXPECT_EQ(Item(Sheet2(), 1).mExchangeNum, 2);
  // The callback stays kept until the next show replaces it.
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kAni) + "CloseBtn"));
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

TEST_F(PearlExchangeWndTest, HidingCallsNothingAndTheFunctionWindowHidesIt) {
  int closed = 0;
  ASSERT_TRUE(Open([&](const GLOBAL::Params&) { ++closed; }));
  Calls().clear();
  GroundBaseFunctionWndLinks::Instance().HidePearlExchangeWnd();
  EXPECT_FALSE(W().isShow());
  EXPECT_FALSE(Sheet1().mShowState);
  EXPECT_FALSE(Sheet2().mShowState);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Calls().empty());
  // A refresh while hidden does nothing.
  PearlExchangeWndController& ctl = PearlExchangeWndController::Instance();
  ctl.mMsg.Reset();
  ctl.mMsg.updateWnd = true;
  ctl.HandleMessage(&ctl.mMsg);
  EXPECT_FALSE(Sheet1().mShowState);
}

// --- the server's pearl exchange ---

TEST_F(PearlExchangeWndTest, TheServerTakesTheCostAndGrantsTheRewardOverHttpAndAsCommonLogic) {
  auto exchange = [&](bool common, int id, int count) -> std::pair<std::uint32_t, json> {
    const json data = {
        {"ExchangeType", 3}, {"ExchangeID", id}, {"ExchangeCount", count}, {"ExchangeParam", 0}};
    if (common) {
      auto answer = mServer->Web().CommonLogic(mUserID, 1011, data.dump(), mNow.load());
      return {answer.errorCode, answer.data.empty() ? json() : json::parse(answer.data)};
    }
    const testservertest::Reply r = testservertest::Call(mServer->Port(), 1011, data, mToken);
    return {r.errorCode, r.data};
  };
  for (bool common : {false, true}) {
    SCOPED_TRACE(common);
    Hold(kPearl, 1000);
    Hold(kGold, 0);
    auto [code, reply] = exchange(common, 2, 3);
    ASSERT_EQ(code, 0u) << reply.dump();
    EXPECT_EQ(reply, json::parse(R"({"ExchangeType":3,"ExchangeID":2,"ExchangeCount":3,"ExchangeParam":0,
        "Rewards":[{"ItemType":1,"ItemNum":180000,"BindFlag":false}]})"));
    EXPECT_EQ(ServerItem(kPearl), 700);
    EXPECT_EQ(ServerItem(kGold), 180000);
    // Refusals take nothing.
    const struct {
      int id, count;
      std::uint32_t code;
    } refusals[] = {{3, 1, NetErrorCode::PackageChangeError},
                    {9, 1, NetErrorCode::ParError},
                    {1, 0, NetErrorCode::ParError},
                    {1, 100, NetErrorCode::ParError}};
    for (const auto& r : refusals) {
      EXPECT_EQ(exchange(common, r.id, r.count).first, r.code) << r.id << " " << r.count;
      EXPECT_EQ(ServerItem(kPearl), 700);
      EXPECT_EQ(ServerItem(kGold), 180000);
    }
    // A scripted reply names another row; the booking still follows the request.
    mServer->Web().ScriptPearlExchange(40);
    auto [code2, reply2] = exchange(common, 1, 2);
    mServer->Web().ScriptPearlExchange(std::nullopt);
    ASSERT_EQ(code2, 0u);
    EXPECT_EQ(reply2.value("ExchangeID", 0), 40);
    EXPECT_EQ(ServerItem(kPearl), 680);
    EXPECT_EQ(ServerItem(kGold), 190000);
  }
}

}  // namespace
