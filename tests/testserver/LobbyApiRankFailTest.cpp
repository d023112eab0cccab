// The web API's control that fails one step of a rank loading chain: only the named
// configuration or day list fails, once.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, OneRankRequestFailsOnce) {
  auto list = [&](int type, bool today) {
    return Do(mA, EActionID::FisheryScoreRank, {{"RankType", type}, {"IsToday", today}}).errorCode;
  };
  auto config = [&](int id) { return Do(mA, EActionID::GetConfig, {{"ConfigID", id}}).errorCode; };

  mServer->Web().FailNextRankRequest(EActionID::FisheryScoreRank, 2, false);
  EXPECT_EQ(list(2, true), 0u);   // the other day
  EXPECT_EQ(list(3, false), 0u);  // the other type
  EXPECT_EQ(config(15), 0u);  // another action
  EXPECT_EQ(list(2, false), NetErrorCode::ParError);
  EXPECT_EQ(list(2, false), 0u);  // once only

  mServer->Web().FailNextRankRequest(EActionID::GetConfig, 16);
  EXPECT_EQ(config(15), 0u);
  EXPECT_EQ(list(2, true), 0u);
  EXPECT_EQ(config(16), NetErrorCode::ParError);
  EXPECT_EQ(config(16), 0u);
}

}  // namespace
}  // namespace testservertest
