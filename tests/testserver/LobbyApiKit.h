#pragma once
// The web API's lobby over loopback, as two players' clients would use it: two players
// logged in on a served tree, the lobby content the server reads, and calls written with the
// keys the client sends; replies are read with the client's own records.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/TextEncoding.h"
#include "lobby/ZR_BroadCastManager.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualInfoBase.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "testserver/LobbyContent.h"
#include "testserver/TestServerSupport.h"

namespace testservertest::lobbyapi {

using nlohmann::json;
using testserver::TestServer;
using FCM = FriendChatManager;

template <class T>
T Read(const Reply& reply) {
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.errorCode, 0u) << reply.data.dump();
  std::optional<T> record = WebParse<T>(reply.data.dump());
  EXPECT_TRUE(record) << reply.data.dump();
  return record.value_or(T{});
}

struct Player {
  std::string token;
  std::uint32_t gameID = 0;
};

// Two players logged in on a served tree with the lobby content; the bodies are in
// LobbyApiKit.cpp, compiled once.
class LobbyApiTest : public ServedTree {
 protected:
  void SetUp() override;
  Player Login(const std::string& device);
  Reply Do(const Player& p, EActionID action, const json& data = json::object());
  // How many of an item the player's account holds; -1 without such an account.
  std::int64_t Owned(const Player& p, int itemType);
  std::vector<std::pair<std::uint32_t, testserver::WebApi::Account>> AccountsByGameID();
  testserver::WebApi::Account AccountOf(const Player& p);

  testserver::LobbyContent mContent;
  Player mA;
  Player mB;
  std::uint32_t mPartner = 0;
};

}  // namespace testservertest::lobbyapi
