// The web API's lobby: friend requests, gifts and chat between friends and with the scripted
// partner, and world texts between two players.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, FriendRequestsAreApprovedAndFriendsGiveAndChat) {
  // The partner says yes at once.
  auto added = Read<FCM::WebResponse_AddFriendData>(Do(mA, EActionID::AddFriend, {{"FriendID", mPartner}}));
  EXPECT_EQ(added.Nickname, "Marin");
  // The partner is a friend without any approval step, so A already has one friend before B asks.
  auto friends = Read<FCM::WebResponse_GetMyFriendsData>(Do(mA, EActionID::GetMyFriends));
  ASSERT_EQ(friends.Records.size(), 1u);
  EXPECT_EQ(friends.Records[0].UserID, mPartner);

  // B asks A; A sees the waiting request and approves it.
  Read<FCM::WebResponse_AddFriendData>(Do(mB, EActionID::AddFriend, {{"FriendID", mA.gameID}}));
  // A second request is refused while the first is still waiting, which keeps A's list at one
  // record.
  EXPECT_EQ(Do(mB, EActionID::AddFriend, {{"FriendID", mA.gameID}}).errorCode, NetErrorCode::Fail);
  // IsApproval false selects the requests still waiting, here seen by the receiver. With true,
  // further down, the sender sees the answered ones. State goes from 1 to 2 on approval.
  auto waiting = Read<FCM::WebResponse_GetApplyFriendsRecordsData>(
      Do(mA, EActionID::GetApplyFriendsRecords, {{"IsApproval", false}}));
  ASSERT_EQ(waiting.Records.size(), 1u);
  EXPECT_EQ(waiting.Records[0].Sender, mB.gameID);
  EXPECT_EQ(waiting.Records[0].State, 1);
  // The sender cannot approve their own request, even with the right RecordID; only the receiver
  // can.
  EXPECT_EQ(Do(mB, EActionID::ApprovalFriend, {{"RecordID", waiting.Records[0].RecordID}, {"IsAgree", true}})
                .errorCode,
            NetErrorCode::Fail);
  Read<FCM::WebResponse_ApprovalFriendData>(
      Do(mA, EActionID::ApprovalFriend, {{"RecordID", waiting.Records[0].RecordID}, {"IsAgree", true}}));
  auto answered = Read<FCM::WebResponse_GetApplyFriendsRecordsData>(
      Do(mB, EActionID::GetApplyFriendsRecords, {{"IsApproval", true}}));
  ASSERT_EQ(answered.Records.size(), 1u);
  EXPECT_EQ(answered.Records[0].State, 2);
  EXPECT_EQ(Read<FCM::WebResponse_GetMyFriendsData>(Do(mB, EActionID::GetMyFriends)).Records.size(), 1u);

  // A warhead to a friend; none to a stranger.
  const std::int64_t mine = Owned(mA, 101);
  const std::int64_t theirs = Owned(mB, 101);
  Read<FCM::WebResponse_GiveFriendPropData>(
      Do(mA, EActionID::GiveFriendProp, {{"FriendID", mB.gameID}, {"ItemType", 101}, {"ItemCount", 1}}));
  EXPECT_EQ(Owned(mA, 101), mine - 1);
  EXPECT_EQ(Owned(mB, 101), theirs + 1);
  // B and the partner are both friends of A, but that does not make them friends of each other.
  // The chat below is refused for the same reason.
  EXPECT_EQ(Do(mB, EActionID::GiveFriendProp, {{"FriendID", mPartner}, {"ItemType", 101}, {"ItemCount", 1}})
                .errorCode,
            NetErrorCode::AccountNotExists);

  // A friend message, and the partner's answer.
  Read<FCM::WebResponse_SendChatData>(
      Do(mA, EActionID::SendChat, {{"Content", "hi"}, {"SendType", 0}, {"FriendID", mPartner}}));
  // LastRecordID 0 asks for the conversation from its start: A's message first, then the partner's
  // automatic answer.
  auto chat = Read<FCM::WebResponse_GetFriendChatRecordsData>(
      Do(mA, EActionID::GetFriendChatRecords, {{"FriendID", mPartner}, {"LastRecordID", 0}}));
  ASSERT_EQ(chat.Records.size(), 2u);
  EXPECT_EQ(chat.Records[1].Content, "Ahoy! Thanks for the message.");
  auto last = Read<FCM::WebResponse_GetFriendLastChatIDData>(
      Do(mA, EActionID::GetFriendLastChatID, {{"FriendIDs", {mPartner, mB.gameID}}}));
  // One record comes back for each friend asked about, in the order asked. The partner's matches
  // the last record just read, and B's is 0 because nothing was said between them.
  ASSERT_EQ(last.Records.size(), 2u);
  EXPECT_EQ(last.Records[0].LastRecordID, chat.LastRecordID);
  EXPECT_EQ(last.Records[1].LastRecordID, 0);
  EXPECT_EQ(
      Do(mB, EActionID::SendChat, {{"Content", "hi"}, {"SendType", 0}, {"FriendID", mPartner}}).errorCode,
      NetErrorCode::AccountNotExists);

  // Deleting ends it on both sides.
  Read<FCM::WebResponse_DeleteFriendData>(Do(mB, EActionID::DeleteFriend, {{"FriendID", mA.gameID}}));
  // A had two friends, the partner and B. B's deletion also removes the entry on A's side, which
  // leaves one.
  EXPECT_EQ(Read<FCM::WebResponse_GetMyFriendsData>(Do(mA, EActionID::GetMyFriends)).Records.size(), 1u);
}

