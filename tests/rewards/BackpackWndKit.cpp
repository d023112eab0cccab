#include "rewards/BackpackWndKit.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "fx/SoundManager.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/CannonChangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/FriendGiveItemWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace backpacktest {

// The static inside the function is built on first use, so a recorder can log at any time without
// depending on the start-up order of globals.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {

// Notes only whether a callback was handed over, since two callbacks cannot be compared.
std::string Cb(bool set) { return set ? "cb" : "null"; }

// Both overrides are empty, so the version step does nothing when the scene starts or ticks.
class IdleVersion : public ZR_VersionManager {
 public:
  void Initialize() override {}
  void Update() override {}
};
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};
class RecPreview : public CannonViewModule {
 public:
  // One named texture serves all cannons. A test can see from the name that a texture arrived, but
  // which cannon was asked for stands only in the log.
  RecPreview() { mRenderTexture = std::make_shared<engine::Texture>(kPreviewTexture, 512, 512); }
  void Show() override { Calls().push_back("preview show"); }
  void Hide() override { Calls().push_back("preview hide"); }
  void RefreshCannon(int cannonId, const std::string&) override {
    Calls().push_back("preview load " + std::to_string(cannonId));
  }
  void CannonPlayFire() override { Calls().push_back("preview fire"); }
  void Clear() override { Calls().push_back("preview clear"); }
};
class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback callback) override {
    Calls().push_back("shop " + std::to_string(static_cast<int>(sheet)) + " " +
                      Cb(static_cast<bool>(callback)));
  }
};
class RecGive : public FriendGiveItemWndController {
 public:
  void ShowWnd(std::uint32_t userID, const std::string& nickname, std::int32_t giveType, std::int32_t type,
               GLOBAL::Callback callback) override {
    // The nickname is put in quotes so that an empty one stays visible: user 0, no name, give type
    // 1, item 102 and no callback read as give 0 '' 1 102 null.
    Calls().push_back("give " + std::to_string(userID) + " '" + nickname + "' " + std::to_string(giveType) +
                      " " + std::to_string(type) + " " + Cb(static_cast<bool>(callback)));
  }
};
class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel) + " " + Cb(static_cast<bool>(callback)));
  }
};
class RecPhone : public PhoneBlindWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Calls().push_back("phone " + Cb(static_cast<bool>(callback)));
  }
};
// The equip as the cannon-change controller books it: the skin goes on at once.
class RecEquip : public CannonChangeWndController {
 public:
  void OnItemEquip(int cannonType) override {
    Calls().push_back("equip " + std::to_string(cannonType));
    // Changes the player data as well as the log, because the sheet reads the equipped type back
    // when it refreshes; a recorder that only logged would leave the mark on the old cannon.
    PlayerDataGLOBAL::SetUsingCannonType(cannonType);
  }
};

std::string gTextTable, gConstTable, gItemTable, gCannonTable;

// The kit's tables as the table source (the entry object's start puts its own in place).
void UseKitTables() {
  // The lambda reads the globals when a table is asked for, so a table encoded later is found
  // without a new source. It hands out copies, and other table names give no value.
  TableParser::SetSource([](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return gTextTable;
    if (name == ZR_ConstantConfigManager::TABLE_NAME) return gConstTable;
    if (name == ZR_ItemTypeConfigManager::TABLE_NAME) return gItemTable;
    if (name == ZR_CannonTypeConfigManager::TABLE_NAME) return gCannonTable;
    return std::nullopt;
  });
}

}  // namespace

void BackpackKit::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  widgets::InstallToolkit();
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  std::vector<ZR_StringCfg> texts;
  // Texts get their id as content, so a label reading T512 tells which text was looked up. The
  // days text keeps a placeholder instead, so 3 days come out as 3d.
  for (int id = 509; id <= 517; ++id)
    texts.push_back({id, "t", id == BackpackWnd::TEXT_DAYS ? std::string("{0}d") : "T" + std::to_string(id)});
  texts.push_back({9807, "t", "T9807"});
  gTextTable = ZR_StringCfg::Schema().EncodeTable(texts);
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.GiveWarheadVIPLimit = kGiveVIP;
  gConstTable = ZR_ConstantConfig::Schema().EncodeTable(std::vector{constants});
  gItemTable.clear();
  gCannonTable.clear();
  UseKitTables();
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance().LoadTable();
  ItemTypes({1, 2, 3, 101, 102});
  Cannons();
  ZR_VersionManager::Install<IdleVersion>();
  SoundManager::Install<RecSound>();
  ShopWndNewController::Install<RecShop>();
  FriendGiveItemWndController::Install<RecGive>();
  VIPWndController::Install<RecVIP>();
  PhoneBlindWndController::Install<RecPhone>();
  CannonChangeWndController::Install<RecEquip>();
  GLOBAL::ShowSplashCompeny = false;
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  // A tick of zero seconds lets the scene object start without moving the clock.
  engine::Engine::Tick(0);
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a scene.
  ASSERT_NE(SceneMain::Instance(), nullptr);
  // Drops boxes that are queued or open, so that Box starts out empty and a later message can only
  // come from the test.
  SysMessageWndController::Instance().DropWaiting();
  SysMessageWndController::Instance().HideWnd();
  Ctl().mCannonViewModule = std::make_unique<RecPreview>();
  auto player = std::make_shared<PlayerData>();
  player->mUserID = 1234;
  // The default player passes both give checks, being no visitor and exactly at the VIP limit; a
  // test takes away what it wants to see refused.
  PlayerDataGLOBAL::PSF_SetNotVisitor(player->mRoleBaseData.ulStateFlag);
  player->mRoleVIPData.iLevel = kGiveVIP;
  PlayerDataGLOBAL::mPlayerData = player;
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  PlayerDataGLOBAL::SetItemNum(2, 89);
  engine::Engine::Tick(0);
  // Throws away what the start itself logged, so a test's first Take holds only its own calls.
  Calls().clear();
}

