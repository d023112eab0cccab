// The cannon change window on its shipped layout: the skins in the grid in their order with
// days left and buttons, at most 50 cells made on demand, the scroll back to the top, the equip
// (and its refusal) rebuilding the grid in place, the way to a skin not owned and back, and the
// close sound or callback.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "windows/EGameMsg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/CannonChangeWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ShopWndNewController.h"
#include "support/EngineTest.h"
#include "tasks/SignIn7DayWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIScrollView.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr std::int64_t kNow = 1'800'000'000'000;  // server ms
constexpr std::int64_t kDayMs = 86'400'000;
constexpr const char* kGrid = "CannonChangeWnd/MoveAni/ScrollViewObj/ScrollView/Grid/";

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
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

// The windows a skin not owned leads to keep the callback that brings this window back.
GLOBAL::Callback& LeadCallback() {
  static GLOBAL::Callback callback;
  return callback;
}

class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel));
    LeadCallback() = std::move(callback);
  }
};

class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override {
    Calls().push_back("shop " + std::to_string(static_cast<int>(shopType)));
    // With no payment channel open the shop answers at once and never shows.
    if (sNoChannel) {
      callback(GLOBAL::Params{});
      return;
    }
    LeadCallback() = std::move(callback);
  }
  static inline bool sNoChannel = false;
  void SelectCannon(int cannonType) override { Calls().push_back("shop select " + std::to_string(cannonType)); }
};

class RecSignIn : public SignIn7DayWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back("sign-in");
    LeadCallback() = std::move(callback);
  }
};

class RecTips : public RoleInfoTipsWndController {
 public:
  using RoleInfoTipsWndController::ShowWnd;
  void ShowWnd(int type, int stringid) override {
    Calls().push_back("tips " + std::to_string(type) + " " + std::to_string(stringid));
  }
};

ZR_CannonTypeConfig Row(int type, int validTime = 0) {
  ZR_CannonTypeConfig r;
  r.CannonType = type;
  r.CannonName = "c" + std::to_string(type);
  r.ValidTime = validTime;
  return r;
}

class CannonChangeWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    LeadCallback() = nullptr;
    RecShop::sNoChannel = false;
    widgets::InstallToolkit();
    std::string pattern = (fs::temp_directory_path() / "fishcannonchange-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    fs::create_directories(mRoot / "data");
    fs::create_directories(mRoot / "builtin/Windows");
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/CannonChangeWnd.prefab",
             mRoot / "builtin/Windows/CannonChangeWnd.prefab", fs::copy_options::overwrite_existing);
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::Install<StillVersion>();
    SoundManager::Install<RecSound>();
    VIPWndController::Install<RecVIP>();
    ShopWndNewController::Install<RecShop>();
    SignIn7DayWndController::Install<RecSignIn>();
    RoleInfoTipsWndController::Install<RecTips>();
    mMain = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Step();
    mMain->SetServerTimeStamp(kNow);
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();

    WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
    hooks.IsRoomSocketPlaying = [] { return true; };
    hooks.ShowErrorCode = [](std::uint32_t code, const std::string&) {
      Calls().push_back("error " + std::to_string(code));
    };
    hooks.SendRoomCommonLogic = [this](std::int32_t id, const std::string&, GLOBAL::Callback callback) {
      Calls().push_back("action " + std::to_string(id));
      if (mAnswerAtOnce) {
        callback(*mAnswerAtOnce);
        return;
      }
      mAnswers.push_back(std::move(callback));
    };
  }
  void TearDown() override {
    EngineTest::TearDown();
    WebGLOBAL::GetHooks() = {};
    PlayerDataGLOBAL::mPlayerData.reset();
    TableParser::SetSource({});
    engine::SetLogSink({});
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The skin table, and the shop's cannon sheet selling the given types.
  void Tables(const std::vector<ZR_CannonTypeConfig>& rows, const std::vector<int>& sold = {}) {
    std::vector<ZR_ShopCannonConfig> shop;
    for (int type : sold) {
      ZR_ShopCannonConfig r;
      r.ShopID = static_cast<int>(shop.size()) + 1;
      r.CannonType = type;
      shop.push_back(r);
    }
    const std::string skins = ZR_CannonTypeConfig::Schema().EncodeTable(rows);
    const std::string sheet = ZR_ShopCannonConfig::Schema().EncodeTable(shop);
    TableParser::SetSource([skins, sheet](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_CannonTypeConfigManager::TABLE_NAME) return skins;
      if (name == ZR_ShopCannonConfigManager::TABLE_NAME) return sheet;
      return std::nullopt;
    });
    ZR_CannonTypeConfigManager::Instance().LoadTable();
    ZR_ShopCannonConfigManager::Instance().LoadTable();
  }
  static void Own(int type, std::int64_t validTime = 0) {
    PlayerDataGLOBAL::mPlayerData->mRoleCannonPackage.drDatas[type] = RoleCannonBase(type, validTime);
  }
  static void Step(double dt = 1.0 / 60) { engine::Engine::Tick(dt); }
  static CannonChangeWndController& Ctl() { return CannonChangeWndController::Instance(); }
  static CannonChangeWnd& W() { return CannonChangeWnd::Instance(); }
  void Open(GLOBAL::Callback callback = nullptr) {
    Ctl().ShowWnd(std::move(callback));
    Step();
  }
  // The cells on screen, one line each: name, days left, and which part shows.
  static Strings Cells() {
    Strings cells;
    std::istringstream dump(widgets::DumpTree());
    std::string line;
    while (std::getline(dump, line)) {
      const auto at = line.find("/Grid/");
      if (at == std::string::npos) continue;
      std::string rest = line.substr(at + 6);
      while (!rest.empty() && rest.back() == ' ') rest.pop_back();
      if (rest.find("/Bg ") != std::string::npos || rest.find("/Icon ") != std::string::npos) continue;
      cells.push_back(rest);
    }
    return cells;
  }
  static engine::Vector3 ScrollPos() {
    widgets::UIPanel* p = W().mScrollViewPanel.Get();
    return p ? p->GetGameObject().GetLocalPosition() : engine::Vector3{-1, -1, -1};
  }
  static std::string EquipBtn(const std::string& cell) { return kGrid + cell + "/Obj/Activated_Normal/EquipBtn"; }

  fs::path mRoot;
  SceneMain* mMain = nullptr;
  std::optional<GLOBAL::Params> mAnswerAtOnce;
  std::vector<GLOBAL::Callback> mAnswers;
};

TEST_F(CannonChangeWndTest, TheGridShowsTheOrderDaysAndButtons) {
  Tables({Row(0), Row(2), Row(150), Row(601), Row(5), Row(305), Row(602), Row(450, 48), Row(1), Row(302, 24),
          Row(151)},
         {150});
  for (int type : {5, 150, 601, 302, 305}) Own(type);
  // 2.3 days left count as 3; a permanent copy of a timed skin shows no counter.
  Own(450, kNow + 2 * kDayMs + 3 * kDayMs / 10);
  PlayerDataGLOBAL::SetUsingCannonType(305);
  Open();
  ASSERT_TRUE(W().isShow());
  EXPECT_EQ(Cells(), (Strings{
                         "Item/Obj/Name UILabel \"c0\"",
                         "Item/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item1/Obj/Name UILabel \"c305\"",
                         "Item1/Obj/Activated_Equip UISprite cannonchange_equipped",
                         "Item2/Obj/Name UILabel \"c302\"",
                         "Item2/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item3/Obj/Name UILabel \"c450\"",
                         "Item3/Obj/TimeLimit UISprite cannonchange_day",
                         "Item3/Obj/TimeLimit/Day UILabel \"3\"",
                         "Item3/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item4/Obj/Name UILabel \"c601\"",
                         "Item4/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item5/Obj/Name UILabel \"c5\"",
                         "Item5/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item6/Obj/Name UILabel \"c150\"",
                         "Item6/Obj/Activated_Normal/EquipBtn UIButton cannonchange_equip",
                         "Item7/Obj/Name UILabel \"c2\"",
                         "Item7/Obj/UnActivated/ActivateBtn UIButton cannonchange_activate",
                         "Item8/Obj/Name UILabel \"c1\"",
                         "Item8/Obj/UnActivated/ActivateBtn UIButton cannonchange_activate",
                     }));
  // The icon is the type number; the cells run five to a row.
  EXPECT_EQ(W().mIteminfos[1]->mIcon.Get()->GetSpriteName(), "305");
  EXPECT_EQ(W().mIteminfos[0]->mIcon.Get()->GetSpriteName(), "0");
  const engine::Vector3 first = W().mIteminfos[0]->mGO.Get()->GetLocalPosition();
  const engine::Vector3 seventh = W().mIteminfos[6]->mGO.Get()->GetLocalPosition();
  EXPECT_FLOAT_EQ(seventh.x - first.x, 202);
  EXPECT_FLOAT_EQ(seventh.y - first.y, -250);
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
}