TEST_F(LobbyApiTest, OnePlayersWorldTextReachesTheOther) {
  // Read first to learn where the list ends. Its LastRecordID is passed to the second read, which
  // then returns only newer texts: one instead of two.
  auto before = Read<FCM::WebResponse_GetWorldChatRecordsData>(
      Do(mB, EActionID::GetWorldChatRecords, {{"LastRecordID", 0}}));
  ASSERT_EQ(before.Records.size(), 1u);  // the partner's line
  Read<FCM::WebResponse_SendWorldChatData>(
      Do(mA, EActionID::SendWorldChat, {{"Content", "hello sea"}, {"SendType", 0}}));
  auto after = Read<FCM::WebResponse_GetWorldChatRecordsData>(
      Do(mB, EActionID::GetWorldChatRecords, {{"LastRecordID", before.LastRecordID}}));
  ASSERT_EQ(after.Records.size(), 1u);
  EXPECT_EQ(after.Records[0].Content, "hello sea");
  EXPECT_EQ(after.Records[0].Sender, mA.gameID);
  auto settings = Read<FCM::WebResponse_GetWorldChatSettingsData>(Do(mA, EActionID::GetWorldChatSettings));
  EXPECT_EQ(settings.SendCount, 1);
  // The key is checked before it is indexed, so a missing entry stops the test here instead of
  // being read as a default one.
  ASSERT_EQ(settings.Settings.count(0), 1u);
  EXPECT_EQ(settings.Settings[0].FreeCount, 5);

  // Beyond the free ones each costs a diamond; without diamonds it is refused.
  for (int i = 1; i < 5; ++i) Do(mA, EActionID::SendWorldChat, {{"Content", "x"}, {"SendType", 0}});
  // "hello sea" and the four texts of the loop use up the five free ones, so the next costs a
  // diamond. The balance is read after them to isolate that cost.
  const std::int64_t diamonds = Owned(mA, 2);
  Read<FCM::WebResponse_SendWorldChatData>(
      Do(mA, EActionID::SendWorldChat, {{"Content", "paid"}, {"SendType", 0}}));
  EXPECT_EQ(Owned(mA, 2), diamonds - 1);
  // An empty text is refused as a bad parameter, whatever the balance.
  EXPECT_EQ(Do(mA, EActionID::SendWorldChat, {{"Content", ""}, {"SendType", 0}}).errorCode,
            NetErrorCode::ParError);
}

}  // namespace
}  // namespace testservertest
