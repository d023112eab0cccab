// The store's record: JSON reading, replacement on login and sync, accessors and flags.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "player/PlayerTestKit.h"

using playertest::Calls;

namespace {

// The members of a login or register reply the store reads.
struct LoginReply {
  // Handed straight to LoginSuccess and RegisterSuccess, which find these members by name, so the
  // names must stay as they are.
  std::string LobbyIP;
  std::uint16_t LobbyPort = 65535;
  std::string DynamicPass;
  std::string Token;
  PlayerJson PlayerData;
};

// Only the player record varies between tests. The text "null" parses to a JSON null, which serves
// as a reply without a record.
LoginReply Reply(const std::string& playerJson) {
  LoginReply r;
  r.LobbyIP = "10.0.0.7";
  r.LobbyPort = 8100;
  r.DynamicPass = "dyn";
  r.Token = "tok";
  r.PlayerData = PlayerJson::parse(playerJson);
  return r;
}

// Parsing and reading can each fail and both give nullopt, so a test using this helper learns that
// a text was refused but not at which stage.
std::optional<PlayerData> Read(const std::string& text) {
  auto json = PlayerDataJson::ParseJson(text);
  if (!json) return std::nullopt;
  return PlayerDataJson::Read<PlayerData>(*json);
}

class PlayerDataStoreTest : public playertest::PlayerTest {
 protected:
  // The zone value 650 becomes 650 * 36000 = 23,400,000 ms, or six and a half hours. Noon UTC plus
  // that is 18:30 on the same date, well away from a day change.
  void SetUp() override {
    PlayerTest::SetUp();
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    UseConstants(c);
    SetNow(playertest::Utc(2024, 3, 10, 12));
  }
  // A sync answer as the web sender hands it over.
  static GLOBAL::Params Answer(std::uint32_t code, const std::string& data) {
    // The parameters are held as std::any, where a cast succeeds only for the exact type. The code
    // therefore has to be a std::uint32_t; a plain int 0 counts as a failed answer.
    return GLOBAL::Params{true, code, data};
  }
};

}  // namespace

// The defaults are not all zero: levels start at 1 and unset IDs are 0xFFFFFFFF. A section that is
// present but incomplete keeps the defaults of its other members.
TEST_F(PlayerDataStoreTest, MissingMembersKeepTheRecordDefaults) {
  auto d = Read(R"({"mRoleBaseData": {"iFaceID": 3}, "mRoleItemPackage": {"drDatas": {}}})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mUserID, 0xFFFFFFFFu);
  EXPECT_EQ(d->mRoleClassicCannonLevel.iLevel, 1);
  EXPECT_EQ(d->mRolePearlCannonLevel.iLevel, 1);
  EXPECT_EQ(d->mRoleBaseData.iGameID, 0xFFFFFFFFu);
  EXPECT_EQ(d->mRoleBaseData.iFaceID, 3);
  EXPECT_EQ(d->mRoleGroundScore.lScores.size(), 8u);
  EXPECT_TRUE(d->mTaskData.lDayAccCoin.empty());
}

// The case variant "ilevel" comes first in the text, so a reader that took the first loose match
// would give 4. The exact name must be searched for before any loose one.
TEST_F(PlayerDataStoreTest, KeysMatchExactlyFirstThenIgnoringCase) {
  auto d = Read(R"({"muserid": 7, "MROLELEVEL": {"ilevel": 4, "iLevel": 5},
                    "mRoleVIPData": {"LEXP": 9}})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mUserID, 7u);
  EXPECT_EQ(d->mRoleLevel.iLevel, 5) << "the exact name wins over a case variant";
  EXPECT_EQ(d->mRoleVIPData.lEXP, 9);
}