// Writes the given types as shown, plus type 5 without the backpack mark. The hidden row goes in
// at index 1, so {1, 2} becomes 1, 5, 2 and a list that fails to skip it shows a gap or an extra
// row. For an empty list the index falls to 0, which keeps the insert in range.
void BackpackKit::ItemTypes(const std::vector<int>& shown) {
  std::vector<ZR_ItemTypeConfig> rows;
  for (int type : shown) {
    ZR_ItemTypeConfig row;
    row.ItemType = type;
    row.IsShowInBackpack = 1;
    rows.push_back(row);
  }
  ZR_ItemTypeConfig hidden;
  hidden.ItemType = 5;
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, rows.size())), hidden);
  gItemTable = ZR_ItemTypeConfig::Schema().EncodeTable(rows);
  // The scene's start replaced the table source, so it is set again before the load; otherwise a
  // table changed in the middle of a test would not be read.
  UseKitTables();
  ZR_ItemTypeConfigManager::Instance().LoadTable();
}

void BackpackKit::Cannons(const std::vector<int>& types) {
  std::vector<ZR_CannonTypeConfig> rows;
  for (int type : types) {
    ZR_CannonTypeConfig row;
    row.CannonType = type;
    row.CannonName = "C" + std::to_string(type);
    row.Desc = "D" + std::to_string(type);
    // Only 201 and 401 are timed skins; for the others the days label must stay hidden.
    row.ValidTime = (type == 201 || type == 401) ? 7 : 0;
    rows.push_back(row);
  }
  gCannonTable = ZR_CannonTypeConfig::Schema().EncodeTable(rows);
  UseKitTables();
  ZR_CannonTypeConfigManager::Instance().LoadTable();
}

PlayerData& BackpackKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }

// Booking the same type again replaces its entry, which is how a test turns a skin owned for good
// into a timed or an expired one.
void BackpackKit::Own(int cannonType, std::int64_t validTime) {
  Player().mRoleCannonPackage.drDatas[cannonType] = RoleCannonBase(cannonType, validTime);
}

void BackpackKit::OpenFromLobby() {
  Ctl().ShowWnd(-1, 1, nullptr, GLOBAL::Params{});
  Frames(6);
}

void BackpackKit::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
}

// The tick of zero seconds runs one frame after the click without advancing animations or timers,
// so a test can look at the state the click has just begun. The result says whether the click
// landed, not whether the window acted on it.
bool BackpackKit::Click(const std::string& path) {
  const bool ok = widgets::Click(path);
  engine::Engine::Tick(0);
  return ok;
}

// An object under a hidden parent counts as not shown. A path that finds nothing also gives false,
// so a mistyped path passes a check that something is hidden.
bool BackpackKit::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

std::string BackpackKit::LabelAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  // The marker keeps a wrong path or an object without a label apart from a label whose text is
  // empty.
  return l ? l->GetText() : "<missing>";
}

std::string BackpackKit::SpriteAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UISprite* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
  return s ? s->GetSpriteName() : "<missing>";
}

std::string BackpackKit::TextureAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UITexture* t = go ? go->GetComponent<widgets::UITexture>() : nullptr;
  return t ? t->GetTextureName() : "<missing>";
}

// The first row carries the plain name and later ones their index: 0 gives Item, 4 gives Item4.
std::string BackpackKit::Row(const char* grid, int k) {
  return std::string(grid) + (k == 0 ? std::string("Item") : "Item" + std::to_string(k));
}

// Lists the visible rows in the panel's own order by id, with a star on the chosen one, as in 1,
// 2, 3*. Rows kept but inactive are skipped, so the result is empty while the whole panel is
// hidden.
std::vector<std::string> BackpackKit::ItemRows() {
  std::vector<std::string> out;
  for (const auto& row : Wnd().mItemPanel.mItemInfos) {
    if (!row || !row->mGO.Get() || !row->mGO->GetActiveInHierarchy()) continue;
    const bool sel = row->mSelected.Get() && row->mSelected->GetActiveInHierarchy();
    out.push_back(std::to_string(row->mID) + (sel ? "*" : ""));
  }
  return out;
}

std::vector<std::string> BackpackKit::FortRows() {
  std::vector<std::string> out;
  for (const auto& row : Wnd().mFortPanel.mItemInfos) {
    if (!row || !row->mGO.Get() || !row->mGO->GetActiveInHierarchy()) continue;
    const bool sel = row->mSelected.Get() && row->mSelected->GetActiveInHierarchy();
    out.push_back(std::to_string(row->mID) + (sel ? "*" : ""));
  }
  return out;
}

std::string BackpackKit::Box() {
  // Asks for an existing instance first, so that looking for a box does not reach for a window
  // that was never made.
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return "";
  widgets::UILabel* label = SysMessageWnd::Instance().mNormalMsgPanel.mContent.Get();
  return label ? label->GetText() : "";
}

std::vector<std::string> BackpackKit::Take() {
  std::vector<std::string> out = std::move(Calls());
  // A moved-from vector is valid but its content is not specified, so it is cleared to be sure
  // that the next calls start an empty log.
  Calls().clear();
  return out;
}

int BackpackKit::Count(const std::string& call) {
  return static_cast<int>(std::count(Calls().begin(), Calls().end(), call));
}

}  // namespace backpacktest
