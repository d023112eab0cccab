// The web API's lobby: mail with its red point and collection, gift mails between two
// players, and the broadcasts of the content file.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, SystemMailShowsTheRedPointThenItsItemsAreCollectedOnce) {
  auto red = Read<WebResponse_GetRedPointInfoData>(Do(mA, EActionID::GetRedPointInfo));
  EXPECT_TRUE(red.HasSystemEmail);
  EXPECT_TRUE(red.HasGiveEmail);

  auto list = Read<WebResponse_GetEmailListData>(Do(mA, EActionID::GetEmailList, {{"EmailType", 1}}));
  ASSERT_EQ(list.Records.size(), 2u);
  // The mail is picked by its attachment flag, not its position, so the order of the list does not
  // matter. The other mail stays unread until the end, where it must be opened before the red
  // point can go out.
  auto withItems = std::find_if(list.Records.begin(), list.Records.end(),
                                [](const WebMailBase& m) { return m.HasAttachment; });
  ASSERT_NE(withItems, list.Records.end());
  EXPECT_EQ(withItems->Title, "Welcome to the sea");
  const std::int64_t id = withItems->RecordID;

  auto detail =
      Read<WebResponse_GetEmailData>(Do(mA, EActionID::GetEmail, {{"RecordID", id}, {"EmailType", 1}}));
  EXPECT_EQ(detail.WebMailDetail.Content, "A gift to start your voyage.");
  ASSERT_EQ(detail.WebMailDetail.Items.size(), 2u);
  // An attachment still waiting is not deleted.
  auto kept = Read<WebResponse_DeleteEmailData>(
      Do(mA, EActionID::DeleteEmail, {{"EmailType", 1}, {"RecordIds", {id}}}));
  EXPECT_TRUE(kept.RecordIds.empty());

  // The balance from before the collection serves both later checks. It must be 20000 higher after
  // the first claim and still exactly 20000 higher after the refused second one, so a claim that
  // returned the error but paid again would be caught.
  const std::int64_t gold = Owned(mA, 1);
  Reply taken = Do(mA, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {id}}});
  // The dictionary is keyed by the record id as a JSON string.
  ASSERT_TRUE(taken.data["EmailItems"].contains(std::to_string(id))) << taken.data.dump();
  auto reward = Read<WebResponse_GetEmailRewardData>(taken);
  ASSERT_EQ(reward.EmailItems.count(id), 1u);
  // Each value of EmailItems is still JSON after the reply is read, so it needs a second
  // conversion before its rewards can be compared with the items the mail detail listed.
  EmailDetailInfo info;
  ASSERT_TRUE(WebFromJson(reward.EmailItems[id], info));
  EXPECT_EQ(info.Rewards, detail.WebMailDetail.Items);
  EXPECT_EQ(Owned(mA, 1), gold + 20000);
  // Once only.
  EXPECT_EQ(Do(mA, EActionID::GetEmailReward, {{"EmailType", 1}, {"RecordIds", {id}}}).errorCode,
            NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Owned(mA, 1), gold + 20000);
  // The same request that deleted nothing earlier now returns the id. Only the collection of the
  // attachment lies between the two, so the order of these steps is what proves the rule.
  auto deleted = Read<WebResponse_DeleteEmailData>(
      Do(mA, EActionID::DeleteEmail, {{"EmailType", 1}, {"RecordIds", {id}}}));
  EXPECT_EQ(deleted.RecordIds, std::vector<std::int64_t>{id});

  // The other system mail read: no system red point is left.
  for (const WebMailBase& m : list.Records)
    if (m.RecordID != id) Do(mA, EActionID::GetEmail, {{"RecordID", m.RecordID}, {"EmailType", 1}});
  EXPECT_FALSE(Read<WebResponse_GetRedPointInfoData>(Do(mA, EActionID::GetRedPointInfo)).HasSystemEmail);
}