TEST_F(CannonChangeWndTest, TheDayCounterRoundsPartOfADayUp) {
  Tables({Row(0)});
  Open();
  CannonChangeWnd::ItemInfo& cell = *W().mIteminfos[0];
  struct Case {
    float days;
    const char* shown;  // null: no counter
  } cases[] = {{2.3f, "3"}, {3.0f, "3"}, {0.01f, "1"}, {0.0f, nullptr}, {-1.5f, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    cell.TimeLimit(c.days);
    EXPECT_EQ(cell.mTimeLimit.Get()->GetActiveSelf(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(cell.mTimeLimitDay.Get()->GetText(), c.shown);
    }
  }
}

TEST_F(CannonChangeWndTest, SixtyRowsFillFiftyCellsInTenRowsAndFewerHideTheRest) {
  std::vector<ZR_CannonTypeConfig> rows;
  for (int type = 0; type < 60; ++type) rows.push_back(Row(type));
  Tables(rows);
  Open();
  EXPECT_EQ(Ctl().mMsg.mItemNum, 60);
  ASSERT_EQ(W().mIteminfos.size(), 50u);
  const engine::Vector3 first = W().mIteminfos[0]->mGO.Get()->GetLocalPosition();
  for (std::size_t i = 0; i < W().mIteminfos.size(); ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* go = W().mIteminfos[i]->mGO.Get();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->GetActiveSelf());
    EXPECT_EQ(go->GetName(), i == 0 ? std::string("Item") : "Item" + std::to_string(i));
    EXPECT_EQ(go->GetParent(), W().mIteminfos[0]->mGO.Get()->GetParent());
    EXPECT_FLOAT_EQ(go->GetLocalPosition().x - first.x, 202.0f * static_cast<float>(i % 5));
    EXPECT_FLOAT_EQ(go->GetLocalPosition().y - first.y, -250.0f * static_cast<float>(i / 5));
    EXPECT_EQ(W().mIteminfos[i]->mID, static_cast<int>(i));
  }
  // Only the first two rows lie in the view.
  const Strings cells = Cells();
  EXPECT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells.back(), "Item9/Obj/UnActivated/ActivateBtn UIButton cannonchange_activate");

  // A shorter list hides the cells it does not use and keeps them.
  Ctl().OnClose();
  Tables({Row(0), Row(1), Row(2)});
  Open();
  ASSERT_EQ(W().mIteminfos.size(), 50u);
  for (std::size_t i = 0; i < W().mIteminfos.size(); ++i)
    EXPECT_EQ(W().mIteminfos[i]->mGO.Get()->GetActiveSelf(), i < 3) << i;
  EXPECT_EQ(Cells().size(), 6u);

  // No rows at all: the scroll view hides.
  Ctl().OnClose();
  Tables({});
  Open();
  EXPECT_FALSE(W().mScrollViewPanel.Get()->GetGameObject().GetActiveSelf());
  EXPECT_TRUE(Cells().empty());
}

TEST_F(CannonChangeWndTest, ScrollingIsLockedForAMomentAfterTheShow) {
  std::vector<ZR_CannonTypeConfig> rows;
  for (int type = 0; type < 20; ++type) rows.push_back(Row(type));
  Tables(rows);
  Open();
  widgets::UIScrollView* view = W().mScrollView.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsEnabled());
  for (int i = 0; i < 30; ++i) Step(0.02);  // 0.6 s
  EXPECT_FALSE(view->IsEnabled());
  for (int i = 0; i < 10; ++i) Step(0.02);
  EXPECT_TRUE(view->IsEnabled());
}