TEST_F(PlayerDataStoreTest, NullGivesDefaultsAndMapsAreKeyedByNumber) {
  // Null is accepted at every depth: a section, a list, a list element, a text and a map entry
  // each fall back to their default. The entry under "1" claims type 9 but is stored as 1, and the
  // null entry under "-3" still gets its type from the key. The flag value is 2^64 - 1, which fits
  // only an unsigned 64-bit read.
  auto d =
      Read(R"({"mRoleClassicCannonLevel": null, "mTaskData": {"DayGettedIDs": null, "lAccCoin": [1, null, 3]},
      "mRoleBaseData": {"szNickName": null, "ulStateFlag": 18446744073709551615},
      "mRoleItemPackage": {"drDatas": {"1": {"iItemType": 9, "lItemCount": 500, "lBindCount": 20},
                                       "-3": null}},
      "mRoleGroundScore": {"lScores": [1, 2, 3], "lAdditions": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "unknown": true}})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mRoleClassicCannonLevel.iLevel, 1);
  EXPECT_TRUE(d->mTaskData.DayGettedIDs.empty());
  EXPECT_EQ(d->mTaskData.lAccCoin, (std::vector<std::int64_t>{1, 0, 3}));
  EXPECT_EQ(d->mRoleBaseData.szNickName, "");
  EXPECT_EQ(d->mRoleBaseData.ulStateFlag, UINT64_MAX);
  const auto& items = d->mRoleItemPackage.drDatas;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.at(1).iItemType, 1) << "an entry's type is its key";
  EXPECT_EQ(items.at(1).lItemCount, 500);
  EXPECT_EQ(items.at(-3).iItemType, -3);
  EXPECT_EQ(items.at(-3).lItemCount, 0);
  // The score arrays have a fixed size of eight: three values are padded with zeros, and of ten
  // values the last two are dropped without failing the record.
  EXPECT_EQ(d->mRoleGroundScore.lScores, (std::array<std::int64_t, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d->mRoleGroundScore.lAdditions, (std::array<std::int64_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PlayerDataStoreTest, AValueOfTheWrongKindFailsTheRecord) {
  // Each text breaks one rule, and a single bad value anywhere refuses the whole record rather
  // than falling back to a default. The limits are exact: 4294967296 is 2^32 and 2147483648 is
  // 2^31, each one past the largest value allowed.
  const char* bad[] = {
      R"({"mUserID": "7"})",                                 // text for a number
      R"({"mUserID": -1})",                                  // negative for unsigned
      R"({"mUserID": 4294967296})",                          // beyond 32 bits
      R"({"mRoleLevel": {"iLevel": 2147483648}})",           // beyond signed 32 bits
      R"({"mRoleLevel": {"lLevelExp": 1.5}})",               // a fraction
      R"({"mRoleLevel": []})",                               // a list for a section
      R"({"mRoleBaseData": {"szNickName": 5}})",             // a number for a text
      R"({"mTaskData": {"DayGettedIDs": {"1": 1}}})",        // an object for a list
      R"({"mTaskData": {"DayGettedIDs": [1, "2"]}})",        // a bad list element
      R"({"mRoleItemPackage": {"drDatas": {"gold": {}}}})",  // a key that is no number
      R"({"mRoleItemPackage": {"drDatas": {"1x": {}}}})",    // a key with a tail
      R"({"mRoleItemPackage": {"drDatas": [1]}})",           // a list for a map
      R"({"mRoleGroundScore": {"lScores": 0}})",             // a number for the scores
      R"([1, 2])",                                           // not an object
  };
  for (const char* text : bad) EXPECT_FALSE(Read(text)) << text;
  EXPECT_TRUE(Read(R"({"mRoleLevel": {"lLevelExp": 3.0}})")) << "a whole float is a number";
}

// The brackets balance, so this is valid JSON and only its depth of 100,000 lists can be the
// reason for refusal. The last check shows that modest nesting still passes.
TEST_F(PlayerDataStoreTest, DeepNestingIsRefusedBeforeReading) {
  std::string deep = R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(PlayerDataJson::ParseJson(deep));
  EXPECT_FALSE(PlayerDataJson::ParseJson("{not json"));
  EXPECT_TRUE(PlayerDataJson::ParseJson(R"({"a": [[1]]})"));
}

TEST_F(PlayerDataStoreTest, WritingAndReadingKeepEveryMember) {
  // Values differ from the defaults on purpose, since a member lost on the way would come back as
  // its default and go unnoticed if it had started there.
  PlayerData d;
  d.mUserID = 42;
  d.mRoleBaseData.szNickName = "ok|0";
  d.mRoleItemPackage.drDatas[2] = RoleItemBase(2, 80, 60);
  d.mRoleCannonPackage.drDatas[101] = RoleCannonBase(101, 5);
  d.mRoleGroundScore.lScores[7] = -4;
  d.mTaskData.lDayAccCoin = {1, 2, 3};
  d.mRoleColor_A_BoxGift.iBuyedIDs = {3};
  PlayerJson json = PlayerDataJson::Write(d);
  EXPECT_EQ(json["mRoleItemPackage"]["drDatas"]["2"]["lBindCount"], 60);
  EXPECT_EQ(json.begin().key(), "mUserID") << "members in declaration order";
  auto back = PlayerDataJson::Read<PlayerData>(json);
  ASSERT_TRUE(back);
  // Compares the written forms, so any member that reading drops or alters shows up as a
  // difference between the two texts.
  EXPECT_EQ(PlayerDataJson::Write(*back), json);
}

TEST_F(PlayerDataStoreTest, LoginReplacesTheWholeStoreAndResetsTheDay) {
  PlayerData& old = NewRecord();
  // Item 1 exists only in the old record. If login merged instead of replacing, its count of 999
  // would survive.
  old.mRoleItemPackage.drDatas[1] = RoleItemBase(1, 999, 0);
  // Stamped on an earlier server day, with today's counters of that day.
  ASSERT_TRUE(PlayerDataGLOBAL::LoginSuccess(Reply(R"({"mUserID": 5, "mFreshDayTime": 1000,
      "mRoleReliefPayment": {"iGettedCount": 2}, "mRoleItemPackage": {"drDatas": {"2": {"lItemCount": 7}}}})")));
  EXPECT_EQ(PlayerDataGLOBAL::mLobbyIP, "10.0.0.7");
  EXPECT_EQ(PlayerDataGLOBAL::mLobbyPort, 8100);
  EXPECT_EQ(PlayerDataGLOBAL::mDynamicPass, "dyn");
  EXPECT_EQ(PlayerDataGLOBAL::mToken, "tok");
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 5u);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0) << "the old record is dropped whole";
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(EItemType::Diamond), 7);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment.iGettedCount, 0) << "reset on arrival";
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mFreshDayTime, PlayerDataGLOBAL::ServerTimeStamp());

  ASSERT_TRUE(PlayerDataGLOBAL::RegisterSuccess(Reply(R"({"mUserID": 6})")));
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 6u);
}