// The gift leaves the giver at once but reaches the getter only when the mail is collected. The
// balances are therefore read at different moments: A's before the gift, B's after it and just
// before the collection.
TEST_F(LobbyApiTest, AGiftMailMovesTheItemsAndBothSidesListTheRecord) {
  const std::int64_t warheads = Owned(mA, 101);
  auto gave = Read<WebResponse_CreateGiveMailData>(
      Do(mA, EActionID::CreateGiveMail, {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 2}}));
  EXPECT_EQ(gave.GameID, mB.gameID);
  EXPECT_EQ(gave.NickName, AccountOf(mB).player.mRoleBaseData.szNickName);
  EXPECT_EQ(Owned(mA, 101), warheads - 2);
  // Both players must see the same single record with the same direction, A as giver and B as
  // getter, whichever of them asks.
  for (const Player* p : {&mA, &mB}) {
    auto records = Read<WebResponse_GetGiveOrGetListData>(Do(*p, EActionID::GetMailRecords));
    ASSERT_EQ(records.Records.size(), 1u);
    EXPECT_EQ(records.Records[0].GiverGameID, mA.gameID);
    EXPECT_EQ(records.Records[0].GetterGameID, mB.gameID);
  }
  // B's friend mail carries them until taken.
  auto list = Read<WebResponse_GetEmailListData>(Do(mB, EActionID::GetEmailList, {{"EmailType", 2}}));
  // Guards the index below: the gift is expected as the first friend mail, and its RecordID is
  // then used to collect it.
  ASSERT_FALSE(list.Records.empty());
  EXPECT_EQ(list.Records[0].SendGameID, mA.gameID);
  const std::int64_t before = Owned(mB, 101);
  Read<WebResponse_GetEmailRewardData>(
      Do(mB, EActionID::GetEmailReward, {{"EmailType", 2}, {"RecordIds", {list.Records[0].RecordID}}}));
  EXPECT_EQ(Owned(mB, 101), before + 2);

  struct Case {
    const char* name;
    json data;
    std::uint32_t code;
  };
  // Every row is sent by A and has one thing wrong. Giving to oneself is answered with the same
  // code as an unknown game id, and a count of 0 is a parameter error, not a gift of nothing.
  const Case refused[] = {
      {"more than owned",
       {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 1000}},
       NetErrorCode::PackageChangeError},
      {"nobody", {{"GameID", 1}, {"ItemType", 101}, {"ItemNum", 1}}, NetErrorCode::AccountNotExists},
      {"oneself", {{"GameID", mA.gameID}, {"ItemType", 101}, {"ItemNum", 1}}, NetErrorCode::AccountNotExists},
      {"no count", {{"GameID", mB.gameID}, {"ItemType", 101}, {"ItemNum", 0}}, NetErrorCode::ParError},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Do(mA, EActionID::CreateGiveMail, c.data).errorCode, c.code);
  }
  // Still only the 2 warheads of the accepted gift are gone, so none of the refused requests took
  // items before failing.
  EXPECT_EQ(Owned(mA, 101), warheads - 2);
  // The request names no record and empties A's whole list. B's list is not looked at here.
  Read<WebResponse_DelGiveOrGetListData>(Do(mA, EActionID::BatchDeleteMailRecord));
  EXPECT_TRUE(Read<WebResponse_GetGiveOrGetListData>(Do(mA, EActionID::GetMailRecords)).Records.empty());
}

TEST_F(LobbyApiTest, BroadcastsComeFromTheContent) {
  auto infos = Read<WebResponse_GetBroadCastInfosData>(Do(mA, EActionID::GetBroadCastInfos));
  // The count follows the loaded content, so adding a broadcast there keeps this line true. The
  // text compared below is fixed and must match the content's first system broadcast.
  EXPECT_EQ(infos.Records.size(), mContent.Broadcasts.size());
  auto system = Read<WebResponse_GetSystemBroadcastData>(Do(mA, EActionID::GetSystemBroadcast));
  ASSERT_EQ(system.Records.size(), 1u);
  DtoBroadcastSimple first;
  ASSERT_TRUE(WebFromJson(system.Records[0], first));
  EXPECT_EQ(first.Content, "Welcome to the harbour: mind the tides.");
}

}  // namespace
}  // namespace testservertest