TEST_F(CannonChangeWndTest, AnEquipKeepsTheScrollAboveTenCellsAndGoesToTheTopBelow) {
  struct Case {
    int owned;  // owned skins 1..owned besides the key-0 row
    bool keeps;
  } cases[] = {{11, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    std::vector<ZR_CannonTypeConfig> rows = {Row(0)};
    PlayerDataGLOBAL::mPlayerData->mRoleCannonPackage.drDatas.clear();
    for (int type = 1; type <= c.owned; ++type) {
      rows.push_back(Row(type));
      Own(type);
    }
    Tables(rows);
    PlayerDataGLOBAL::SetUsingCannonType(0);
    Open();
    for (int i = 0; i < 60; ++i) Step();  // past the scroll lock
    // Most of a row down, so cell 6 is still in view.
    widgets::UIScrollView::MovePanel(*W().mScrollViewPanel.Get(), {0, 200, 0});
    ASSERT_FLOAT_EQ(ScrollPos().y, 200);
    ASSERT_TRUE(widgets::Click(EquipBtn("Item6")));
    Step();
    EXPECT_EQ(PlayerDataGLOBAL::UsingCannonType(), 6);
    EXPECT_FLOAT_EQ(ScrollPos().y, c.keeps ? 200.0f : 0.0f);
    EXPECT_FLOAT_EQ(W().mScrollViewPanel.Get()->GetClipOffset().y, c.keeps ? -200.0f : 0.0f);
    // The new skin is marked equipped, the old one can be put on again.
    EXPECT_TRUE(W().mIteminfos[6]->mActivatedEquip.Get()->GetActiveSelf());
    EXPECT_FALSE(W().mIteminfos[6]->mActivatedNormal.Get()->GetActiveSelf());
    EXPECT_TRUE(W().mIteminfos[0]->mActivatedNormal.Get()->GetActiveSelf());
    EXPECT_FALSE(W().mIteminfos[0]->mActivatedEquip.Get()->GetActiveSelf());
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "action 1007"), 1);
    Ctl().OnClose();
    Calls().clear();
    mAnswers.clear();
  }
  // Opening again always starts at the top.
  Tables({Row(0), Row(1), Row(2), Row(3), Row(4), Row(5), Row(6), Row(7), Row(8), Row(9), Row(10), Row(11)});
  for (int type = 1; type <= 11; ++type) Own(type);
  Open();
  for (int i = 0; i < 60; ++i) Step();
  widgets::UIScrollView::MovePanel(*W().mScrollViewPanel.Get(), {0, 200, 0});
  Ctl().OnClose();
  Open();
  EXPECT_FLOAT_EQ(ScrollPos().y, 0);
}

TEST_F(CannonChangeWndTest, ARefusedOrUnsentEquipShowsThePreviousSkinAgain) {
  Tables({Row(0), Row(1), Row(2)});
  Own(1);
  Own(2);
  PlayerDataGLOBAL::SetUsingCannonType(1);
  Open();
  auto equipped = [] {
    std::vector<int> ids;
    for (const auto& cell : W().mIteminfos)
      if (cell->mGO.Get()->GetActiveSelf() && cell->mActivatedEquip.Get()->GetActiveSelf()) ids.push_back(cell->mID);
    return ids;
  };
  ASSERT_EQ(equipped(), (std::vector<int>{1}));

  // Refused with an error code: the skin and the grid go back.
  ASSERT_TRUE(widgets::Click(EquipBtn("Item2")));
  EXPECT_EQ(equipped(), (std::vector<int>{2}));
  ASSERT_EQ(mAnswers.size(), 1u);
  mAnswers[0](GLOBAL::Params{true, std::uint32_t{17}, std::string()});
  EXPECT_EQ(PlayerDataGLOBAL::UsingCannonType(), 1);
  EXPECT_EQ(equipped(), (std::vector<int>{1}));

  // The link ends after the send: the new skin stays for the next sync to decide.
  ASSERT_TRUE(widgets::Click(EquipBtn("Item2")));
  mAnswers[1](GLOBAL::Params{false});
  EXPECT_EQ(PlayerDataGLOBAL::UsingCannonType(), 2);
  EXPECT_EQ(equipped(), (std::vector<int>{2}));

  // Not sent at all: nothing changes on screen.
  mAnswerAtOnce = GLOBAL::Params{false};
  ASSERT_TRUE(widgets::Click(EquipBtn("Item")));
  EXPECT_EQ(PlayerDataGLOBAL::UsingCannonType(), 2);
  EXPECT_EQ(equipped(), (std::vector<int>{2}));
}

