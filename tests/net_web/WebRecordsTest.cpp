// Every request's Data and every reply and list record against JSON written by hand from the
// record tables: requests are compared with what they write, replies are read from the text
// and written back, which must give the same document.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/GLOBAL.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "net/web/WebTaskActions.h"
#include "support/EngineTest.h"

namespace {

using Json = nlohmann::json;

struct RequestCase {
  const char* name;
  std::function<std::unique_ptr<IWebRequest>()> make;
  int actionId;
  const char* data;  // nullptr: no Data key
};
// Test names and listings show the case's name, not its bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

template <class T, class... Args>
std::function<std::unique_ptr<IWebRequest>()> Make(Args... args) {
  return [=] { return std::make_unique<T>(args...); };
}

class WebRequestGoldenTest : public engine::testing::EngineTest,
                             public ::testing::WithParamInterface<RequestCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::MashineID = "999dev";
    GLOBAL::PACKAGECHANNEL = 7;
    WebGLOBAL::GetHooks().PlayerGameID = [] { return 4000000001u; };
  }
};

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
    Catalogue, WebRequestGoldenTest,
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
                    2105, R"({"TargetMoney":100000})"},
        // Mail, gifts and broadcasts.
        RequestCase{"GetEmailList", Make<WebRequest_GetEmailList>(1), 11, R"({"EmailType":1})"},
        RequestCase{"DeleteEmail", Make<WebRequest_DeleteEmail>(2, V{5, 6}), 13,
                    R"({"EmailType":2,"RecordIds":[5,6]})"},
        RequestCase{"GetEmail", Make<WebRequest_GetEmail>(77LL, 1), 14, R"({"RecordID":77,"EmailType":1})"},
        RequestCase{"GetRedPointInfo", Make<WebRequest_GetRedPointInfo>(), 20, "{}"},
        RequestCase{"CreateGiveMail", Make<WebRequest_CreateGiveMail>(3000000000u, 2, 1LL), 21,
                    R"({"GameID":3000000000,"ItemType":2,"ItemNum":1})"},
        RequestCase{"GetGiveOrGetList", Make<WebRequest_GetGiveOrGetList>(), 22, "{}"},
        RequestCase{"DelGiveOrGetList", Make<WebRequest_DelGiveOrGetList>(), 23, "{}"},
        RequestCase{"GetBroadCastInfos", Make<WebRequest_GetBroadCastInfos>(), 26, "{}"},
        RequestCase{"GetSystemBroadcast", Make<WebRequest_GetSystemBroadcast>(), 38, "{}"},
        RequestCase{"GetEmailReward", Make<WebRequest_GetEmailReward>(1, V{8}), 2102,
                    R"({"EmailType":1,"RecordIds":[8]})"},
        // Rankings, special grounds and matches.
        RequestCase{"GetGoldRank", Make<WebRequest_GetGoldRank>(), 16, "{}"},
        RequestCase{"GetBulletRank", Make<WebRequest_GetBulletRank>(), 24, "{}"},
        RequestCase{"GetKillMermaidRecords", Make<WebRequest_GetKillMermaidRecords>(), 27, "{}"},
        RequestCase{"FisheryScoreRank",
                    Make<WebRequest_FisheryScoreRank>(EGroundScoreRankType::Color_A_LuckScore, true), 28,
                    R"({"RankType":7,"IsToday":true})"},
        RequestCase{"GetKillBossRecords", Make<WebRequest_GetKillBossRecords>(EGroundType::PearlGround), 30,
                    R"({"GroundType":21})"},
        RequestCase{"GetCurRoughPotInfo", Make<WebRequest_GetCurRoughPotInfo>(), 33, "{}"},
        RequestCase{"GetRoughPotHistoryReward", Make<WebRequest_GetRoughPotHistoryReward>(), 34, "{}"},
        RequestCase{"GetRoughPotRoleNums", Make<WebRequest_GetRoughPotRoleNums>(12LL), 35,
                    R"({"lPhase":12})"},
        RequestCase{"GetAllMatchs", Make<WebRequest_GetAllMatchs>(), 42, nullptr},
        RequestCase{"MatchSignIn", Make<WebRequest_MatchSignIn>(3, true), 45,
                    R"({"MatchID":3,"HightestBet":true})"},
        RequestCase{"GetMatchRecord", Make<WebRequest_GetMatchRecord>(EMatchType::GrandPrix), 46,
                    R"({"MatchType":2})"},
        RequestCase{"GroundExchange", Make<WebRequest_GroundExchange>(1, 2, 3, 4), 1011,
                    R"({"ExchangeType":1,"ExchangeID":2,"ExchangeCount":3,"ExchangeParam":4})"},
        RequestCase{"RoughComposition", Make<WebRequest_RoughComposition_Composition>(10), 1017,
                    R"({"Count":10})"},
        RequestCase{"UpgradeClassic", Make<WebRequest_UpgradeClassic>(), 1101, "{}"},
        RequestCase{"UpgradePearl", Make<WebRequest_UpgradePearl>(), 1102, "{}"},
        // Tasks, sign-in, guides, activities and the gem maze.
        RequestCase{"CheckIsInvited", Make<WebRequest_CheckIsInvited>(2), 36, R"({"CodeType":2})"},
        RequestCase{"BlindInvitCode", Make<WebRequest_BlindInvitCode>("INV9", 1), 37,
                    R"({"CodeType":1,"InviteCode":"INV9"})"},
        RequestCase{"GetGemMazeData", Make<WebRequest_GetGemMazeData>(3), 48, R"({"ItemType":3})"},
        RequestCase{"GemMazeBet", Make<WebRequest_GemMazeBet>(2, 3), 49, R"({"BetIndex":2,"ItemType":3})"},
        RequestCase{"GetRewardVideoActivityData", Make<WebRequest_GetRewardVideoActivityData>(), 75, nullptr},
        RequestCase{"GetRewardVideoActivityReward", Make<WebRequest_GetRewardVideoActivityReward>(), 76,
                    nullptr},
        RequestCase{"GetHeroGameOpenActivityData", Make<WebRequest_GetHeroGameOpenActivityData>(), 77,
                    nullptr},
        RequestCase{"GetHeroGameOpenActivityReward", Make<WebRequest_GetHeroGameOpenActivityReward>(), 78,
                    nullptr},
        RequestCase{"SignIn", Make<WebRequest_SignIn>(2, 15), 1003, R"({"SignInType":2,"SignInID":15})"},
        RequestCase{"RoleTaskGetRewardOne", Make<WebRequest_RoleTaskGetReward>(7), 1010, R"({"TaskID":[7]})"},
        RequestCase{"RoleTaskGetRewardMany",
                    Make<WebRequest_RoleTaskGetReward>(std::vector<std::int32_t>{1, 2, 3}), 1010,
                    R"({"TaskID":[1,2,3]})"},
        RequestCase{"RoleTaskSync", Make<WebRequest_RoleTaskSync>(), 1012, R"({"iGameID":4000000001})"},
        RequestCase{"NoviceGuideFinish", Make<WebRequest_NoviceGuideFinish>(20000LL), 1018,
                    R"({"GoldNum":20000})"},
        RequestCase{"SetGroundGuideStep", Make<WebRequest_SetGroundGuideStep>(2), 1019,
                    R"({"GroundGuideStep":2})"},
        RequestCase{"GetRedeemCodeReward", Make<WebRequest_GetRedeemCodeReward>("CODE"), 2101,
                    R"({"Code":"CODE"})"},
        // Server configurations.
        RequestCase{"GetConfig", Make<WebRequest_GetConfig>(EConfigID::S_Color_A_ScoreRankRewardConfigs), 39,
                    R"({"ConfigID":22})"}),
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

