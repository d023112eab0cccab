// The second half of the request catalogue: mail, rankings, tasks and configurations.

#include "net_web/WebGoldenCases.h"

namespace {

using namespace webgolden;

using V = std::vector<std::int64_t>;

INSTANTIATE_TEST_SUITE_P(
    MailRanksTasksAndConfigs, WebRequestGoldenTest,
    ::testing::Values(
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

}  // namespace
