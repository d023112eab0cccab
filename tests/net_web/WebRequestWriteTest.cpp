// Requests written as JSON text: golden envelopes written by hand from the records' Fields
// lists, every catalogued request and every Data record against the dump of its tree, and the
// failures.

#include <memory>
#include <string>
#include <vector>

#include "net/web/WebKingKongActions.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "net_web/WebGoldenCases.h"
#include "net_web/WebWriteKit.h"
#include "support/EngineTest.h"

namespace {

using namespace webgolden;

using WebRequestWriteTest = WebGoldenIdentityTest;

const std::string ENVELOPE = R"("Lang":"zh","ClientVersion":"12.0.0","MachineID":"999dev","Channel":7)";

std::string Text(const IWebRequest& request) {
  std::string out;
  EXPECT_TRUE(request.WriteJson(out));
  return out;
}

TEST_F(WebRequestWriteTest, WritesTheGoldenEnvelopes) {
  EXPECT_EQ(Text(WebRequest_DeleteEmail(2, {5, -1, 9000000000LL})),
            R"({"ActionId":13,)" + ENVELOPE + R"(,"Data":{"EmailType":2,"RecordIds":[5,-1,9000000000]}})");
  EXPECT_EQ(Text(WebRequest_SubmitFeedback("say \"hi\"\\\n\t\x01\x7f \xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80")),
            R"({"ActionId":32,)" + ENVELOPE +
                R"(,"Data":{"Content":"say \"hi\"\\\n\t\u0001)"
                "\x7f \xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"}}");
  EXPECT_EQ(Text(WebRequest_Register("pw", "Nick|1", "tk", WebText())),
            R"({"ActionId":3,)" + ENVELOPE +
                R"(,"Data":{"Token":"tk","Password":"pw","NickName":"Nick|1","Spreader":null,"Origin":1}})");
  EXPECT_EQ(Text(WebRequest_GetActivitysData()), R"({"ActionId":41,)" + ENVELOPE + "}");
  EXPECT_EQ(Text(WebRequest_GetRedPointInfo()),
            R"({"ActionId":)" + std::to_string(static_cast<int>(EActionID::GetRedPointInfo)) + "," +
                ENVELOPE + R"(,"Data":{}})");

  // The Data record alone, as the room socket's common path sends it.
  const WebRequest_DeleteEmail mail(1, {});
  std::string out;
  ASSERT_TRUE(mail.Data.WriteJson(out));
  EXPECT_EQ(out, R"({"EmailType":1,"RecordIds":[]})");
}

TEST_F(WebRequestWriteTest, ReplacesWhatTheBufferHeldAndKeepsItsRoom) {
  std::string out(300, 'x');
  const char* before = out.data();
  const std::size_t room = out.capacity();
  ASSERT_TRUE(WebRequest_GetActivitysData().WriteJson(out));
  EXPECT_EQ(out, R"({"ActionId":41,)" + ENVELOPE + "}");
  EXPECT_EQ(out.data(), before);
  EXPECT_EQ(out.capacity(), room);
}