// Both replies carry the token "tok", so finding "before" afterwards proves that the record is
// read successfully before any other member of the reply is stored.
TEST_F(PlayerDataStoreTest, AnUnreadableLoginRecordChangesNothing) {
  PlayerDataGLOBAL::mToken = "before";
  NewRecord().mUserID = 3;
  EXPECT_FALSE(PlayerDataGLOBAL::LoginSuccess(Reply(R"({"mUserID": "five"})")));
  EXPECT_FALSE(PlayerDataGLOBAL::LoginSuccess(Reply("null")));
  EXPECT_EQ(PlayerDataGLOBAL::mToken, "before");
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 3u);
}

// The same old stamp as in the login test, but here it stays at 1000 and the count at 3, because a
// sync does not run the day change. The lower-case "playerdata" shows that the envelope's key is
// matched loosely too.
TEST_F(PlayerDataStoreTest, SyncReplacesTheRecordWithoutADailyReset) {
  NewRecord().mUserID = 1;
  // A list rather than one bool, so a callback that runs twice is caught as well.
  std::vector<bool> got;
  PlayerDataGLOBAL::mSyncPlayerDataCallback = [&](const GLOBAL::Params& p) {
    got.push_back(std::any_cast<bool>(p.at(0)));
  };
  PlayerDataGLOBAL::SyncPlayerDataCallback(Answer(
      0,
      R"({"playerdata": {"mUserID": 2, "mFreshDayTime": 1000, "mRoleReliefPayment": {"iGettedCount": 3}}})"));
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 2u);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mFreshDayTime, 1000);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment.iGettedCount, 3);
  // None of the recorded windows was asked to refresh by the sync itself.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayerDataStoreTest, AFailedSyncKeepsTheRecordAndReportsFalse) {
  NewRecord().mUserID = 1;
  const GLOBAL::Params answers[] = {
      Answer(5, R"({"PlayerData": {"mUserID": 2}})"),   // server error
      GLOBAL::Params{false},                            // transport failure
      Answer(0, "not json"),                            // unreadable data
      Answer(0, R"({"PlayerData": null})"),             // no record
      Answer(0, R"({"PlayerData": {"mUserID": -2}})"),  // a bad record
      GLOBAL::Params{true, 0, std::string("{}")},       // an error code of the wrong kind
      GLOBAL::Params{},
  };
  // Every kind of failure must look the same to the caller: exactly one call with false, and user
  // 1 still in the store.
  for (const auto& a : answers) {
    std::vector<bool> got;
    // Captures this round's list by reference, so a new callback is stored each time round; the
    // old one would point at a list that is gone.
    PlayerDataGLOBAL::mSyncPlayerDataCallback = [&](const GLOBAL::Params& p) {
      got.push_back(std::any_cast<bool>(p.at(0)));
    };
    PlayerDataGLOBAL::SyncPlayerDataCallback(a);
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_EQ(PlayerDataGLOBAL::UserID(), 1u);
  }
  // Without a stored callback the answer is simply taken.
  PlayerDataGLOBAL::mSyncPlayerDataCallback = nullptr;
  PlayerDataGLOBAL::SyncPlayerDataCallback(Answer(0, R"({"PlayerData": {"mUserID": 9}})"));
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 9u);
}


