// Every request's envelope and Data against JSON written by hand from the record tables:
// requests are compared with what they write.

#include "net_web/WebGoldenCases.h"

namespace {

using namespace webgolden;

TEST_P(WebRequestGoldenTest, WritesTheEnvelopeAndItsData) {
  const RequestCase& c = GetParam();
  std::unique_ptr<IWebRequest> request = c.make();
  Json expected = {{"ActionId", c.actionId},
                   {"Lang", "zh"},
                   {"ClientVersion", "12.0.0"},
                   {"MachineID", "999dev"},
                   {"Channel", 7}};
  if (c.data) expected["Data"] = Json::parse(c.data);
  std::optional<std::string> text = WebDumpJson(request->ToJson());
  ASSERT_TRUE(text);
  EXPECT_EQ(Json::parse(*text), expected);
}

using V = std::vector<std::int64_t>;

INSTANTIATE_TEST_SUITE_P(
    AccountAndShop, WebRequestGoldenTest,
    ::testing::Values(
        // Account, phone and profile.
        RequestCase{"GetVerificationCode",
                    Make<WebRequest_GetVerificationCode>("0911", EPhoneCheckType::password), 1,
                    R"({"PhoneNum":"0911","SendType":2})"},
        RequestCase{"CheckVerificationCode",
                    Make<WebRequest_CheckVerificationCode>("0911", "4321", EPhoneCheckType::removeBinding), 2,
                    R"({"PhoneNum":"0911","VerificationCode":"4321","SendType":3})"},
        RequestCase{"Register", Make<WebRequest_Register>("pw", "Nick|1", "tk", WebText()), 3,
                    R"({"Token":"tk","Password":"pw","NickName":"Nick|1","Spreader":null,"Origin":1})"},
        RequestCase{"Login", Make<WebRequest_Login>("acc", "", ELoginPlatform::facebook), 4,
                    R"({"Account":"acc","Password":"","PlatformID":4,"Origin":1})"},
        RequestCase{"ChangePassword", Make<WebRequest_ChangePassword>("new", "t5"), 5,
                    R"({"Password":"new","Token":"t5"})"},
        RequestCase{"NickNameChange", Make<WebRequest_NickNameChange>("Fish|0"), 8,
                    R"({"NickName":"Fish|0"})"},
        RequestCase{"ChangePhoneNum", Make<WebRequest_ChangePhoneNum>("0922", "11", "old"), 9,
                    R"({"PhoneNum":"0922","VerificationCode":"11","Token":"old"})"},
        RequestCase{"BindPhoneNum", Make<WebRequest_BindPhoneNum>("0933", "22", "pw"), 10,
                    R"({"PhoneNum":"0933","VerificationCode":"22","Password":"pw"})"},
        RequestCase{"PlayerDataSync", Make<WebRequest_PlayerDataSync>(), 19, "{}"},
        RequestCase{"SubmitFeedback", Make<WebRequest_SubmitFeedback>("hi"), 32, R"({"Content":"hi"})"},
        RequestCase{"FaceIDChange", Make<WebRequest_FaceIDChange>(5), 1001, R"({"FaceID":5})"},
        RequestCase{"SignatureChange", Make<WebRequest_SignatureChange>(""), 1002, R"({"Signature":""})"},
        RequestCase{"GetBindPhoneNumReward", Make<WebRequest_GetBindPhoneNumReward>("rw"), 2100,
                    R"({"Token":"rw"})"},
        RequestCase{"FacebookShare", Make<WebRequest_FacebookShare>("sh"), 2104,
                    R"({"ShareToken":"sh","SharedCount":0})"},
        // Shop, payment, exchange and bonus.
        RequestCase{"CashOrder", Make<WebRequest_CashOrder>(1, 20, 3), 6,
                    R"({"PayType":1,"ShopID":20,"ThirdPayType":3})"},
        RequestCase{"CheckCashOrder", Make<WebRequest_CheckCashOrder>("ck"), 7, R"({"CheckToken":"ck"})"},
        RequestCase{"GetMallExchangeRecords", Make<WebRequest_GetMallExchangeRecords>(1, 100), 18,
                    R"({"PageIndex":1,"PageSize":100})"},
        RequestCase{"GetMallGoodsInfo", Make<WebRequest_GetMallGoodsInfo>(), 25, "{}"},
        RequestCase{"GetMallAllExchangeRecords", Make<WebRequest_GetMallAllExchangeRecords>(2, 50), 40,
                    R"({"PageIndex":2,"PageSize":50})"},
        RequestCase{"GetActivitysData", Make<WebRequest_GetActivitysData>(), 41, nullptr},
        RequestCase{"GetCashPayResidualInfo", Make<WebRequest_GetCashPayResidualInfo>(), 44, nullptr},
        RequestCase{"GetCashPayRecords", Make<WebRequest_GetCashPayRecords>(), 47, nullptr},
        RequestCase{"ShopItemBuy", Make<WebRequest_ShopItemBuy>(301), 1005, R"({"ShopID":301})"},
        RequestCase{"CannonTypeChange", Make<WebRequest_CannonTypeChange>(4), 1007, R"({"CannonType":4})"},
        RequestCase{"VIPLevelReward", Make<WebRequest_VIPLevelReward>(3), 1008, R"({"VIPLevel":3})"},
        RequestCase{"VIPDayReward", Make<WebRequest_VIPDayReward>(6), 1009, R"({"VIPLevel":6})"},
        RequestCase{"ReliefPaymentSync", Make<WebRequest_ReliefPaymentSync>(), 1013, "{}"},
        RequestCase{"ReliefPaymentGetReward", Make<WebRequest_ReliefPaymentGetReward>(), 1014, "{}"},
        RequestCase{"SavingPotSync", Make<WebRequest_SavingPotSync>(), 1015, "{}"},
        RequestCase{"SavingPotGetReward", Make<WebRequest_SavingPotGetReward>(5000000000LL), 1016,
                    R"({"GetNum":5000000000})"},
        RequestCase{
            "MallExchangeNoLimit", Make<WebRequest_MallExchange>(9, "p", "r", "pv", "c", "a", "ad", false),
            1031,
            R"({"ShopID":9,"PhoneNum":"p","Receiver":"r","Province":"pv","City":"c","Area":"a","Address":"ad"})"},
        RequestCase{
            "MallExchangeWithLimit",
            Make<WebRequest_MallExchange>(9, "p", WebText(), WebText(), WebText(), WebText(), WebText(),
                                          true),
            2103,
            R"({"ShopID":9,"PhoneNum":"p","Receiver":null,"Province":null,"City":null,"Area":null,"Address":null})"},
        RequestCase{"GetCashOrderReward", Make<WebRequest_GetCashOrderReward>("oi"), 2000,
                    R"({"OrderInfo":"oi"})"},
        RequestCase{"GetChargeAccumulativeReward", Make<WebRequest_GetChargeAccumulativeReward>(100000LL),
                    2105, R"({"TargetMoney":100000})"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST_F(WebRequestGoldenTest, TheTaskSyncTakesTheGameIdWhenBuilt) {
  std::uint32_t id = 11;
  WebGLOBAL::GetHooks().PlayerGameID = [&id] { return id; };
  WebRequest_RoleTaskSync request;
  id = 12;
  EXPECT_EQ(request.Data.iGameID, 11u);
}

// One rule decides the device id and the channel: the global settings' (the room logon
// sends the same id).
TEST_F(WebRequestGoldenTest, TheDeviceIdAndChannelAreTheGlobalSettings) {
  GLOBAL::MashineID = "preset-id";
  GLOBAL::PACKAGECHANNEL = 5;
  WebRequest_PlayerDataSync preset;
  EXPECT_EQ(preset.MachineID, "preset-id");
  EXPECT_EQ(preset.Channel, 5);

  GLOBAL::MashineID.clear();
  GLOBAL::PACKAGECHANNEL = 2;
  WebRequest_PlayerDataSync fallback;
  EXPECT_EQ(fallback.Channel, 2);
  EXPECT_EQ(fallback.MachineID, GLOBAL::GetMachineID());
  ASSERT_EQ(fallback.MachineID.size(), 32u);  // "999" and the installation id, cut to 32
  EXPECT_EQ(fallback.MachineID.substr(0, 3), "999");
}

TEST_F(WebRequestGoldenTest, TheServerReadsTheEnvelopeBack) {
  WebRequest_Login sent("acc", "pw", ELoginPlatform::phone);
  WebRequestWithData<WebRequest_LoginData> read;
  ASSERT_TRUE(read.FromJson(Json::parse(*WebDumpJson(sent.ToJson()))));
  EXPECT_EQ(read.ActionId, EActionID::Login);
  EXPECT_EQ(read.MachineID, "999dev");
  EXPECT_EQ(read.Data.Account, "acc");
  EXPECT_EQ(read.Data.PlatformID, ELoginPlatform::phone);
}

// --- match rank key --------------------------------------------------------------------------

class MatchRankKeyTest : public engine::testing::EngineTest {};

TEST_F(MatchRankKeyTest, NamesTheServerDayTheMatchIdAndTheSession) {
  // 2023-11-14 22:13:20 UTC; the server's zone is UTC while the constant table is not read.
  const std::int64_t stamp = 1700000000000;
  WebRequest_GetMatchRankInfo request(3, true, stamp, 2);
  EXPECT_EQ(request.Data.RankKey, "Velmora-MatchRank-20231114-3-2");
  EXPECT_EQ(Json::parse(*WebDumpJson(request.ToJson()))["Data"],
            Json::parse(R"({"MatchID":3,"IsNewest":true,"RankKey":"Velmora-MatchRank-20231114-3-2",)"
                        R"("MatchDayTimestamp":1700000000000,"MatchSession":2})"));
  // One millisecond before the server's midnight is still the earlier day.
  const std::int64_t midnight = 1699920000000;  // 2023-11-14 00:00 UTC
  EXPECT_EQ(WebRequest_GetMatchRankInfoData(1, false, midnight - 1, 1).RankKey,
            "Velmora-MatchRank-20231113-1-1");
  EXPECT_EQ(WebRequest_GetMatchRankInfoData(1, false, midnight, 1).RankKey, "Velmora-MatchRank-20231114-1-1");
}

}  // namespace
