#pragma once
// What the test server's lobby offers, read from a JSON file beside its configuration
// (config/testserver/lobby.json): the mails every new account finds, the broadcasts, the
// scripted partner account, the goods of the shop and of cash payments, the exchange
// catalogue, the top lists and rank rewards, and the notice document. Each part is written
// with the client's own web records, so the file reads exactly as the client would read the
// server's replies; a part the file lacks is empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lobby/NoticeWnd.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebJson.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "vip/ActivitysData.h"

namespace testserver {

// A mail every new account finds in its box.
struct LobbyMail : WebRecord<LobbyMail> {
  std::int32_t EmailType = 1;  // 1 system, 2 friend
  std::string Title;
  std::string Content;
  std::uint32_t SenderGameID = 0;
  std::string SenderNickName;
  std::int32_t ShowType = 0;
  std::int64_t ShowParam = 0;
  std::vector<RewardItemBase> Items;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType)
        .Field("Title", r.Title)
        .Field("Content", r.Content)
        .Field("SenderGameID", r.SenderGameID)
        .Field("SenderNickName", r.SenderNickName)
        .Field("ShowType", r.ShowType)
        .Field("ShowParam", r.ShowParam)
        .Field("Items", r.Items);
  }
};

// The second, scripted account: it approves every friend request sent to it, answers every
// friend message with Reply, and has spoken WorldChat in the world chat before anyone came.
struct LobbyPartner : WebRecord<LobbyPartner> {
  std::string Account;  // its device id
  std::string Nickname;
  std::int32_t FaceID = 0;
  std::int32_t VIPLevel = 0;
  std::int64_t Gold = 0;
  std::vector<std::string> WorldChat;
  std::string Reply;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Account", r.Account)
        .Field("Nickname", r.Nickname)
        .Field("FaceID", r.FaceID)
        .Field("VIPLevel", r.VIPLevel)
        .Field("Gold", r.Gold)
        .Field("WorldChat", r.WorldChat)
        .Field("Reply", r.Reply);
  }
};

// Goods bought with real money (a cash order), by kind (PayType) and shop id.
struct LobbyCashGoods : WebRecord<LobbyCashGoods> {
  std::int32_t PayType = 0;
  std::int32_t ShopID = 0;
  std::string ShopName;
  std::int64_t Price = 0;  // hundredths of the currency unit
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PayType", r.PayType)
        .Field("ShopID", r.ShopID)
        .Field("ShopName", r.ShopName)
        .Field("Price", r.Price)
        .Field("Rewards", r.Rewards);
  }
};

// A shop item row: its price in items and what it gives.
struct LobbyShopItem : WebRecord<LobbyShopItem> {
  std::int32_t ShopID = 0;
  Http_ItemBase Cost;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID).Field("Cost", r.Cost).Field("Rewards", r.Rewards);
  }
};

// One ground's score list (EGroundScoreRankType), today's and yesterday's.
struct LobbyScoreList : WebRecord<LobbyScoreList> {
  std::int32_t RankType = 0;
  std::vector<WebFisheryScoreRankBase> Today;
  std::vector<WebFisheryScoreRankBase> Yesterday;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankType", r.RankType).Field("Today", r.Today).Field("Yesterday", r.Yesterday);
  }
};

// One VIP level's world-chat allowance.
struct LobbyChatSetting : WebRecord<LobbyChatSetting> {
  std::int32_t VIPLevel = 0;
  std::int32_t FreeCount = 0;
  std::int64_t DiamondNum = 0;
  bool AllowSend = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("VIPLevel", r.VIPLevel)
        .Field("FreeCount", r.FreeCount)
        .Field("DiamondNum", r.DiamondNum)
        .Field("AllowSend", r.AllowSend);
  }
};

// A sensitive word of the chat filter.
struct LobbySensitiveWord : WebRecord<LobbySensitiveWord> {
  std::string Words;
  bool IsAccurate = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Words", r.Words).Field("IsAccurate", r.IsAccurate);
  }
};

// A cannon skin a new account owns: until ValidTime (ms since 1970), or for ever at 0.
struct LobbyCannon : WebRecord<LobbyCannon> {
  std::int32_t CannonType = 0;
  std::int64_t ValidTime = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CannonType", r.CannonType).Field("ValidTime", r.ValidTime);
  }
};

