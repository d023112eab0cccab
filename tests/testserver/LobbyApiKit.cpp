/*
 * Brings up the served tree with two logged-in players and gives tests the means to act and to
 * look. Actions travel over loopback with the player's token, while balances are read straight
 * from the server's accounts, so a test compares a reply with what was really booked. The game ID
 * from the login links the two sides. SetUp has to finish before any helper is used.
 */
#include "testserver/LobbyApiKit.h"

namespace testservertest::lobbyapi {

void LobbyApiTest::SetUp() {
  ServedTree::SetUp();
  Serve();
  std::string error;
  auto content = testserver::LobbyContent::Load(testserver::LobbyContent::DefaultPath(), error);
  ASSERT_TRUE(content) << error;
  mContent = std::move(*content);
  mA = Login("999PLAYERA");
  mB = Login("999PLAYERB");
  auto partner = mServer->Web().FindAccount(mServer->Web().PartnerAccount());
  ASSERT_TRUE(partner);
  mPartner = partner->player.mRoleBaseData.iGameID;
}

Player LobbyApiTest::Login(const std::string& device) {
  // Action 4 is the login; it is sent without a token, since its reply supplies one.
  Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  Player p;
  p.token = r.data["Token"];
  p.gameID = r.data["PlayerData"]["mRoleBaseData"]["iGameID"];
  return p;
}

Reply LobbyApiTest::Do(const Player& p, EActionID action, const json& data) {
  return Call(Port(), static_cast<int>(action), data, p.token);
}

std::int64_t LobbyApiTest::Owned(const Player& p, int itemType) {
  for (const auto& [name, account] : AccountsByGameID())
    if (name == p.gameID) {
      auto it = account.player.mRoleItemPackage.drDatas.find(itemType);
      // An item never held counts as 0; -1 is kept for an unknown player.
      return it == account.player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
    }
  return -1;
}

std::vector<std::pair<std::uint32_t, testserver::WebApi::Account>> LobbyApiTest::AccountsByGameID() {
  std::vector<std::pair<std::uint32_t, testserver::WebApi::Account>> out;
  // Only these two devices are searched, so a player logged in under another one is not found.
  for (const char* device : {"999PLAYERA", "999PLAYERB"})
    if (auto a = mServer->Web().FindAccount(device)) out.emplace_back(a->player.mRoleBaseData.iGameID, *a);
  return out;
}

testserver::WebApi::Account LobbyApiTest::AccountOf(const Player& p) {
  for (auto& [id, account] : AccountsByGameID())
    if (id == p.gameID) return account;
  // Marks the test as failed but carries on, returning an empty account.
  ADD_FAILURE() << "no account " << p.gameID;
  return {};
}

}  // namespace testservertest::lobbyapi