TEST_F(CannonChangeWndTest, CloseSoundsOrCallsBack) {
  Tables({Row(0)});
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click("CannonChangeWnd/MoveAni/CloseBtn"));
  Step();
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));

  Calls().clear();
  int called = 0;
  std::size_t args = 99;
  Open([&](const GLOBAL::Params& params) {
    ++called;
    args = params.size();
  });
  ASSERT_TRUE(widgets::Click("CannonChangeWnd/MoveAni/CloseBtn"));
  Step();
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(args, 0u);
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
}

TEST_F(CannonChangeWndTest, ASkinNotOwnedLeadsAwayAndTheOtherWindowBringsTheListBack) {
  Tables({Row(0), Row(2), Row(150)}, {150});
  struct Case {
    const char* cell;
    Strings calls;
  } cases[] = {
      {"Item1", {"vip 2"}},
      {"Item2", {"shop " + std::to_string(static_cast<int>(ShopWndNew::SheetType::Cannon)), "shop select 150"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Open();
    Calls().clear();
    ASSERT_TRUE(widgets::Click(std::string(kGrid) + c.cell + "/Obj/UnActivated/ActivateBtn"));
    Step();
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_FALSE(W().isShow());
    ASSERT_TRUE(LeadCallback());
    // The other window closes: the list comes back, without a callback of its own.
    GLOBAL::Callback back = std::move(LeadCallback());
    back(GLOBAL::Params{});
    Step();
    EXPECT_TRUE(W().isShow());
    EXPECT_FALSE(Ctl().mCallback);
    EXPECT_EQ(Cells().size(), 6u);
    Ctl().OnClose();
    Step();
  }
  // Sign-in skins lead to the sign-in window; level skins only tell where, and the list stays.
  Open();
  Calls().clear();
  Ctl().OnItemActivate(450);
  EXPECT_EQ(Calls(), (Strings{"sign-in"}));
  EXPECT_FALSE(W().isShow());
  Open();
  Calls().clear();
  Ctl().OnItemActivate(305);
  Ctl().OnItemActivate(601);
  EXPECT_EQ(Calls(), (Strings{"tips 1 5001", "tips 1 5002"}));
  EXPECT_TRUE(W().isShow());
}

TEST_F(CannonChangeWndTest, AShopThatAnswersAtOnceLeavesTheListOnScreen) {
  Tables({Row(0), Row(150)}, {150});
  RecShop::sNoChannel = true;
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(std::string(kGrid) + "Item1/Obj/UnActivated/ActivateBtn"));
  Step();
  EXPECT_TRUE(W().isShow());
  EXPECT_EQ(Calls(), (Strings{"shop " + std::to_string(static_cast<int>(ShopWndNew::SheetType::Cannon)),
                              "shop select 150"}));
  EXPECT_EQ(Cells().size(), 4u);
}

TEST_F(CannonChangeWndTest, TheFunctionWindowsCannonButtonOpensTheWindow) {
  Tables({Row(0)});
  Message msg;
  msg.major = static_cast<int>(EGameMsg::GroundBaseFunctionWnd);
  msg.cmd = 4;
  msg.arg1 = 1;
  GroundBaseFunctionWndController::Instance().HandleMessage(&msg);
  Step();
  EXPECT_TRUE(W().isShow());
  EXPECT_FALSE(Ctl().mCallback);
  EXPECT_EQ(Cells(), (Strings{"Item/Obj/Name UILabel \"c0\"", "Item/Obj/Activated_Equip UISprite cannonchange_equipped"}));
}

}  // namespace
