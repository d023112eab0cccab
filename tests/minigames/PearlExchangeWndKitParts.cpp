// The fixture of the pearl exchange window's tests (PearlExchangeWndKit.h): its table,
// stock and server helpers and the window's parts by name, compiled once beside its set-up
// (PearlExchangeWndKit.cpp).

#include "PearlExchangeWndKit.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "support/ClientKit.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace pearlkit {

namespace fs = std::filesystem;

// Gives the tests their hands and eyes: it writes the exchange table and the stock for client and
// server alike, reads back what the server holds and logged, and works the window through pointer
// presses. Waiting is done by RunUntil, on which Open, Answered and Rest build with their own
// conditions. Lookups report a missing object through their return value instead of failing, so
// the calling test decides what that means.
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
  // Tests address rows by position within a sheet, not by ID: Item(Sheet2(), 1) is row 2 and
  // Item(Sheet1(), 0) is row 51. Reordering or inserting rows here shifts those positions.
  return {Row(1, kPearl, 10, kGold, 5000), Row(51, kCost, 20, kPearl, 1), Row(2, kPearl, 100, kGold, 60000),
          Row(3, kPearl, 1000, kDiamond, 7), Row(52, kCost, 200, kPearl, 12)};
}

void PearlExchangeWndTest::Rows(const std::vector<ZR_PearlExchangeConfig>& rows) {
  // Replaces the whole exchange table but leaves the other entries of mTables, such as the
  // strings, as they were. The managers load only after the new tables are served, otherwise they
  // would read the former ones.
  mTables[ZR_PearlExchangeConfigManager::TABLE_NAME] = ZR_PearlExchangeConfig::Schema().EncodeTable(rows);
  clientkit::ServeTables(mTables);
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_PearlExchangeConfigManager::Instance().LoadTable();
}
// Sets the stock rather than adding to it. It needs the player data and the logged-in account, so
// SetUp calls it last.
void PearlExchangeWndTest::Hold(int type, std::int64_t n) {
  PlayerDataGLOBAL::mPlayerData->mRoleItemPackage.drDatas[type] = RoleItemBase(type, n, 0);
  ASSERT_TRUE(mServer->Web().EditAccount(kAccount, [&](testserver::WebApi::Account& a) {
    a.player.mRoleItemPackage.drDatas[type] = RoleItemBase(type, n, 0);
  }));
}
std::int64_t PearlExchangeWndTest::ServerItem(int type) {
  std::optional<testserver::WebApi::Account> a = mServer->Web().FindAccount(kAccount);
  // -1 means the account was not found, which keeps it apart from 0 for an account without that
  // item.
  if (!a) return -1;
  auto it = a->player.mRoleItemPackage.drDatas.find(type);
  return it == a->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
}
Strings PearlExchangeWndTest::Sent() {
  Strings out;
  for (const testserver::WebApi::Logged& l : mServer->Web().Log()) {
    // 1011 is the pearl exchange's action, so the login and other requests are left out.
    if (l.actionId != 1011) continue;
    WebJson data = l.data;
    // The request may be logged as an object or as a string holding its JSON; parsing the string
    // brings both to one form.
    if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
    // A field the request lacks shows as -1. Fifteen exchanges of row 2 read "3 2 15 0".
    out.push_back(std::to_string(data.value("ExchangeType", -1)) + " " +
                  std::to_string(data.value("ExchangeID", -1)) + " " +
                  std::to_string(data.value("ExchangeCount", -1)) + " " +
                  std::to_string(data.value("ExchangeParam", -1)));
  }
  return out;
}

