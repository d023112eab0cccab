/*
 * Feeds short JSON texts to WebParse and checks the records that come back, then goes the other
 * way and checks the JSON that request objects produce. On the reading side a missing or null key
 * falls back to a default, while a value of the wrong type or range, even deep inside a list,
 * leaves no record at all. On the writing side requests go through Dump to text and are parsed
 * again, so the comparisons are about keys and values, not spacing or key order. The request tests
 * depend on the global GLOBAL::MashineID, which their fixture sets before each test.
 */
#include "net/web/WebJson.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "net/web/WebTaskActions.h"
#include "support/EngineTest.h"

namespace {

using Json = nlohmann::json;

// The fallback text is not JSON, so when a request cannot be dumped the Json::parse in the caller
// throws and the test fails there, instead of comparing against some empty value.
std::string Dump(const IWebRequest& request) { return WebDumpJson(request.ToJson()).value_or("not written"); }

// Many of the defaults checked here are not zero or false (65535, 1, true), so a reader that
// cleared absent members instead of leaving them alone would be noticed.
TEST(WebJsonReadTest, MissingKeysKeepTheRecordsDefaults) {
  auto login = WebParse<WebResponse_LoginData>(R"({"LobbyIP":"10.0.0.1","Token":"t"})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->LobbyIP, "10.0.0.1");
  // 65535 is the top of the unsigned 16-bit range, so an absent port can be told from a port of 0.
  EXPECT_EQ(login->LobbyPort, 65535);
  EXPECT_TRUE(login->PlayerData.is_null());
  EXPECT_FALSE(login->IsInRoom);

  auto check = WebParse<WebResponse_CheckVerificationCodeData>("{}");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->SendType, EPhoneCheckType::register_);
  EXPECT_EQ(check->PhoneNum, "");

  auto red = WebParse<WebResponse_GetRedPointInfoData>(R"({"HasGiveEmail":false})");
  ASSERT_TRUE(red);
  EXPECT_TRUE(red->HasSystemEmail);
  EXPECT_FALSE(red->HasGiveEmail);

  auto boss = WebParse<WebResponse_GetKillBossRecordsData>(R"({"Records":[{"UserID":3}]})");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->GroundType, EGroundType::PearlGround);
  ASSERT_EQ(boss->Records.size(), 1u);
  // The list element has a GroundType of its own with a different default from the enclosing
  // record's. A key missing in the element is filled from the element's default, not from the
  // parent.
  EXPECT_EQ(boss->Records[0].GroundType, EGroundType::ClassicsGround1);

  auto cast = WebParse<WebDtoBroadCastInfo>("{}");
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->BroadCastType, EBroadCastType::BulletKill);

  auto merge = WebParse<WebResponse_RoughComposition_CompositionData>("{}");
  ASSERT_TRUE(merge);
  EXPECT_EQ(merge->Count, 1);

  auto video = WebParse<WebResponse_GetRewardVideoActivityData>("{}");
  ASSERT_TRUE(video);
  EXPECT_TRUE(video->IsResetEveryDay);
  EXPECT_TRUE(video->RewardItems.empty());

  auto maze = WebParse<WebResponse_GemMazeBet>("{}");
  ASSERT_TRUE(maze);
  EXPECT_EQ(maze->ItemType, 1);
  EXPECT_EQ(maze->Game_CtrlConfig, "");
  EXPECT_EQ(WebParse<WebResponse_GetGemMazeData>("{}")->ItemType, 1);

  EXPECT_EQ(WebParse<WebResponse_CheckCashOrderData>("{}")->OrderStatus, 1);
  EXPECT_EQ(WebParse<WebResponse_DeleteEmailData>("{}")->EmailType, 1);
  EXPECT_EQ(WebParse<WebResponse_GetEmailRewardData>("{}")->EmailType, 1);
  EXPECT_EQ(WebParse<WebResponse_BlindInvitCodeData>("{}")->CodeType, 1);
  EXPECT_EQ(WebParse<WebResponse_GetHeroGameOpenActivityData>("{}")->PackageId,
            WebResponse_GetHeroGameOpenActivityData::DEFAULT_PACKAGE_ID);
}