TEST_F(WebRequestWriteTest, TextThatIsNotUtf8FailsTheRequestWithAnEmptyBuffer) {
  std::string out = "old";
  EXPECT_FALSE(WebRequest_SubmitFeedback("fine\xff").WriteJson(out));
  EXPECT_EQ(out, "");
  WebRequest_SubmitFeedbackData data;
  data.Content = "\xc3";
  out = "old";
  EXPECT_FALSE(data.WriteJson(out));
  EXPECT_EQ(out, "");

  GLOBAL::MashineID = "dev\xe4\xb8";
  for (const auto& request : std::vector<std::shared_ptr<IWebRequest>>{
           std::make_shared<WebRequest_GetActivitysData>(), std::make_shared<WebRequest_GetEmailList>(1)}) {
    out = "old";
    EXPECT_FALSE(request->WriteJson(out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(WebDumpJson(request->ToJson()));
  }
}

// A request written only as a tree: the plain interface dumps it.
class TreeOnlyRequest : public IWebRequest {
 public:
  WebJson ToJson() const override { return WebJson::parse(R"({"Z":1,"A":"\u00e9"})"); }
};
// A request class that adds its own member to the tree: its text follows the tree.
class ExtraMemberRequest : public IWebRequestBase {
 public:
  ExtraMemberRequest() : IWebRequestBase(EActionID::GetActivitysData) {}

 protected:
  void WriteData(WebJson& json) const override {
    json["Extra"] = 5;
    json["Channel"] = 8;
  }
};
struct TreeOnlyData : IWebRequestData {
  WebJson ToJson() const override { return WebJson::array({1, "two"}); }
};

TEST_F(WebRequestWriteTest, ClassesWithoutATextFormWriteTheirTreesDump) {
  std::string out = "old";
  ASSERT_TRUE(TreeOnlyRequest().WriteJson(out));
  EXPECT_EQ(out, "{\"Z\":1,\"A\":\"\xc3\xa9\"}");
  EXPECT_EQ(Text(ExtraMemberRequest()), R"({"ActionId":41,"Lang":"zh","ClientVersion":"12.0.0",)"
                                        R"("MachineID":"999dev","Channel":8,"Extra":5})");
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(ExtraMemberRequest());
  ASSERT_TRUE(TreeOnlyData().WriteJson(out));
  EXPECT_EQ(out, R"([1,"two"])");
}

// Every request of the golden catalogues.
TEST_P(WebRequestGoldenTest, WritesTheTextOfItsTree) {
  std::unique_ptr<IWebRequest> request = GetParam().make();
  webwrite::ExpectRequestWritesItsDump(*request);
}

#define FISH_CHECK_DATA(D) webwrite::ExpectDataRecordWritesItsDump<D>(#D);

TEST_F(WebRequestWriteTest, EveryDataRecordWritesWhatItsTreeDumps) {
  FISH_CHECK_DATA(WebRequest_GetVerificationCodeData)
  FISH_CHECK_DATA(WebRequest_CheckVerificationCodeData)
  FISH_CHECK_DATA(WebRequest_RegisterData)
  FISH_CHECK_DATA(WebRequest_LoginData)
  FISH_CHECK_DATA(WebRequest_ChangePasswordData)
  FISH_CHECK_DATA(WebRequest_NickNameChangeData)
  FISH_CHECK_DATA(WebRequest_ChangePhoneNumData)
  FISH_CHECK_DATA(WebRequest_BindPhoneNumData)
  FISH_CHECK_DATA(WebRequest_PlayerDataSyncData)
  FISH_CHECK_DATA(WebRequest_SubmitFeedbackData)
  FISH_CHECK_DATA(WebRequest_FaceIDChangeData)
  FISH_CHECK_DATA(WebRequest_SignatureChangeData)
  FISH_CHECK_DATA(WebRequest_GetBindPhoneNumRewardData)
  FISH_CHECK_DATA(WebRequest_FacebookShareData)
  FISH_CHECK_DATA(WebRequest_GetConfigData)
  FISH_CHECK_DATA(WebRequest_GetKingKongDataData)
  FISH_CHECK_DATA(WebRequest_KingKongBetData)
  FISH_CHECK_DATA(WebRequest_GetLuckyTreasureNowDataData)
  FISH_CHECK_DATA(WebRequest_GetLuckyTreasureRecordDataData)
  FISH_CHECK_DATA(WebRequest_GetLuckyTreasureRewardDataData)
  FISH_CHECK_DATA(WebRequest_GetLuckyTreasureRewardHistoryDataData)
  FISH_CHECK_DATA(WebRequest_BuyLuckyTreasureCodeData)
  FISH_CHECK_DATA(WebRequest_LuckyTreasureBetData)
  FISH_CHECK_DATA(WebRequest_GetEmailListData)
  FISH_CHECK_DATA(WebRequest_DeleteEmailData)
  FISH_CHECK_DATA(WebRequest_GetEmailData)
  FISH_CHECK_DATA(WebRequest_GetRedPointInfoData)
  FISH_CHECK_DATA(WebRequest_CreateGiveMailData)
  FISH_CHECK_DATA(WebRequest_GetGiveOrGetListData)
  FISH_CHECK_DATA(WebRequest_DelGiveOrGetListData)
  FISH_CHECK_DATA(WebRequest_GetBroadCastInfosData)
  FISH_CHECK_DATA(WebRequest_GetSystemBroadcastData)
  FISH_CHECK_DATA(WebRequest_GetEmailRewardData)
  FISH_CHECK_DATA(WebRequest_GetGoldRankData)
  FISH_CHECK_DATA(WebRequest_GetBulletRankData)
  FISH_CHECK_DATA(WebRequest_GetKillMermaidRecordsData)
  FISH_CHECK_DATA(WebRequest_GetCurRoughPotInfoData)
  FISH_CHECK_DATA(WebRequest_GetRoughPotHistoryRewardData)
  FISH_CHECK_DATA(WebRequest_UpgradeClassicData)
  FISH_CHECK_DATA(WebRequest_UpgradePearlData)
  FISH_CHECK_DATA(WebRequest_FisheryScoreRankData)
  FISH_CHECK_DATA(WebRequest_GetKillBossRecordsData)
  FISH_CHECK_DATA(WebRequest_GetRoughPotRoleNumsData)
  FISH_CHECK_DATA(WebRequest_GetMatchRankInfoData)
  FISH_CHECK_DATA(WebRequest_MatchSignInData)
  FISH_CHECK_DATA(WebRequest_GetMatchRecordData)
  FISH_CHECK_DATA(WebRequest_GroundExchangeData)
  FISH_CHECK_DATA(WebRequest_RoughComposition_CompositionData)
  FISH_CHECK_DATA(WebRequest_CashOrderData)
  FISH_CHECK_DATA(WebRequest_CheckCashOrderData)
  FISH_CHECK_DATA(WebRequest_GetMallExchangeRecordsData)
  FISH_CHECK_DATA(WebRequest_GetMallGoodsInfoData)
  FISH_CHECK_DATA(WebRequest_ShopItemBuyData)
  FISH_CHECK_DATA(WebRequest_CannonTypeChangeData)
  FISH_CHECK_DATA(WebRequest_VIPLevelRewardData)
  FISH_CHECK_DATA(WebRequest_VIPDayRewardData)
  FISH_CHECK_DATA(WebRequest_ReliefPaymentSyncData)
  FISH_CHECK_DATA(WebRequest_ReliefPaymentGetRewardData)
  FISH_CHECK_DATA(WebRequest_SavingPotSyncData)
  FISH_CHECK_DATA(WebRequest_SavingPotGetRewardData)
  FISH_CHECK_DATA(WebRequest_MallExchangeData)
  FISH_CHECK_DATA(WebRequest_GetCashOrderRewardData)
  FISH_CHECK_DATA(WebRequest_GetChargeAccumulativeRewardData)
  FISH_CHECK_DATA(WebRequest_CheckIsInvitedData)
  FISH_CHECK_DATA(WebRequest_BlindInvitCodeData)
  FISH_CHECK_DATA(WebRequest_GetGemMazeDataData)
  FISH_CHECK_DATA(WebRequest_GemMazeBetData)
  FISH_CHECK_DATA(WebRequest_SignInData)
  FISH_CHECK_DATA(WebRequest_RoleTaskGetRewardData)
  FISH_CHECK_DATA(WebRequest_RoleTaskSyncData)
  FISH_CHECK_DATA(WebRequest_NoviceGuideFinishData)
  FISH_CHECK_DATA(WebRequest_SetGroundGuideStepData)
  FISH_CHECK_DATA(WebRequest_GetRedeemCodeRewardData)
}

#undef FISH_CHECK_DATA

}  // namespace