TEST_F(PlayerDataStoreTest, HeadIconsAndSkinDays) {
  // The three results fit a remainder by eight that keeps the sign of the input: 11 gives 3, 16
  // gives 0 and -3 stays -3.
  EXPECT_EQ(PlayerDataGLOBAL::GetHeadIcon(11), "3");
  EXPECT_EQ(PlayerDataGLOBAL::GetHeadIcon(-3), "-3");
  EXPECT_EQ(PlayerDataGLOBAL::GetHeadIcon(16), "0");

  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  // A reference into the stored record, so the entries added below are what CannonTypeLessDay
  // reads.
  auto& skins = NewRecord().mRoleCannonPackage.drDatas;
  skins[1] = RoleCannonBase(1, 0);
  skins[2] = RoleCannonBase(2, now + 86400000 + 60);
  skins[3] = RoleCannonBase(3, now - 1);
  skins[4] = RoleCannonBase(4, now + 86400000 + 3600000);
  skins[7] = RoleCannonBase(7, now + 86400000 + 61);  // single precision: 1 day
  skins[5] = RoleCannonBase(5, INT64_MAX);
  // A stamp of 0 gives the largest int, as does one too far ahead to count. An hour past one full
  // day already counts as 2, while 60 or 61 ms past it still count as 1. A stamp that has passed
  // and a skin that is not owned both give 0.
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(1), 2147483647);
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(2), 1);
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(3), 0);
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(4), 2);
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(7), 1);
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(5), 2147483647) << "far future caps, no overflow";
  EXPECT_EQ(PlayerDataGLOBAL::CannonTypeLessDay(6), 0);
  // Skin 3 ran out one millisecond ago but is still in the package, so ownership is about the
  // entry and not about the time left.
  EXPECT_TRUE(PlayerDataGLOBAL::HadCannonType(3));
  EXPECT_FALSE(PlayerDataGLOBAL::HadCannonType(6));
}