TEST(WebJsonReadTest, NullGivesTheDefaultOrAnEmptyList) {
  auto login = WebParse<WebResponse_LoginData>(R"({"LobbyPort":null,"LobbyIP":null,"IsInRoom":null})");
  ASSERT_TRUE(login);
  // Null acts like a missing key for a number: the port stays at 65535 and does not become 0.
  EXPECT_EQ(login->LobbyPort, 65535);
  EXPECT_EQ(login->LobbyIP, "");

  auto reward = WebParse<WebResponse_GetCashOrderRewardData>(R"({"Rewards":null,"ShopID":4})");
  ASSERT_TRUE(reward);
  EXPECT_TRUE(reward->Rewards.empty());
  // ShopID is still read, so a null list does not stop or fail the rest of the record.
  EXPECT_EQ(reward->ShopID, 4);

  // A null record member keeps its defaults; null elements of a list are default elements.
  auto sign = WebParse<WebResponse_MatchSignInData>(R"({"SignConsume":null,"MatchID":2})");
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->SignConsume, RewardItemBase());
  auto bind = WebParse<WebResponse_GetBindPhoneNumRewardData>(R"({"rewards":[null,{"ItemType":5}]})");
  ASSERT_TRUE(bind);
  // The null element counts towards the size, so the elements after it keep their positions:
  // ItemType 5 is found at index 1, not 0.
  ASSERT_EQ(bind->rewards.size(), 2u);
  EXPECT_EQ(bind->rewards[0], RewardItemBase());
  EXPECT_EQ(bind->rewards[1].ItemType, 5);
}