// --- replies and list records ----------------------------------------------------------------

struct RecordCase {
  const char* name;
  std::function<std::optional<WebJson>(std::string_view)> roundTrip;
  const char* golden;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

template <class T>
std::optional<WebJson> RoundTrip(std::string_view text) {
  std::optional<T> record = WebParse<T>(text);
  if (!record) return std::nullopt;
  return WebToJson(*record);
}

class WebRecordGoldenTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(WebRecordGoldenTest, ReadsAndWritesTheSameDocument) {
  const RecordCase& c = GetParam();
  std::optional<WebJson> written = c.roundTrip(c.golden);
  ASSERT_TRUE(written) << "does not read";
  EXPECT_EQ(Json::parse(written->dump()), Json::parse(c.golden));
}

#define REWARDS \
  R"([{"ItemType":1,"ItemNum":500,"BindFlag":true},{"ItemType":2,"ItemNum":3000000000,"BindFlag":false}])"

INSTANTIATE_TEST_SUITE_P(
    Catalogue, WebRecordGoldenTest,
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
                   R"({"TargetMoney":500000,"Rewards":)" REWARDS "}"},
        // Mail, gifts and broadcasts.
        RecordCase{
            "GetEmailList", RoundTrip<WebResponse_GetEmailListData>,
            R"({"Records":[{"RecordID":1,"SendGameID":4000000002,"SendNickname":"sn","Title":"t","IsRead":true,)"
            R"("SendTime":1700000000005,"ShowType":2,"ShowParam":8000000000,"HasAttachment":true,"AttachmentGetted":false}],)"
            R"("TotalCount":1,"EmailType":2})"},
        RecordCase{"DeleteEmail", RoundTrip<WebResponse_DeleteEmailData>,
                   R"({"EmailType":2,"RecordIds":[1,20000000000]})"},
        RecordCase{
            "GetEmail", RoundTrip<WebResponse_GetEmailData>,
            R"({"WebMailDetail":{"RecordID":1,"SendGameID":2,"SendNickname":"sn","Title":"t","IsRead":false,)"
            R"("SendTime":3,"ShowType":4,"ShowParam":5,"HasAttachment":true,"AttachmentGetted":true,)"
            R"("Content":"body","Items":)" REWARDS R"(,"SenderGameID":6,"SenderNickName":"sn2"}})"},
        RecordCase{"GetRedPointInfo", RoundTrip<WebResponse_GetRedPointInfoData>,
                   R"({"HasSystemEmail":false,"HasGiveEmail":true})"},
        RecordCase{"CreateGiveMail", RoundTrip<WebResponse_CreateGiveMailData>,
                   R"({"GameID":4000000003,"NickName":"to","ItemType":7,"ItemNum":1})"},
        RecordCase{"GetGiveOrGetList", RoundTrip<WebResponse_GetGiveOrGetListData>,
                   R"({"Records":[{"RecordID":3,"GiverGameID":4,"GiverNickName":"g","GetterGameID":5,)"
                   R"("GetterNickName":"r","Items":)" REWARDS R"(,"Time":1700000000006}]})"},
        RecordCase{"DelGiveOrGetList", RoundTrip<WebResponse_DelGiveOrGetListData>, "{}"},
        RecordCase{"GetBroadCastInfos", RoundTrip<WebResponse_GetBroadCastInfosData>,
                   R"({"Records":[{"UserID":4000000004,"Nickname":"n","BroadCastType":12,"Params":["a","b"],)"
                   R"("AddTime":1700000000007,"Rewards":)" REWARDS "}]}"},
        RecordCase{"GetSystemBroadcast", RoundTrip<WebResponse_GetSystemBroadcastData>,
                   R"({"Records":[{"Content":"c","Interval":60}]})"},
        RecordCase{"GetEmailReward", RoundTrip<WebResponse_GetEmailRewardData>,
                   R"({"EmailType":2,"EmailItems":{"30000000000":{"Items":[]},"4":{"Items":[1]}}})"},
        // Rankings, special grounds and matches.
        RecordCase{
            "GetGoldRank", RoundTrip<WebResponse_GetGoldRankData>,
            R"({"Records":[{"Link":1,"UserID":2,"Nickname":"n","FaceID":3,"Gold":9000000000}],"TotalCount":1})"},
        RecordCase{
            "GetBulletRank", RoundTrip<WebResponse_GetBulletRankData>,
            R"({"Records":[{"Link":1,"UserID":2,"Nickname":"n","FaceID":3,"Bullet1":4,"Bullet2":5,"Bullet3":6}],"TotalCount":1})"},
        RecordCase{
            "GetKillMermaidRecords", RoundTrip<WebResponse_GetKillMermaidRecordsData>,
            R"({"Records":[{"UserID":1,"Nickname":"n","BroadCastType":9,"Params":[],"AddTime":2,"Rewards":[]}]})"},
        RecordCase{
            "FisheryScoreRank", RoundTrip<WebResponse_FisheryScoreRankData>,
            R"({"Records":[{"dwUserID":1,"lScore":2,"lAddition":3,"szNickName":"n","iFaceID":4,"iVIPLevel":5,"lTimestamp":6}],)"
            R"("TotalCount":1,"Time":1700000000008})"},
        RecordCase{
            "GetKillBossRecords", RoundTrip<WebResponse_GetKillBossRecordsData>,
            R"({"GroundType":11,"Records":[{"UserID":1,"Nickname":"n","GroundType":7,"Params":["x"],"AddTime":2,"Rewards":)" REWARDS
            "}]}"},
        RecordCase{"GetCurRoughPotInfo", RoundTrip<WebResponse_GetCurRoughPotInfoData>,
                   R"({"lPhase":1,"RoughPotNum":2,"TotalHaveKeyPlayerNum":3,"TotalKeyNum":4})"},
        RecordCase{"GetRoughPotHistoryReward", RoundTrip<WebResponse_GetRoughPotHistoryRewardData>,
                   R"({"Records":[{"dwUserID":1,"szNickName":"n","iRewardNum":2,"lTime":3,"lPhase":4,)"
                   R"("RewardItem":{"ItemType":5,"ItemNum":6,"BindFlag":true}}],"TotalCount":1})"},
        RecordCase{"GetRoughPotRoleNums", RoundTrip<WebResponse_GetRoughPotRoleNumsData>,
                   R"({"lPhase":1,"RewardNum":2,"Records":[{"iNum":3,"lTime":4}],"TotalCount":1})"},
        RecordCase{"GetMatchRankInfo", RoundTrip<WebResponse_GetMatchRankInfoData>,
                   R"({"Records":[{"Rank":1}],"TotalCount":1,"MyRankInfo":{"Rank":9},"Time":2,"MatchID":3,)"
                   R"("MatchDayTimestamp":1700000000009,"MatchSession":2})"},
        RecordCase{
            "MatchSignIn", RoundTrip<WebResponse_MatchSignInData>,
            R"({"MatchID":1,"Session":2,"SessionTimestamp":3,"SessionTimeAddition":4,"SessionVIPLevel":5,)"
            R"("SessionVIPAddition":6,"SessionMatchCoin":7,"SessionBaseScore":8,"SessionTimeScore":9,)"
            R"("SessionVipScore":10,"SignConsume":{"ItemType":11,"ItemNum":12,"BindFlag":false}})"},
        RecordCase{"GetMatchRecord", RoundTrip<WebResponse_GetMatchRecordData>,
                   R"({"MatchType":2,"Records":[{"Score":1}],"TotalCount":1})"},
        RecordCase{
            "GroundExchange", RoundTrip<WebResponse_GroundExchangeData>,
            R"({"ExchangeType":1,"ExchangeID":2,"ExchangeCount":3,"ExchangeParam":4,"Rewards":)" REWARDS "}"},
        RecordCase{"RoughComposition", RoundTrip<WebResponse_RoughComposition_CompositionData>,
                   R"({"Count":5,"Rewards":)" REWARDS R"(,"KeyNums":[1,2]})"},
        RecordCase{"UpgradeClassic", RoundTrip<WebResponse_UpgradeClassicData>,
                   R"({"CannonLv":3,"Rewards":)" REWARDS "}"},
        RecordCase{"UpgradePearl", RoundTrip<WebResponse_UpgradePearlData>,
                   R"({"CannonLv":4,"Rewards":)" REWARDS "}"},
        // Tasks, sign-in, guides, activities and the gem maze.
        RecordCase{"CheckIsInvited", RoundTrip<WebResponse_CheckIsInvitedData>,
                   R"({"IsInvited":true,"CodeType":2})"},
        RecordCase{"BlindInvitCode", RoundTrip<WebResponse_BlindInvitCodeData>,
                   R"({"InviteCode":"I","CodeType":3})"},
        RecordCase{
            "GetGemMazeData", RoundTrip<WebResponse_GetGemMazeData>,
            R"({"CumulateBoom":1,"CumulateBet":2,"LastBetRound":3,"LastBetNum":4,"LastBetTimestamp":5,)"
            R"("GameConfig":{"Rows":7},"BetNums":[100,1000],"ItemType":3})"},
        RecordCase{"GemMazeBet", RoundTrip<WebResponse_GemMazeBet>,
                   R"({"RewardNum":1,"PassRewardIndex":2,"PassOptions":)" REWARDS
                   R"(,"Game_CtrlConfig":"{\"a\":1}",)"
                   R"("Game_GameConfig":{"Rows":7},"Game_CumulateBoom":3,"Game_Bet":4,"Game_CumulateBet":5,)"
                   R"("Game_RandSeed":-6,"ItemType":2})"},
        RecordCase{"GetRewardVideoActivityData", RoundTrip<WebResponse_GetRewardVideoActivityData>,
                   R"({"StartTimestamp":1,"EndTimestamp":2,"RewardItems":{"1":)" REWARDS R"(,"2":[]},)"
                   R"("TimeInterval":3,"IsResetEveryDay":false,"RewardedCount":4,"LastRewardTimestamp":5})"},
        RecordCase{
            "GetHeroGameOpenActivityData", RoundTrip<WebResponse_GetHeroGameOpenActivityData>,
            R"({"StartTimestamp":1,"EndTimestamp":2,"RewardItems":{"3":)" REWARDS R"(},"TimeInterval":3,)"
            R"("IsResetEveryDay":true,"RewardedCount":4,"LastRewardTimestamp":5,"PackageId":"com.x","Url":"https://x"})"},
        RecordCase{"SignIn", RoundTrip<WebResponse_SignInData>, R"({"SignInID":6,"rewards":)" REWARDS "}"},
        RecordCase{"RoleTaskGetReward", RoundTrip<WebResponse_RoleTaskGetRewardData>,
                   R"({"TaskID":[1,2],"Rewards":)" REWARDS "}"},
        RecordCase{"RoleTaskSync", RoundTrip<WebResponse_RoleTaskSyncData>, R"({"TaskData":{"Tasks":[]}})"},
        RecordCase{"NoviceGuideFinish", RoundTrip<WebResponse_NoviceGuideFinishData>,
                   R"({"PlayerData":{"p":1}})"},
        RecordCase{"SetGroundGuideStep", RoundTrip<WebResponse_SetGroundGuideStepData>,
                   R"({"GroundGuideStep":3})"},
        RecordCase{"GetRedeemCodeReward", RoundTrip<WebResponse_GetRedeemCodeRewardData>,
                   R"({"Code":"C","rewards":)" REWARDS "}"},
        // Server configurations.
        RecordCase{"GetConfig", RoundTrip<WebResponse_GetConfigData>,
                   R"({"ConfigID":13,"ConfigJson":"{\"ScoreLimit\":1}"})"},
        RecordCase{
            "ExchangeConfigs", RoundTrip<Http_ExchangeConfigs>,
            R"({"Configs":{"101":{"ID":101,"VIPLevelLimit":2,"ConsumeItem":{"ItemType":3,"ItemNum":4},)"
            R"("RewardUseType":5,"RewardItem":{"ItemType":6,"ItemNum":7,"BindFlag":true},"NumLimitDayReset":1,)"
            R"("NumLimitType":2,"NumLimit":8,"Name":"Top-up","BroadCast":true,"IconType":9,"Recommend":false}}})"},
        RecordCase{"ColorScoreRankRewardConfigs", RoundTrip<Http_ColorScoreRankRewardConfigs>,
                   R"({"RankRewards":[{"MinRank":1,"MaxRank":3,"ItemRewards":)" REWARDS
                   R"(,"ScoreLimit":100}],"ScoreLimit":50,"PlayerNumLimit":10})"},
        RecordCase{
            "ColorLuckyScoreRankRewardConfigs", RoundTrip<Http_ColorLuckyScoreRankRewardConfigs>,
            R"({"ScoreLimit":50,"PlayerNumLimit":10,"RankRewards":[{"MinRank":4,"MaxRank":9,"ItemRewards":[],"ScoreLimit":1}]})"},
        RecordCase{
            "RoughScoreRankRewardConfigs", RoundTrip<Http_RoughScoreRankRewardConfigs>,
            R"({"RankRewards":[{"MinRank":1,"MaxRank":1,"ItemRewards":[],"ScoreLimit":2}],"ScoreLimit":3,"PlayerNumLimit":4})"},
        RecordCase{
            "RoughLuckyScoreRankRewardConfigs", RoundTrip<Http_RoughLuckyScoreRankRewardConfigs>,
            R"({"ScoreLimit":3,"PlayerNumLimit":4,"RankRewards":[{"MinRank":2,"MaxRank":2,"ItemRewards":[],"ScoreLimit":5}]})"},
        RecordCase{"GemStoneScoreRankRewardConfigs", RoundTrip<Http_GemStoneScoreRankRewardConfigs>,
                   R"({"RankRewards":[{"MinRank":1,"MaxRank":10,"ItemRewards":)" REWARDS
                   R"(,"ScoreLimit":0}],"ScoreLimit":6,"PlayerNumLimit":7})"},
        RecordCase{
            "MagicHuntGroundRankRewardConfigs", RoundTrip<Http_MagicHuntGroundRankRewardConfigs>,
            R"({"RankScoreLimit":9000000000,"RewardConfigs":[{"RewardType":1,"ScoreLimit":2,"RankRewards":)"
            R"([{"MinRank":1,"MaxRank":5,"RewardItems":)" REWARDS
            R"(,"ScoreLimit":3}]}],"PlayerNumLimit":20})"}),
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