// A match the lobby offers: its configuration with day 0 placed on the server clock
// (StartDayFromToday days from the request's day), and the ranked rows of its rounds.
struct LobbyMatchRank : WebRecord<LobbyMatchRank> {
  std::int32_t Day = -1;  // the match day; -1: every day
  std::int32_t MatchSession = 0;
  std::vector<MatchRankInfoBase> Records;
  // The caller's own row when set (a player below the listed rows); else its row in Records.
  std::optional<MatchRankInfoBase> Mine;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Day", r.Day).Field("MatchSession", r.MatchSession).Field("Records", r.Records).Field("Mine", r.Mine);
  }
};

struct LobbyMatch : WebRecord<LobbyMatch> {
  Match_Config Config;
  std::int32_t StartDayFromToday = 0;
  std::vector<LobbyMatchRank> Ranks;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Config", r.Config).Field("StartDayFromToday", r.StartDayFromToday).Field("Ranks", r.Ranks);
  }
};

// A timed reward activity (reward video, cross-promotion): it runs from StartBeforeMs before
// the server's clock at the request to EndAfterMs after it.
struct LobbyTimedActivity : WebRecord<LobbyTimedActivity> {
  std::int64_t StartBeforeMs = 3600000;
  std::int64_t EndAfterMs = 86400000;
  std::map<std::int32_t, std::vector<RewardItemBase>> RewardItems;
  std::int32_t TimeInterval = 0;
  bool IsResetEveryDay = true;
  std::string PackageId;
  std::string Url;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartBeforeMs", r.StartBeforeMs)
        .Field("EndAfterMs", r.EndAfterMs)
        .Field("RewardItems", r.RewardItems)
        .Field("TimeInterval", r.TimeInterval)
        .Field("IsResetEveryDay", r.IsResetEveryDay)
        .Field("PackageId", r.PackageId)
        .Field("Url", r.Url);
  }
};

// The festival gift, granted on an account's first festival fetch of each server day.
struct LobbyFestival : WebRecord<LobbyFestival> {
  std::vector<RewardItemBase> RewardItems;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RewardItems", r.RewardItems);
  }
};

// The rough pot: the running phase (GetCurRoughPotInfo), the drawn phases with their winners
// (GetRoughPotHistoryReward, in the file's order) and every player's keys by phase
// (GetRoughPotRoleNums; a phase the file lacks has none).
struct LobbyRoughPot : WebRecord<LobbyRoughPot> {
  WebResponse_GetCurRoughPotInfoData Current;
  std::vector<WebRoughPotHistoryRewardBase> History;
  std::map<std::int64_t, std::vector<WebRoughPotRoleNumBase>> Keys;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Current", r.Current).Field("History", r.History).Field("Keys", r.Keys);
  }
};

// A drawn period of a lucky treasure: its winner.
struct LobbyTreasureWinner : WebRecord<LobbyTreasureWinner> {
  std::int32_t Winner = 0;
  std::string Nickname;
  std::int32_t FaceID = 0;
  std::int64_t PrizeNumber = 0;
  std::int32_t Codes = 0;  // how many codes the winner held
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Winner", r.Winner)
        .Field("Nickname", r.Nickname)
        .Field("FaceID", r.FaceID)
        .Field("PrizeNumber", r.PrizeNumber)
        .Field("Codes", r.Codes);
  }
};

// A lucky treasure of the raffle (GetLuckyTreasureData). Its times are offsets from the
// server's start: Info.TurnOnTime ms after it the treasure opens, and a period of draw type 1
// is drawn ContinuedTime minutes after that; the periods listed in Drawn come before the open
// one (Info.Period is counted from them).
struct LobbyTreasure : WebRecord<LobbyTreasure> {
  DtoLuckyTreasureData Info;
  std::string Remark;
  std::vector<LobbyTreasureWinner> Drawn;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Info", r.Info).Field("Remark", r.Remark).Field("Drawn", r.Drawn);
  }
};

