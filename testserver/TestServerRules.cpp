#include "testserver/TestServer.h"

// The test server's tables and rules: the client's tables it hosts, the rules its room plays
// by, and what play books back to the web API's accounts (TestServer.cpp starts the servers).

#include <map>

#include "tables/TableCatalog.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "resources/ResourceManager.h"
#include "foundation/ZR_CryptedTool.h"
#include "engine/AssetBundle.h"
#include "net/web/NetErrorCode.h"
#include "testserver/TableRules.h"
#include "testserver/WebApi.h"

namespace testserver {

namespace {

// How long a fish swims whose path the hosted path file lacks.
constexpr std::int64_t CLIENT_PATH_FALLBACK_MS = 30000;

}  // namespace

void TestServer::SnapshotClientTables() {
  SnapshotSignInRules();
  if (mRoom)
    mRoom->SetRules(SnapshotTableRules(ClientTableRules(mPaths, CLIENT_PATH_FALLBACK_MS), mGroundTypes));
}

void TestServer::SnapshotSignInRules() {
  if (!mWeb) return;
  WebApi::SignInRules rules;
  if (const auto* rows = ZR_SigninConfigManager::Instance().GetAllItem()) rules.rows = *rows;
  if (const auto* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem())
    for (const ZR_VIPLevelConfig& row : *rows) rules.vip[row.VIPLv] = row;
  if (ZR_ConstantConfigManager::Instance().HasConst())
    rules.zoneMs = static_cast<std::int64_t>(ZR_ConstantConfigManager::Instance().Const()->TimeZone) * 36000;
  if (const ZR_MonthCardConfig* card = ZR_MonthCardConfigManager::Instance().Const())
    rules.monthCardDays = card->ValidDay;
  if (const auto* rows = ZR_TaskConfigManager::Instance().GetAllItem()) rules.tasks = *rows;
  mWeb->SetSignInRules(std::move(rules));
}

bool TestServer::LoadHostedTables(std::string& error) {
  if (!mRoom) {
    error = "the server is not started";
    return false;
  }
  const std::string name = std::string(ResourceManager::TABLE_BUNDLE_PATH) + ResourceManager::TABLE_BUNDLE;
  const std::vector<std::uint8_t>* file = mResources.Find(name);
  if (!file) {
    error = "the hosted tree has no table bundle " + name;
    return false;
  }
  std::shared_ptr<engine::AssetBundle> bundle =
      engine::AssetBundle::LoadFromMemory(ZR_CryptedTool::DecryptedAssetBundle(*file));
  if (!bundle) {
    error = "the table bundle " + name + " does not open";
    return false;
  }
  // The tables by asset name, as the client's resource manager finds them in that bundle.
  auto tables = std::make_shared<std::map<std::string, std::string>>();
  for (const std::shared_ptr<engine::Asset>& asset : bundle->LoadAllAssets()) {
    const auto* text = dynamic_cast<const engine::TextAsset*>(asset.get());
    if (!text) continue;
    const auto& bytes = text->GetBytes();
    tables->emplace(asset->GetName(), std::string(bytes.begin(), bytes.end()));
  }
  bundle->Unload(false);
  if (tables->empty()) {
    error = "the table bundle " + name + " holds no tables";
    return false;
  }
  TableParser::SetSource([tables](const std::string& table) -> std::optional<std::string> {
    auto it = tables->find(table);
    if (it == tables->end()) return std::nullopt;
    return it->second;
  });
  for (const TableCatalogEntry& entry : TableCatalog()) entry.load();
  SnapshotSignInRules();
  mRoom->SetRules(SnapshotTableRules(ClientTableRules(mPaths, CLIENT_PATH_FALLBACK_MS), mGroundTypes));
  mClientRules = false;
  Log("room: playing by the " + std::to_string(tables->size()) + " tables of " + name);
  return true;
}

RoomServer::Options TestServer::RoomOptions(const Options& options) {
  RoomServer::Options room = options.room;
  if (room.grounds.empty()) {
    room.grounds = {{1, 1}, {2, 2}, {3, 3}, {11, 11}, {21, 21}, {101, 100}};
    if (room.table.birthGroups.empty()) room.table.birthGroups = {1, 2, 3};
  }
  if (!room.rules.cannonCoin) {
    // Fish live along the paths of the file the server hosts, the client's own.
    auto paths = std::make_shared<ZR_PathManager::PathTable>();
    ZR_PathManager::PathTable mirrored;
    if (const auto* file = mResources.Find(ZR_PathManager::PATH_FILE_NAME))
      ZR_PathManager::ParsePathFile(*file, *paths, mirrored);
    mPaths = std::move(paths);
    room.rules = ClientTableRules(mPaths, CLIENT_PATH_FALLBACK_MS);
    mClientRules = true;
  }
  for (const RoomServer::Ground& g : room.grounds) mGroundTypes.push_back(g.groundType);
  if (!room.log) room.log = options.log;
  // What play changed goes back to the account, which PlayerDataSync then answers: the coins
  // and diamonds the table holds, and the items it dropped added to the account's.
  auto book = [this](const SeatUser& user) {
    mWeb->SetItemCount(user.userID, 1, user.fishCoin);
    mWeb->SetItemCount(user.userID, TableState::ITEM_DIAMOND, user.diamonds);
    for (const auto& [type, count] : user.dropped) {
      std::int64_t held = 0;
      if (auto account = mWeb->FindUser(user.userID)) {
        const auto& items = account->player.mRoleItemPackage.drDatas;
        if (auto it = items.find(type); it != items.end()) held = it->second.lItemCount;
      }
      mWeb->SetItemCount(user.userID, type, held + count);
    }
  };
  room.onLeave = [this, book](const SeatUser& user) {
    if (!mWeb) return;
    book(user);
  };
  // Actions the client sends over the room socket while it plays: the account is brought to
  // the table's coins and diamonds first, and the seat takes what the action left.
  room.commonLogic = [this, book](SeatUser& user, std::int32_t action,
                                  const std::string& json) -> std::pair<std::uint32_t, std::string> {
    if (!mWeb) return {NetErrorCode::Fail, {}};
    book(user);
    user.dropped.clear();  // booked
    WebApi::CommonAnswer answer = mWeb->CommonLogic(user.userID, action, json, Now());
    if (auto account = mWeb->FindUser(user.userID)) {
      const auto& items = account->player.mRoleItemPackage.drDatas;
      auto coins = items.find(1);
      auto diamonds = items.find(TableState::ITEM_DIAMOND);
      user.fishCoin = coins != items.end() ? coins->second.lItemCount : 0;
      user.diamonds = diamonds != items.end() ? diamonds->second.lItemCount : 0;
    }
    return {answer.errorCode, std::move(answer.data)};
  };
  // A logon names a user id and the dynamic pass of its last web login.
  room.logon = [this](std::uint32_t userID, const std::string& pass) -> std::optional<SeatUser> {
    if (!mWeb) return std::nullopt;
    auto account = mWeb->FindUser(userID);
    if (!account || account->dynamicPass.empty() || account->dynamicPass != pass) return std::nullopt;
    SeatUser user;
    user.userID = userID;
    user.gameID = account->player.mRoleBaseData.iGameID;
    user.faceID = static_cast<std::uint16_t>(account->player.mRoleBaseData.iFaceID);
    user.nickName = account->player.mRoleBaseData.szNickName;
    // Coins and diamonds are the account's items 1 and 2; an account without coins starts
    // with the table's amount.
    const auto& items = account->player.mRoleItemPackage.drDatas;
    auto coins = items.find(1);
    user.fishCoin = coins != items.end() && coins->second.lItemCount > 0 ? coins->second.lItemCount
                                                                         : mOptions.room.table.startCoins;
    if (auto diamonds = items.find(TableState::ITEM_DIAMOND); diamonds != items.end())
      user.diamonds = diamonds->second.lItemCount;
    return user;
  };
  return room;
}

}  // namespace testserver
