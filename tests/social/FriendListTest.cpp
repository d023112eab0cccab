// The friend list and the friend requests of the friend-chat manager.

#include <limits>

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "social/FriendChatKit.h"

namespace friendtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using M = FriendChatManager;

// The keys under which the tests script answers and count sent requests, for the friend list and
// for the pending friend requests.
constexpr int kFriends = 50, kApply = 59;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

class FriendListTest : public FriendChatTest {
 protected:
  // Answers the friend list with these friends and fetches it; what the callback got.
  std::vector<std::string> Fetch(nlohmann::json records) {
    AnswerData(kFriends, {{"Records", std::move(records)}});
    std::vector<std::string> got;
    Mgr().GetMyFriends(Recorder(got));
    // The wait has to end before the function returns, because the recorder writes into the local
    // got. It is an EXPECT since gtest's fatal ASSERT checks only compile in functions that return
    // void.
    EXPECT_TRUE(Settle());
    return got;
  }
  // Gives the ids in the manager's stored order, so a test can check the sort. The result is empty
  // both for a null list and for a list without records; a test that must tell them apart looks at
  // the pointer itself.
  std::vector<std::uint32_t> Ids() {
    std::vector<std::uint32_t> ids;
    if (Mgr().mWebResponse_GetMyFriendsData)
      for (const auto& f : Mgr().mWebResponse_GetMyFriendsData->Records) ids.push_back(f.UserID);
    return ids;
  }
};

// Friend takes id, gold, VIP level and online flag. Being online weighs 100000000000, a VIP level
// 10000000000, and gold is added as it is. Friend 2 gets 100000000000 + 10, friend 3 gets 2 *
// 10000000000 + 900 and friend 1 the same with 500. The highest sum comes first, hence 2, 3, 1.
TEST_F(FriendListTest, ThreeFriendsSortOnlineFirstThenVipThenGold) {
  StartManager();
  EXPECT_THAT(Fetch({Friend(1, 500, 2, false), Friend(2, 10, 0, true), Friend(3, 900, 2, false)}),
              ElementsAre("true"));
  EXPECT_THAT(Ids(), ElementsAre(2u, 3u, 1u));
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData->Records[0].Order, 100000000010LL);
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData->Records[1].Order, 20000000900LL);
  EXPECT_THAT(Calls(), IsEmpty());  // the first list has nothing to be compared with
}

TEST_F(FriendListTest, GoldNearTheLimitSortsFirstWithoutOverflow) {
  StartManager();
  // Friend 2 has gold 5 below the limit, so adding its VIP and online weights in plain 64-bit
  // arithmetic would overflow; held at kMax, it leads. Friend 3 would fall below kMin and is held
  // there. Friend 1 lands between them with 9 * 10000000000 + 100000000000 = 190000000000.
  Fetch({Friend(1, 0, 9, true), Friend(2, kMax - 5, 3, true), Friend(3, kMin + 1, -2, false)});
  EXPECT_THAT(Ids(), ElementsAre(2u, 1u, 3u));
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData->Records[0].Order, kMax);
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData->Records[2].Order, kMin);
}

TEST_F(FriendListTest, TheOrderSaturatesAtTheLimits) {
  struct Case {
    std::int64_t gold;
    std::int32_t vip;
    bool online;
    std::int64_t order;
  };
  // The VIP product can pass the limit before anything is added: 2147483647 * 10000000000 is about
  // 2.1e19, while kMax is about 9.2e18. At the lowest VIP level the online weight is far too small
  // to lift the result off kMin. Negative gold within the range is not clamped, so -7 stays -7.
  const Case cases[] = {
      {500, 2, false, 20000000500LL},
      {10, 0, true, 100000000010LL},
      {kMax - 5, 3, true, kMax},
      {0, std::numeric_limits<std::int32_t>::max(), false, kMax},
      {0, std::numeric_limits<std::int32_t>::min(), true, kMin},
      {kMin, -1, false, kMin},
      {-7, 0, false, -7},
  };
  for (const Case& c : cases) {
    M::WebMyFriendBase f;
    f.Gold = c.gold;
    f.VIPLevel = c.vip;
    f.IsOnline = c.online;
    EXPECT_EQ(M::FriendOrder(f), c.order) << c.gold << " " << c.vip << " " << c.online;
  }
}

// Two friend lists fetched one after the other, given as user ids, and the refreshes expected from
// the second fetch.
struct RedPointCase {
  const char* name;
  std::vector<std::uint32_t> first, second;
  int refreshes;  // friend, then chat red point of the lobby, each this often
};

class FriendRedPoints : public FriendListTest, public ::testing::WithParamInterface<RedPointCase> {};