struct LobbyContent : WebRecord<LobbyContent> {
  // What a new account owns (item type, count), and its allowance of Cost exchanges.
  std::vector<RewardItemBase> StartItems;
  // The cannon skins a new account owns (type 0 needs no entry: every player has it).
  std::vector<LobbyCannon> StartCannons;
  std::int32_t StartCostExchangeCount = 0;
  // The VIP level a new account starts at (0: none).
  std::int32_t StartVIPLevel = 0;
  // The boss kills the grounds' record windows list (GetKillBossRecords), of every ground.
  std::vector<WebDtoKillBossRecordInfo> KillBossRecords;
  std::vector<LobbyMail> Mails;
  std::vector<WebDtoBroadCastInfo> Broadcasts;
  // DtoBroadcastSimple records, kept as they stand (the broadcast manager reads them).
  std::vector<WebJson> SystemBroadcasts;
  std::optional<LobbyPartner> Partner;
  std::vector<LobbyCashGoods> CashGoods;
  std::vector<LobbyShopItem> ShopItems;
  // The Http_ExchangeConfigs document; the offers keep the file's order.
  WebJson Exchange;
  std::vector<WebGoldRankBase> GoldRank;
  std::vector<WebBulletRankBase> BulletRank;
  std::vector<LobbyScoreList> ScoreRanks;
  // Rank-reward configurations by EConfigID (13 to 18, 22, 23), kept as they stand.
  std::map<std::int32_t, WebJson> RankRewards;
  std::vector<LobbyChatSetting> ChatSettings;
  std::vector<LobbySensitiveWord> SensitiveWords;
  // The notice document (served as UTF-16LE JSON with its mark).
  NoticeInfos Notice;
  std::vector<LobbyMatch> Matches;
  // The charge activities every account starts with (GetActivitysData).
  ActivitysData Activitys;
  // The festival and the two timed reward activities; none: nothing runs.
  std::optional<LobbyFestival> FestivalActivity;
  std::optional<LobbyTimedActivity> RewardVideoActivity;
  std::optional<LobbyTimedActivity> HeroGameOpenActivity;
  std::optional<LobbyRoughPot> RoughPot;
  // The festival that the activities option turns on (none runs without it).
  std::optional<LobbyFestival> FestivalWithActivities;
  // The lucky-treasure raffle: its treasures in list order and the VIP level that opens it.
  std::vector<LobbyTreasure> LuckyTreasures;
  std::int32_t LuckyTreasureVIPLimit = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartItems", r.StartItems)
        .Field("StartCannons", r.StartCannons)
        .Field("StartCostExchangeCount", r.StartCostExchangeCount)
        .Field("Mails", r.Mails)
        .Field("Broadcasts", r.Broadcasts)
        .Field("SystemBroadcasts", r.SystemBroadcasts)
        .Field("Partner", r.Partner)
        .Field("CashGoods", r.CashGoods)
        .Field("ShopItems", r.ShopItems)
        .Field("Exchange", r.Exchange)
        .Field("GoldRank", r.GoldRank)
        .Field("BulletRank", r.BulletRank)
        .Field("ScoreRanks", r.ScoreRanks)
        .Field("RankRewards", r.RankRewards)
        .Field("ChatSettings", r.ChatSettings)
        .Field("SensitiveWords", r.SensitiveWords)
        .Field("Notice", r.Notice)
        .Field("Matches", r.Matches)
        .Field("Activitys", r.Activitys)
        .Field("FestivalActivity", r.FestivalActivity)
        .Field("RewardVideoActivity", r.RewardVideoActivity)
        .Field("HeroGameOpenActivity", r.HeroGameOpenActivity)
        .Field("StartVIPLevel", r.StartVIPLevel)
        .Field("KillBossRecords", r.KillBossRecords)
        .Field("RoughPot", r.RoughPot)
        .Field("FestivalWithActivities", r.FestivalWithActivities)
        .Field("LuckyTreasures", r.LuckyTreasures)
        .Field("LuckyTreasureVIPLimit", r.LuckyTreasureVIPLimit);
  }

  // Where the program finds the file: config/testserver/lobby.json beside it.
  static std::filesystem::path DefaultPath();
  // Reads and checks a content file (every exchange offer and rank-reward set must read as
  // the client's record); nullopt with the reason otherwise.
  static std::optional<LobbyContent> Load(const std::filesystem::path& path, std::string& error);
  static std::optional<LobbyContent> Parse(std::string_view text, std::string& error);

  // The offers of the exchange catalogue in the file's order.
  std::vector<Http_ExchangeConfig> ExchangeOffers() const;
  const Http_ExchangeConfig* FindOffer(std::int32_t id) const;
  const LobbyCashGoods* FindCashGoods(std::int32_t payType, std::int32_t shopID) const;
  const LobbyShopItem* FindShopItem(std::int32_t shopID) const;

  std::vector<Http_ExchangeConfig> mOffers;  // filled by Parse
};

}  // namespace testserver