bool PearlExchangeWndTest::RunUntil(const std::function<bool()>& pred) {
  // The limit of five seconds turns a reply that does not come into a failed test instead of a
  // hang.
  return clientkit::RunUntil(pred, std::chrono::milliseconds(5000));
}
bool PearlExchangeWndTest::Open(GLOBAL::Callback callback) {
  PearlExchangeWndController::Instance().ShowWnd(std::move(callback));
  return RunUntil([] { return W().isOpened() && W().wndNode(); });
}
bool PearlExchangeWndTest::Answered() {
  // Any "unwait" still in the list satisfies this, so clear Calls() before waiting for a second
  // exchange.
  return RunUntil([] {
    for (const std::string& c : Calls())
      if (c == "unwait") return true;
    return false;
  });
}
bool PearlExchangeWndTest::Rest(Sheet& s) {
  // Needed between steps, because the window ignores its buttons and drags while the strip moves.
  return RunUntil([&s] { return !s.IsMoving(); });
}
bool PearlExchangeWndTest::On(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  // A path that finds nothing counts as off, just like a hidden object.
  return go && go->GetActiveInHierarchy();
}
bool PearlExchangeWndTest::On(const engine::Ref<engine::GameObject>& go) {
  return go.Get() && go.Get()->GetActiveInHierarchy();
}
std::string PearlExchangeWndTest::Text(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  // The marker separates a missing object or label from a label whose text is empty.
  return l ? l->GetText() : "<missing>";
}
std::string PearlExchangeWndTest::Text(const engine::Ref<widgets::UILabel>& l) {
  return l.Get() ? l.Get()->GetText() : "<missing>";
}
std::string PearlExchangeWndTest::Sprite(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UISprite* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
  return s ? s->mSpriteName : "<missing>";
}
// Rows lie 644 apart, so at rest this is 0 for the first row, -644 for the second and -1288 for
// the third.
float PearlExchangeWndTest::StripX(Sheet& s) { return s.mOptionMoveObj->GetLocalPosition().x; }
bool PearlExchangeWndTest::ClickObj(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* go = ref.Get();
  if (!go || !go->GetActiveInHierarchy()) return false;
  std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
  // The topmost hit must be this very object, so a covered button or one clipped away with its row
  // gives false.
  if (!at || widgets::UIPointer::HitTest(*at) != go) return false;
  widgets::UIPointer::Press(*at);
  widgets::UIPointer::Release();
  // True says that the pointer hit the object, not that the window acted: during a move the click
  // lands but the count stays.
  return true;
}
bool PearlExchangeWndTest::DragRow(Sheet& s, float dx) {
  engine::GameObject* row = Item(s, s.mCurIndex).mGo.Get();
  std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*row);
  if (!at || widgets::UIPointer::HitTest(*at) != row) return false;
  widgets::UIPointer::Press(*at);
  // These 12 units only start the drag and do not move the strip; dx counts from here, so a dx of
  // 10 leaves the strip at its start plus 10.
  widgets::DragBy(engine::Vector2{12, 0}, 1);
  if (s.mMoveStatu != Wnd::MOVE_DRAG) return false;
  widgets::DragBy(engine::Vector2{dx, 0}, 1);
  // The pointer is still down on return, so the caller can check the held strip before calling
  // ReleasePointer.
  return true;
}
bool PearlExchangeWndTest::ToSheet2() {
  // Works only from the other tab: once sheet 2 is selected, its Normal look takes no click and
  // the result is false.
  const bool clicked = widgets::Click(std::string(kAni) + "Sheet2/Sheet2Btn/Normal");
  return clicked && Sheet2().mShowState;
}
// At the last row the next button is disabled, so the click fails and there is no wait.
bool PearlExchangeWndTest::StepNext(Sheet& s) { return widgets::Click(std::string(kNext) + "NextMoveBtn") && Rest(s); }
bool PearlExchangeWndTest::Logged(const std::string& part) const {
  // Searches everything logged since SetUp, as nothing clears the log between a test's steps.
  for (const std::string& l : mLogs)
    if (l.find(part) != std::string::npos) return true;
  return false;
}
Strings PearlExchangeWndTest::Only(const std::string& prefix) {
  Strings out;
  // Take empties the whole list, so entries that do not match are gone as well.
  for (const std::string& c : clientkit::Take(Calls()))
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}


}  // namespace pearlkit