// What counts is whether an id is new, not how many are: going from {1, 2} to {1, 2, 3, 4} gives
// one pair of calls, not two. A lost friend or a changed order gives none. The calls are compared
// as an exact sequence, so the friend red point must come before the chat one.
TEST_P(FriendRedPoints, OnlyAFriendNewToTheComparedListRefreshesTheLobby) {
  const RedPointCase& c = GetParam();
  StartManager();
  // All friends are offline with VIP level 0 and differ only in gold, which is ten times the id.
  auto list = [](const std::vector<std::uint32_t>& ids) {
    nlohmann::json a = nlohmann::json::array();
    for (std::uint32_t id : ids) a.push_back(Friend(id, id * 10, 0, false));
    return a;
  };
  Fetch(list(c.first));
  // Drops whatever was recorded up to the first list, so that the check below sees only the second
  // fetch.
  Calls().clear();
  Fetch(list(c.second));
  std::vector<std::string> expected;
  for (int i = 0; i < c.refreshes; ++i) {
    expected.push_back("Main.RefreshFriendRedPoint");
    expected.push_back("Main.RefreshChatRedPoint");
  }
  EXPECT_EQ(Calls(), expected);
  // A list of one gets no Order worked out: friend 3 has 30 gold, yet its Order stays 0.
  if (c.second.size() == 1) {
    EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData->Records[0].Order, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FriendRedPoints,
                         ::testing::Values(RedPointCase{"TwoNew", {1, 2}, {1, 2, 3, 4}, 1},
                                           RedPointCase{"OnlyLost", {1, 2, 3}, {1, 3}, 0},
                                           RedPointCase{"OneNewFriendAlone", {1, 2}, {3}, 0},
                                           RedPointCase{"Unchanged", {1, 2}, {2, 1}, 0},
                                           // a one-friend list is never compared, nor kept for it
                                           RedPointCase{"AfterOneFriend", {1}, {1, 2}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendListTest, FailuresAnswerFalseAndNullRepliesTrue) {
  StartManager();
  Fetch({Friend(1, 5, 0, false), Friend(2, 6, 0, false)});
  // A nonzero code makes the request fail. The callback then gets "false" and the earlier list
  // stays, with friend 2 ahead of friend 1 by 6 gold to 5.
  Answer(kFriends, Script{7});
  std::vector<std::string> got;
  Mgr().GetMyFriends(Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("false"));
  EXPECT_THAT(Ids(), ElementsAre(2u, 1u));  // kept on a failure

  // These requests succeed but carry no usable list. The callback still gets "true" while the
  // stored list becomes null, so "true" alone does not mean that there is a list to read.
  for (const char* data : {"", "null", "{\"Records\":5}"}) {
    SCOPED_TRACE(data);
    Answer(kFriends, Script{0, std::string(data)});
    got.clear();
    Mgr().GetMyFriends(Recorder(got));
    ASSERT_TRUE(Settle());
    EXPECT_THAT(got, ElementsAre("true"));
    EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData, nullptr);
  }
}

// The manager holds one callback, not one per request. Both requests are answered and each reply
// runs the callback set last, so the second recorder gets two answers and the first none.
TEST_F(FriendListTest, OnlyTheLatestCallbackIsKept) {
  StartManager();
  AnswerData(kFriends, {{"Records", nlohmann::json::array()}});
  std::vector<std::string> first, second;
  Mgr().GetMyFriends(Recorder(first));
  Mgr().GetMyFriends(Recorder(second));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(first, IsEmpty());
  EXPECT_THAT(second, ElementsAre("true", "true"));
}

TEST_F(FriendListTest, LookupsAndRemovalByUserId) {
  StartManager();
  EXPECT_TRUE(Mgr().IsMyFriend(kMe));  // the player's own id, even without a list
  EXPECT_FALSE(Mgr().IsMyFriend(1));
  EXPECT_EQ(Mgr().GetFriendNickName(1), "");
  Mgr().RemoveMyFriendsData(1);
  // User 1 is in the list twice and duplicates are kept. Sorted by gold, the list is 2 (6 gold), 1
  // (5 gold), 1 (1 gold). One removal takes out a single entry, and an unknown id changes nothing.
  Fetch({Friend(1, 5, 0, false), Friend(2, 6, 0, false), Friend(1, 1, 0, false)});
  EXPECT_TRUE(Mgr().IsMyFriend(1));
  EXPECT_FALSE(Mgr().IsMyFriend(3));
  EXPECT_EQ(Mgr().GetFriendNickName(2), "f2|0");
  Mgr().RemoveMyFriendsData(1);
  EXPECT_THAT(Ids(), ElementsAre(2u, 1u));  // the first of the two went
  Mgr().RemoveMyFriendsData(9);
  EXPECT_THAT(Ids(), ElementsAre(2u, 1u));
}

// --- friend requests --------------------------------------------------------------------------

struct CycleCase {
  const char* name;
  nlohmann::json before;  // the pending list's reply before
  nlohmann::json after;   // and now
  std::vector<std::string> calls;
  std::vector<int> pending;  // the record ids pending afterwards
};

class RequestCycle : public FriendListTest, public ::testing::WithParamInterface<CycleCase> {};

// Runs two fetches and checks the calls of the second. A nonempty pending list refreshes both red
// points on a fetch, even if nothing changed the sheet. The sheet is redrawn when the record count
// or the first record id differs from before.
TEST_P(RequestCycle, ThePendingListItsRedPointsAndTheRedraw) {
  const CycleCase& c = GetParam();
  StartManager();
  AnswerData(kApproved, {{"Records", {Apply(90)}}});
  AnswerData(kApply, c.before);
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  Calls().clear();
  Answer(kApply, Script{0, c.after});
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Calls(), c.calls);
  std::vector<int> pending;
  if (Mgr().mFriendApplyDatas)
    for (const auto& r : *Mgr().mFriendApplyDatas) pending.push_back(r.RecordID);
  EXPECT_EQ(pending, c.pending);
  EXPECT_EQ(Mgr().IsFriendApplyRedPoint(), !c.pending.empty());
  EXPECT_EQ(Mgr().mFriendApplyDatas.has_value(), !c.pending.empty());  // null when there are none
  // The approved records are held apart from the pending ones, so record 90 must still be there in
  // the cases where the pending list ends up null.
  ASSERT_TRUE(Mgr().mFriendCheckDatas);
  EXPECT_EQ(Mgr().mFriendCheckDatas->at(0).RecordID, 90);
}

const std::vector<std::string> kRedPoints = {"Friend.RefreshSheet2RedPoint", "Main.RefreshFriendRedPoint"};
const std::vector<std::string> kRedPointsAndRedraw = {"Friend.RefreshSheet2RedPoint", "Main.RefreshFriendRedPoint",
                                                      "Friend.ForceRefreshSheet2"};
const std::vector<std::string> kRedraw = {"Friend.ForceRefreshSheet2"};
const nlohmann::json kNone = {{"Records", nlohmann::json::array()}};

// In SameCountAndFirstId the list goes from {3, 4} to {3, 5}: the count 2 and first id 3 match, so
// no redraw is called although the stored list now holds 5. A null reply counts as an empty list,
// which redraws after records but does nothing when there were none.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestCycle,
    ::testing::Values(CycleCase{"FirstRequests", kNone, {{"Records", {Apply(3), Apply(4)}}}, kRedPointsAndRedraw, {3, 4}},
                      CycleCase{"SameCountAndFirstId",
                                {{"Records", {Apply(3), Apply(4)}}},
                                {{"Records", {Apply(3), Apply(5)}}},
                                kRedPoints,
                                {3, 5}},
                      CycleCase{"FewerRecords", {{"Records", {Apply(3), Apply(4)}}}, {{"Records", {Apply(3)}}},
                                kRedPointsAndRedraw, {3}},
                      CycleCase{"OtherFirstId", {{"Records", {Apply(3)}}}, {{"Records", {Apply(4)}}},
                                kRedPointsAndRedraw, {4}},
                      CycleCase{"Emptied", {{"Records", {Apply(3), Apply(4)}}}, kNone, kRedraw, {}},
                      CycleCase{"NullAfterRecords", {{"Records", {Apply(3)}}}, nullptr, kRedraw, {}},
                      CycleCase{"StillNone", kNone, nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendListTest, AFailedFirstRequestSendsNoSecondAndAFailedSecondKeepsTheRecords) {
  StartManager();
  AnswerData(kApproved, {{"Records", {Apply(90)}}});
  AnswerData(kApply, {{"Records", {Apply(3)}}});
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kApply), 2u);

  Answer(kApply, Script{9});
  Calls().clear();
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  // The count rises only from 2 to 3: the failed fetch adds one request and nothing follows it.
  EXPECT_EQ(Sent(kApply), 3u);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(Mgr().mFriendApplyDatas->size(), 1u);  // kept
  // The next fetch time is expected 18 seconds past the engine clock after a failed fetch too.
  EXPECT_DOUBLE_EQ(Mgr().mFriendApplyDatasNextGetTime, engine::Time::realtimeSinceStartup() + 18);

  // The pending list now succeeds with no records, so the approved request does go out and is the
  // one that fails.
  AnswerData(kApply, kNone);
  Answer(kApproved, Script{9});
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Mgr().mFriendCheckDatas->at(0).RecordID, 90);  // a failed second keeps them
  AnswerData(kApproved, nullptr);
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Mgr().mFriendCheckDatas.has_value());  // a null reply empties them
}

TEST_F(FriendListTest, RemovingAPendingRequest) {
  StartManager();
  Mgr().RemoveFriendApplyData(3);  // no list: nothing
  // Record 3 is there twice. Removing it once leaves {4, 3}, and the unknown id 8 changes nothing,
  // so two records remain with 4 in front. The red point goes out only after both of these are
  // removed as well.
  AnswerData(kApply, {{"Records", {Apply(3), Apply(4), Apply(3)}}});
  Mgr().GetFriendApplyDatas();
  ASSERT_TRUE(Settle());
  Mgr().RemoveFriendApplyData(3);
  Mgr().RemoveFriendApplyData(8);
  ASSERT_EQ(Mgr().mFriendApplyDatas->size(), 2u);
  EXPECT_EQ(Mgr().mFriendApplyDatas->at(0).RecordID, 4);
  Mgr().RemoveFriendApplyData(4);
  Mgr().RemoveFriendApplyData(3);
  EXPECT_FALSE(Mgr().IsFriendApplyRedPoint());
}

}  // namespace
}  // namespace friendtest