TEST(WebJsonReadTest, KeysMatchExactlyFirstThenIgnoringCase) {
  // The array under "unknown" matches no member in any spelling and is skipped. Extra keys are no
  // error, unlike known keys with a wrong type.
  auto login = WebParse<WebResponse_LoginData>(R"({"lobbyport":8080,"LOBBYIP":"h","unknown":[1,2]})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->LobbyPort, 8080);
  EXPECT_EQ(login->LobbyIP, "h");

  // "rewards" and "Rewards" both reach the member of the one name; the exact name wins.
  auto share = WebParse<WebResponse_FacebookShareData>(
      R"({"rewards":[{"ItemType":1}],"Rewards":[{"ItemType":2},{"ItemType":3}]})");
  ASSERT_TRUE(share);
  // The sizes tell the outcomes apart: 1 would mean that the key written first had won, 3 that the
  // two lists had been joined. The result is 2, the list under the exact name alone.
  ASSERT_EQ(share->Rewards.size(), 2u);
  EXPECT_EQ(share->Rewards[0].ItemType, 2);
  // Here the member itself is spelled in lower case, so the fallback has to work from a capital in
  // the text to a small letter in the record as well.
  auto bind = WebParse<WebResponse_GetBindPhoneNumRewardData>(R"({"Rewards":[{"ItemType":9}]})");
  ASSERT_TRUE(bind);
  ASSERT_EQ(bind->rewards.size(), 1u);
  EXPECT_EQ(bind->rewards[0].ItemType, 9);
}

TEST(WebJsonReadTest, AWrongTypeFailsTheRecordAndLeavesItAsItWas) {
  // One bad value is enough to lose the whole record. In the PlayerData entry the first member is
  // acceptable and only the LobbyIP after it is wrong, yet nothing is returned.
  const char* const bad[] = {
      R"({"LobbyPort":"8080"})",            // text for a number
      R"({"LobbyPort":70000})",             // out of the unsigned 16-bit range
      R"({"LobbyPort":-1})",                // negative for an unsigned member
      R"({"LobbyPort":80.5})",              // a fraction
      R"({"IsInRoom":1})",                  // a number for a boolean
      R"({"Token":5})",                     // a number for a text
      R"({"PlayerData":{},"LobbyIP":[]})",  // an array for a text
      R"([1,2])",                           // not an object
      R"("text")",
      R"({"LobbyPort":)",  // not JSON
  };
  for (const char* text : bad) {
    EXPECT_FALSE(WebParse<WebResponse_LoginData>(text)) << text;
  }
  // WebFromJson fills a record the caller already owns, so a failure could leave it half read.
  // LobbyIP has a valid new value and only LobbyPort is wrong, yet LobbyIP must still be "kept":
  // the target changes only when every member has been read.
  WebResponse_LoginData kept;
  kept.LobbyIP = "kept";
  EXPECT_FALSE(WebFromJson(Json::parse(R"({"LobbyIP":"new","LobbyPort":"x"})"), kept));
  EXPECT_EQ(kept.LobbyIP, "kept");

  // Inside lists and dictionaries too.
  EXPECT_FALSE(WebParse<WebResponse_ShopItemBuyData>(R"({"rewards":[{"ItemNum":"1"}]})"));
  // An object where a list is expected is refused, not taken as a list of one.
  EXPECT_FALSE(WebParse<WebResponse_ShopItemBuyData>(R"({"rewards":{"ItemNum":1}})"));
  // The empty list would be a fine value here; the key "x" is what fails, because this dictionary
  // is keyed by numbers.
  EXPECT_FALSE(WebParse<WebResponse_GetRewardVideoActivityData>(R"({"RewardItems":{"x":[]}})"));
  // The reverse case: the key "1" is good, but 5 is not a list of rewards.
  EXPECT_FALSE(WebParse<WebResponse_GetRewardVideoActivityData>(R"({"RewardItems":{"1":5}})"));
}

TEST(WebJsonReadTest, NumbersOfEveryWidth) {
  auto mail = WebParse<WebMailBase>(
      R"({"RecordID":9223372036854775807,"SendGameID":4294967295,"ShowType":-2147483648,"SendTime":3.0})");
  ASSERT_TRUE(mail);
  // This is 2^63 - 1, the largest signed 64-bit value. A reader that went through a double would
  // lose it, since a double has only 53 bits of precision.
  EXPECT_EQ(mail->RecordID, 9223372036854775807LL);
  EXPECT_EQ(mail->SendGameID, 4294967295u);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type than the member's.
  EXPECT_EQ(mail->ShowType, -2147483647 - 1);
  // The text says 3.0. A number with a decimal point is accepted for an integer member as long as
  // its fraction is zero; the 80.5 given for a port in the test above is refused.
  EXPECT_EQ(mail->SendTime, 3);
  // From here each value lies just past the limit of its member: 2^63, then 2^32 and 2^31. They
  // must fail and not wrap round to a small or negative number.
  EXPECT_FALSE(WebParse<WebMailBase>(R"({"RecordID":9223372036854775808})"));
  EXPECT_FALSE(WebParse<WebMailBase>(R"({"SendGameID":4294967296})"));
  EXPECT_FALSE(WebParse<WebMailBase>(R"({"ShowType":2147483648})"));
  // 1e300 is a whole number, so the fraction test alone would let it through. Converting such a
  // double to a 64-bit integer is undefined in C++, so the range has to be checked before the
  // conversion.
  EXPECT_FALSE(WebParse<WebMailBase>(R"({"RecordID":1e300})"));
  // Enumerations take any number of their width.
  auto cast = WebParse<WebDtoBroadCastInfo>(R"({"BroadCastType":99})");
  ASSERT_TRUE(cast);
  EXPECT_EQ(static_cast<int>(cast->BroadCastType), 99);
}

// One member of each floating width, so that the same exponent can be tried against both ranges.
struct FloatRecord : WebRecord<FloatRecord> {
  float f = 0;
  double d = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The keys are listed once for whoever passes in the archive. R is deduced, so the same list
    // can bind to a const record or to one that is being filled.
    a.Field("f", r.f).Field("d", r.d);
  }
};

TEST(WebJsonReadTest, FloatsTakeOnlyNumbersWithinTheirRange) {
  // The largest float is about 3.4028e38, so -3.4e38 just fits in f, while 1e300 fits only in the
  // double.
  const auto edge = WebParse<FloatRecord>(R"({"f":-3.4e38,"d":1e300})");
  ASSERT_TRUE(edge);
  EXPECT_FLOAT_EQ(edge->f, -3.4e38f);
  EXPECT_DOUBLE_EQ(edge->d, 1e300);
  // An integer in the text is a valid value for a float member; no decimal point is needed.
  EXPECT_TRUE(WebParse<FloatRecord>(R"({"f":7})"));
  EXPECT_FALSE(WebParse<FloatRecord>(R"({"f":3.5e38})"));
  // The long literal lies far below the most negative float. It checks the lower bound, as 3.5e38
  // checks the upper one, so neither turns into an infinity.
  EXPECT_FALSE(WebParse<FloatRecord>(R"({"f":-555555555555555555555555555555555555555555555555.0})"));
}

