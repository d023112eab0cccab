// The second half of the record catalogue: mail, rankings, tasks and configurations.

#include "net_web/WebGoldenCases.h"

namespace {

using namespace webgolden;

// Each case gives a name, the RoundTrip instance for its record type and the JSON text to use. The
// name becomes part of the test's name, so it must be unique within this suite and hold only
// letters, digits and underscores. REWARDS stands between raw strings and is joined to them as
// adjacent literals, so the comma before the next key belongs inside the raw string that follows
// it. Large values are deliberate material: 4000000002 exceeds a signed 32-bit number, and
// 8000000000 exceeds 32 bits altogether.
INSTANTIATE_TEST_SUITE_P(
    MailRanksTasksAndConfigs, WebRecordGoldenTest,
    ::testing::Values(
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
                   R"({"Records":[{"dwUserID":1,"szNickName":"n|1","iFaceID":2,"lBaseScore":3,"lTimeScore":4,)"
                   R"("iTime":5,"iTimePercent":6,"lVipScore":7,"iVipLevel":8,"iVipPercent":9,"Reward":null}],)"
                   R"("TotalCount":1,"MyRankInfo":{"dwUserID":4294967295,"szNickName":"","iFaceID":0,)"
                   R"("lBaseScore":9000000000,"lTimeScore":0,"iTime":0,"iTimePercent":0,"lVipScore":0,"iVipLevel":0,)"
                   R"("iVipPercent":0,"Reward":{"ItemType":1,"ItemNum":2,"BindFlag":false}},"Time":2,"MatchID":3,)"
                   R"("MatchDayTimestamp":1700000000009,"MatchSession":2})"},
        RecordCase{
            "MatchSignIn", RoundTrip<WebResponse_MatchSignInData>,
            R"({"MatchID":1,"Session":2,"SessionTimestamp":3,"SessionTimeAddition":4,"SessionVIPLevel":5,)"
            R"("SessionVIPAddition":6,"SessionMatchCoin":7,"SessionBaseScore":8,"SessionTimeScore":9,)"
            R"("SessionVipScore":10,"SignConsume":{"ItemType":11,"ItemNum":12,"BindFlag":false}})"},
        RecordCase{"GetMatchRecord", RoundTrip<WebResponse_GetMatchRecordData>,
                   R"({"MatchType":2,"Records":[{"Timestamp":1,"MatchRoundStartTimestamp":2,)"
                   R"("MatchRoundEndTimestamp":3,"RecordType":2,"MatchType":2,"MatchName":"a|b","SignConsume":null,)"
                   R"("Rank":4,"RewardItem":{"ItemType":7,"ItemNum":5,"BindFlag":true},"MatchIconType":6},null],)"
                   R"("TotalCount":1})"},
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

}  // namespace
