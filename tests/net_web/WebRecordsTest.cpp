// Every reply and list record against JSON written by hand from the record tables: replies
// are read from the text and written back, which must give the same document.

#include "net_web/WebGoldenCases.h"

namespace {

using namespace webgolden;

TEST_P(WebRecordGoldenTest, ReadsAndWritesTheSameDocument) {
  const RecordCase& c = GetParam();
  std::optional<WebJson> written = c.roundTrip(c.golden);
  ASSERT_TRUE(written) << "does not read";
  EXPECT_EQ(Json::parse(written->dump()), Json::parse(c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    AccountAndShop, WebRecordGoldenTest,
    ::testing::Values(
        RecordCase{
            "IWebResponse", RoundTrip<IWebResponse>,
            R"({"ErrorCode":4000000000,"Action":"a","Message":"m","ServerTime":1700000000001,"Data":"{\"x\":1}"})"},
        RecordCase{"ItemBase", RoundTrip<ItemBase>, R"({"ItemType":3,"ItemNum":9000000000})"},
        // Account, phone and profile.
        RecordCase{"GetVerificationCode", RoundTrip<WebResponse_GetVerificationCodeData>,
                   R"({"PhoneNum":"0911","IsExists":true})"},
        RecordCase{"CheckVerificationCode", RoundTrip<WebResponse_CheckVerificationCodeData>,
                   R"({"PhoneNum":"0911","VerificationCode":"12","SendType":4,"Token":"t"})"},
        RecordCase{
            "Register", RoundTrip<WebResponse_RegisterData>,
            R"({"LobbyIP":"10.1.2.3","LobbyPort":9001,"DynamicPass":"dp","Token":"tk","PlayerData":{"RoleBaseData":{"iGameID":5}}})"},
        RecordCase{
            "Login", RoundTrip<WebResponse_LoginData>,
            R"({"LobbyIP":"10.1.2.3","LobbyPort":9001,"DynamicPass":"dp","Token":"tk","PlayerData":{"a":[1]},"IsInRoom":true})"},
        RecordCase{
            "ChangePassword", RoundTrip<WebResponse_ChangePasswordData>,
            R"({"ErrorCode":0,"Action":"","Message":"","ServerTime":0,"Data":null,"UserID":77,"Token":"nt"})"},
        RecordCase{"NickNameChange", RoundTrip<WebResponse_NickNameChangeData>,
                   R"({"NickName":"N|1","NickNameChangedCount":2})"},
        RecordCase{"ChangePhoneNum", RoundTrip<WebResponse_ChangePhoneNumData>, R"({"PhoneNum":"0944"})"},
        RecordCase{"BindPhoneNum", RoundTrip<WebResponse_BindPhoneNumData>,
                   R"({"LoginToken":"l","RewardToken":"r"})"},
        RecordCase{"PlayerDataSync", RoundTrip<WebResponse_PlayerDataSyncData>,
                   R"({"PlayerData":{"k":"v"}})"},
        RecordCase{"SubmitFeedback", RoundTrip<WebResponse_SubmitFeedbackData>, R"({"Content":"c"})"},
        RecordCase{"FaceIDChange", RoundTrip<WebResponse_FaceIDChangeData>, R"({"FaceID":6})"},
        RecordCase{"SignatureChange", RoundTrip<WebResponse_SignatureChangeData>, R"({"Signature":"s|0"})"},
        RecordCase{"GetBindPhoneNumReward", RoundTrip<WebResponse_GetBindPhoneNumRewardData>,
                   R"({"PhoneNum":"0955","rewards":)" REWARDS "}"},
        RecordCase{"FacebookShare", RoundTrip<WebResponse_FacebookShareData>,
                   R"({"SharedCount":3,"LastShareTime":1700000000002,"Rewards":)" REWARDS "}"},
        // Shop, payment, exchange and bonus.
        RecordCase{
            "CashOrder", RoundTrip<WebResponse_CashOrderData>,
            R"({"ErrorCode":0,"Action":"","Message":"","ServerTime":0,"Data":null,)"
            R"("PayType":1,"ShopID":2,"CheckToken":"ck","PayURL":"https://pay.example/x","ThirdPayType":3})"},
        RecordCase{
            "CheckCashOrder", RoundTrip<WebResponse_CheckCashOrderData>,
            R"({"ErrorCode":0,"Action":"","Message":"","ServerTime":0,"Data":null,"OrderStatus":2,"OrderInfo":"oi"})"},
        RecordCase{
            "GetMallExchangeRecords", RoundTrip<WebResponse_GetMallExchangeRecordsData>,
            R"({"TotalCount":1,"Records":[{"RecordID":10000000000,"ShopID":4,"ExchangeState":1,)"
            R"("ReceiveTime":1700000000003,"OrderNo":"o1","PhoneNum":"p","Nickname":"n","UserID":4000000000}]})"},
        RecordCase{"GetMallGoodsInfo", RoundTrip<WebResponse_GetMallGoodsInfoData>,
                   R"({"Records":[{"ShopID":5,"ExchangedCount":6000000000}],"TotalCount":1})"},
        RecordCase{"GetCashPayResidualInfo", RoundTrip<WebResponse_GetCashPayResidualInfoData>,
                   R"({"Records":[{"OrderID":"a"}],"TotalCount":1})"},
        RecordCase{"GetCashPayRecords", RoundTrip<WebResponse_GetCashPayRecordsData>,
                   R"({"Records":[{"Money":100}],"TotalCount":1})"},
        RecordCase{"ShopItemBuy", RoundTrip<WebResponse_ShopItemBuyData>,
                   R"({"ShopID":8,"rewards":)" REWARDS "}"},
        RecordCase{"CannonTypeChange", RoundTrip<WebResponse_CannonTypeChangeData>, R"({"CannonType":2})"},
        RecordCase{"VIPLevelReward", RoundTrip<WebResponse_VIPLevelRewardData>,
                   R"({"VIPLevel":4,"rewards":)" REWARDS "}"},
        RecordCase{"VIPDayReward", RoundTrip<WebResponse_VIPDayRewardData>,
                   R"({"VIPLevel":5,"rewards":)" REWARDS "}"},
        RecordCase{"ReliefPaymentSync", RoundTrip<WebResponse_ReliefPaymentSyncData>,
                   R"({"RoleReliefPayment":{"iCount":1}})"},
        RecordCase{"ReliefPaymentGetReward", RoundTrip<WebResponse_ReliefPaymentGetRewardData>,
                   R"({"Rewards":)" REWARDS R"(,"RoleReliefPayment":{"iCount":2}})"},
        RecordCase{"SavingPotSync", RoundTrip<WebResponse_SavingPotSyncData>,
                   R"({"RoleSavingPot":{"l":1},"RoleItemPackage":{"m":2}})"},
        RecordCase{"SavingPotGetReward", RoundTrip<WebResponse_SavingPotGetRewardData>,
                   R"({"GetNum":7000000000,"RoleSavingPot":null})"},
        RecordCase{
            "MallExchange", RoundTrip<WebResponse_MallExchangeData>,
            R"({"ShopID":9,"PhoneNum":"p","Receiver":"r","Province":"pv","City":"c","Area":"a","Address":"ad","Rewards":)" REWARDS
            "}"},
        RecordCase{"GetCashOrderReward", RoundTrip<WebResponse_GetCashOrderRewardData>,
                   R"({"PayType":1,"ShopID":2,"ThirdPayType":3,"Rewards":)" REWARDS
                   R"(,"AutoFireEndTime":1700000000004})"},
        RecordCase{"GetChargeAccumulativeReward", RoundTrip<WebResponse_GetChargeAccumulativeRewardData>,
                   R"({"TargetMoney":500000,"Rewards":)" REWARDS "}"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

#undef REWARDS

TEST(WebConfigRecordsTest, ConfigurationsWithoutListsHaveEmptyOnes) {
  auto exchange = WebParse<Http_ExchangeConfigs>("{}");
  ASSERT_TRUE(exchange);
  EXPECT_TRUE(exchange->Configs.empty());
  auto color = WebParse<Http_ColorScoreRankRewardConfigs>(R"({"RankRewards":[{"MinRank":1}]})");
  ASSERT_TRUE(color);
  ASSERT_EQ(color->RankRewards.size(), 1u);
  EXPECT_TRUE(color->RankRewards[0].ItemRewards.empty());
  auto hunt = WebParse<Http_MagicHuntGroundRankRewardConfigs>(R"({"RewardConfigs":null})");
  ASSERT_TRUE(hunt);
  EXPECT_TRUE(hunt->RewardConfigs.empty());
  EXPECT_EQ(WebParse<WebResponse_GetConfigData>("{}")->ConfigID, EConfigID::S_ExchangeConfigs);
}

TEST(WebConfigRecordsTest, TheConfigurationIsNestedThreeTimes) {
  // Envelope Data text -> reply record -> ConfigJson text -> configuration record.
  const char* envelope =
      R"({"ErrorCode":0,"Data":"{\"ConfigID\":22,\"ConfigJson\":\"{\\\"RankRewards\\\":[{\\\"MinRank\\\":1,)"
      R"(\\\"MaxRank\\\":2}],\\\"ScoreLimit\\\":9}\"}"})";
  auto env = WebParse<IWebResponse>(envelope);
  ASSERT_TRUE(env && env->Data);
  auto reply = WebParse<WebResponse_GetConfigData>(*env->Data);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->ConfigID, EConfigID::S_Color_A_ScoreRankRewardConfigs);
  auto config = WebParse<Http_ColorScoreRankRewardConfigs>(reply->ConfigJson);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ScoreLimit, 9);
  ASSERT_EQ(config->RankRewards.size(), 1u);
  EXPECT_EQ(config->RankRewards[0].MaxRank, 2);
}

}  // namespace
