// The test server's web API answering an action the room socket carries for a player at a
// table (common logic): the action id and the request's JSON text as a peer sends them, for
// one account with the lobby content loaded.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "testserver/LobbyContent.h"
#include "testserver/WebApi.h"

namespace {

constexpr std::int64_t NOW = 1798000000000;

struct World {
  testserver::WebApi web;
  std::uint32_t userID = 0;
};

// The lobby content, read once.
const testserver::WebApi::Settings& Settings() {
  static const testserver::WebApi::Settings settings = [] {
    testserver::WebApi::Settings s;
    std::string error;
    if (auto content =
            testserver::LobbyContent::Load(FUZZ_SOURCE_DIR "/assets/config/testserver/lobby.json", error))
      s.content = std::move(*content);
    return s;
  }();
  return settings;
}

// A fresh world for every input: what one action stored (orders, mails, records) must not
// carry into the next. Kept across inputs, the state grew without end (the memory by about
// 8 KB an input, the time of each action with it) and a finding depended on the inputs
// before it.
std::unique_ptr<World> NewWorld() {
  std::unique_ptr<World> w(new World{testserver::WebApi(Settings()), 0});
  testserver::HttpRequest login;
  login.method = "POST";
  login.body =
      nlohmann::json{{"ActionId", 4},
                     {"Data", {{"Account", "999FUZZ"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}}}}
          .dump();
  w->web.Handle(login, NOW);
  // Month days 1 to 31, a month chest and the catch-up price of VIP level 0.
  testserver::WebApi::SignInRules rules;
  for (int d = 1; d <= 31; ++d) {
    ZR_SigninConfig row;
    row.SignInID = 100 + d;
    row.SignInType = 3;
    row.DayNum = d;
    row.ItemReward1Type = 1;
    row.ItemReward1Num = 1000;
    rules.rows.push_back(row);
  }
  ZR_SigninConfig chest;
  chest.SignInID = 151;
  chest.SignInType = 4;
  chest.ItemReward1Type = 2;
  chest.ItemReward1Num = 20;
  rules.rows.push_back(chest);
  ZR_VIPLevelConfig vip;
  vip.MonthSignRestroactiveTime = 3;
  vip.MonthSignRestroactiveFirstConsumeItemType = 2;
  vip.MonthSignRestroactiveFirstConsumeItemNum = 10;
  vip.MonthSignRestroactiveConsumeAddNum = 5;
  rules.vip[0] = vip;
  rules.zoneMs = 23400000;
  w->web.SetSignInRules(std::move(rules));
  if (auto account = w->web.FindAccount("999FUZZ")) w->userID = account->player.mUserID;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<World> fresh = NewWorld();
  World& world = *fresh;
  FuzzInput in(data, size);
  // The table's actions, one it does not carry, then the cannon equip and the sign-in (added
  // last, so the seeds written before them keep their actions).
  constexpr std::int32_t kActions[] = {1005, 2000, 2102, 1031, 2103, 11, 1007, 1003};
  const std::int32_t action = kActions[in.Pick(sizeof kActions / sizeof kActions[0])];
  const std::string text = in.RestString();
  const testserver::WebApi::CommonAnswer answer = world.web.CommonLogic(world.userID, action, text, NOW);
  if (action == 11) FUZZ_CHECK(answer.errorCode != 0 && answer.data.empty());
  // A reply record, when there is one, is a JSON object; a refusal carries none.
  if (!answer.data.empty()) {
    FUZZ_CHECK(answer.errorCode == 0);
    const nlohmann::json reply = nlohmann::json::parse(answer.data, nullptr, false);
    FUZZ_CHECK(reply.is_object());
  }
  // No count of the account goes below zero.
  if (auto account = world.web.FindUser(world.userID))
    for (const auto& [type, item] : account->player.mRoleItemPackage.drDatas)
      FUZZ_CHECK(item.lItemCount >= 0);
  return 0;
}