TEST_F(PlayerDataStoreTest, VisitorPromptOnlyForVisitors) {
  ZR_StringCfg text;
  text.ID = 1201;
  text.Content_MW = "bind-now";
  Put<ZR_StringCfgManager>(std::vector{text});
  auto& box = SysMessageWndController::Instance();
  PlayerData& d = NewRecord();
  // The flag marks the bound state, so a record with no flags at all is a visitor.
  d.mRoleBaseData.ulStateFlag = static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor);
  EXPECT_FALSE(PlayerDataGLOBAL::IsVisitor(true));
  EXPECT_FALSE(box.mMsg.updateWnd) << "a bound account sees nothing";

  d.mRoleBaseData.ulStateFlag = 0;
  // With false the call only answers the question; the argument true is what also raises the
  // prompt.
  EXPECT_TRUE(PlayerDataGLOBAL::IsVisitor(false));
  EXPECT_FALSE(box.mMsg.updateWnd);
  EXPECT_TRUE(PlayerDataGLOBAL::IsVisitor(true));
  EXPECT_TRUE(box.mMsg.updateWnd);
  EXPECT_EQ(box.mMsg.content, "bind-now");
  EXPECT_TRUE(box.mMsg.mask);
  ASSERT_TRUE(box.mCallback);
  // Declining must do nothing; only the confirming answer opens the phone binding window.
  box.mCallback(false, nullptr);
  EXPECT_TRUE(Calls().empty());
  box.mCallback(true, nullptr);
  EXPECT_EQ(Calls(), std::vector<std::string>{"PhoneBlindShowWnd"});
}

// Three of the tests are inverted: with all bits clear a player is a visitor and new to the gift
// shop and month card, yet has finished neither guide. The five setters fill bits 0 to 3 and 5,
// giving 0b101111, or 47.
TEST_F(PlayerDataStoreTest, StateFlagsTestAndSetTheirOwnBit) {
  std::uint64_t f = 0;
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsVisitor(f));
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsNewGiftShop(f));
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsNewMonthCard(f));
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(f));
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsFinishWarheadGuide(f));
  PlayerDataGLOBAL::PSF_SetNotVisitor(f);
  PlayerDataGLOBAL::PSF_SetFinishNoviceGuide(f);
  PlayerDataGLOBAL::PSF_SetNotNewGiftShop(f);
  PlayerDataGLOBAL::PSF_SetNotNewMonthCard(f);
  PlayerDataGLOBAL::PSF_SetFinishWarheadGuide(f);
  EXPECT_EQ(f, 0b101111u) << "bit 4 (FinishLottery) is never set";
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsVisitor(f));
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishWarheadGuide(f));
}

// No record is created here. Readers fall back to neutral values, changes are dropped, and the
// last check makes sure that none of these calls quietly creates a record.
TEST_F(PlayerDataStoreTest, BeforeAnyRecordNothingBreaks) {
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 0xFFFFFFFFu);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0);
  PlayerDataGLOBAL::AddItemNum(1, 5, true);
  PlayerDataGLOBAL::SubItemNum(1, 5);
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  PlayerDataGLOBAL::PaySuccessPrice(100);
  EXPECT_FALSE(PlayerDataGLOBAL::SubItemInPlayerData(1, 1));
  EXPECT_FALSE(PlayerDataGLOBAL::IsReliefPaymentCanGet(true));
  EXPECT_FALSE(PlayerDataGLOBAL::IsDayTaskFinished(2, 0, 0));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData, nullptr);
}