TEST(WebJsonReadTest, DictionariesAreKeyedByNumbersWrittenAsText) {
  auto reward = WebParse<WebResponse_GetEmailRewardData>(
      R"({"EmailType":2,"EmailItems":{"12345678901":{"Content":"a"},"-3":null}})");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->EmailType, 2);
  ASSERT_EQ(reward->EmailItems.size(), 2u);
  // 12345678901 does not fit in 32 bits, so the keys must be read at 64-bit width.
  EXPECT_EQ(reward->EmailItems.at(12345678901LL), Json::parse(R"({"Content":"a"})"));
  // A null value still makes an entry, and the negative key reaches it. Dropping nulls would make
  // the size 1.
  EXPECT_TRUE(reward->EmailItems.at(-3).is_null());
  // The value {} is acceptable for each of these, so only the key can cause the failure. The whole
  // key must be one decimal number: empty text, a leading space, trailing characters and
  // hexadecimal are refused, and the last one has 20 digits and exceeds 64 bits.
  for (const char* key : {"", " 1", "1x", "0x10", "99999999999999999999"}) {
    std::string text = std::string(R"({"EmailItems":{")") + key + R"(":{}}})";
    EXPECT_FALSE(WebParse<WebResponse_GetEmailRewardData>(text)) << key;
  }
}

TEST(WebJsonReadTest, DocumentsNestedTooDeeplyAreRefused) {
  // The point of 100000 open brackets is that parsing ends in a refusal and does not use up the
  // stack by recursing once per level.
  std::string deep(100000, '[');
  EXPECT_FALSE(WebParseJson(deep));
  std::string fine = std::string(60, '[') + std::string(60, ']');
  EXPECT_TRUE(WebParseJson(fine));
  // The object adds one level to the 70 arrays, making 71. Since 60 levels pass above, the limit
  // lies between the two, and it holds for WebParse as well as for WebParseJson.
  std::string tooDeep = R"({"PlayerData":)" + std::string(70, '[') + std::string(70, ']') + "}";
  EXPECT_FALSE(WebParse<WebResponse_LoginData>(tooDeep));
}

TEST(WebJsonWriteTest, TextsThatAreNotUtf8CannotBeWritten) {
  // The byte 0xff occurs nowhere in UTF-8. The tree accepts it without complaint; the failure
  // shows only when the tree is dumped, as an empty result.
  EXPECT_FALSE(WebDumpJson(WebJson("\xff")));
  EXPECT_EQ(WebDumpJson(WebJson("ok \xe1\x80\x80")), "\"ok \xe1\x80\x80\"");
}

// Gives every request test the same machine identifier, which the expected JSON repeats as "999m";
// the two have to be changed together.
class WebRequestShapeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the assignment below stands whatever the base does to that
    // global.
    EngineTest::SetUp();
    GLOBAL::MashineID = "999m";
  }
};

// Three shapes must stay distinct on the wire: no Data key, Data as an empty object, and Data
// whose unset texts are null.
TEST_F(WebRequestShapeTest, DataKeyAbsentEmptyOrWithNullTexts) {
  Json none = Json::parse(Dump(WebRequest_GetActivitysData()));
  EXPECT_EQ(
      none,
      Json::parse(R"({"ActionId":41,"Lang":"zh","ClientVersion":"12.0.0","MachineID":"999m","Channel":2})"));
  for (const Json& j : {Json::parse(Dump(WebRequest_GetCashPayResidualInfo())),
                        Json::parse(Dump(WebRequest_GetCashPayRecords()))}) {
    EXPECT_FALSE(j.contains("Data"));
  }
  // This request has no values to send either, but unlike the ones above it must still carry the
  // Data key, holding {}.
  Json empty = Json::parse(Dump(WebRequest_PlayerDataSync()));
  EXPECT_EQ(empty["ActionId"], 19);
  EXPECT_EQ(empty["Data"], Json::object());

  // Each nullopt must appear as a key with null; leaving the key out would make the comparison
  // fail. The final false has no counterpart in the expected Data.
  WebRequest_MallExchange topUp(7, "0912", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt, false);
  EXPECT_EQ(Json::parse(Dump(topUp))["Data"],
            Json::parse(R"({"ShopID":7,"PhoneNum":"0912","Receiver":null,"Province":null,"City":null,)"
                        R"("Area":null,"Address":null})"));
}

}  // namespace
