#pragma once
// The web API's side of the exchange: reads the client's request envelope with the
// client's own field list and answers with a reply envelope written from the client's own
// reply records. Accounts live in memory. The SMS code, register, login and password
// actions (1 to 5) are open; every other action needs the "Auth" header to carry the
// account's current token, else HTTP 401. The lobby's actions (mail, gifts, broadcasts,
// friends and chat, top lists, shop, cash orders and exchange) answer from the content file
// (LobbyContent) and the accounts' state, which they change as a real server would; actions
// without rules of their own succeed with no reply record. PlayerDataSync (19) answers the
// caller's account as it stands. CheckIsInvited (36) answers whether the caller's account is
// invited; BlindInvitCode (37) invites it with one of the configured codes, else errs.
//
// Thread-safe: the HTTP server calls Handle on its I/O thread while tests read the log and
// change accounts from theirs.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "net/web/EActionID.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerData.h"
#include "social/FriendChatManager.h"
#include "vip/ActivitysData.h"
#include "testserver/HttpServer.h"
#include "testserver/LobbyContent.h"

namespace testserver {

// A request envelope as the client writes it, with its Data kept as JSON.
struct WebRequestEnvelope : WebRecord<WebRequestEnvelope> {
  EActionID ActionId = static_cast<EActionID>(0);
  std::string Lang;
  std::string ClientVersion;
  std::string MachineID;
  std::int32_t Channel = 0;
  WebJson Data;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    IWebRequestBase::Fields(a, r);
    a.Field("Data", r.Data);
  }
};

class WebApi {
 public:
  using WebMyFriendBase = FriendChatManager::WebMyFriendBase;

  struct Settings {
    // The code every SMS "sends"; a check with any other code fails.
    std::string smsCode = "123456";
    // Where the login reply sends the client's hall connection.
    std::string lobbyIP = "127.0.0.1";
    std::uint16_t lobbyPort = 0;
    // Where a cash order's payment page lives ("http://host:port/pay"); the order's check
    // token is added as the query.
    std::string payURL = "http://127.0.0.1/pay";
    // What the lobby offers; empty: nothing.
    LobbyContent content;
    // Where the server's day begins, in ms after midnight UTC (the client's time zone
    // offset): the exchange counts that reset daily start again at the first request of a
    // new day.
    std::int64_t dayStartMs = 0;
    // The invitation codes BlindInvitCode accepts (each any number of times); any other code
    // answers an error.
    std::set<std::string> inviteCodes;
    // New accounts start before the novice tutorial (their tutorial flag unset), so the
    // client plays the offline tutorial after their first login.
    bool noviceGuide = false;
    // The ground-guide step a new account starts at: 1 skips the first-shot guide, 0 sends
    // the client's first entry straight into ground 1 to fire it.
    std::int32_t newAccountGroundGuideStep = 1;
    // The redeem codes GetRedeemCodeReward accepts, each once per account, with their rewards.
    std::map<std::string, std::vector<RewardItemBase>> redeemCodes;
    // Every cash order is paid the moment it is made (no test marks it): a player who always
    // pays, for long unattended runs.
    bool payAtOnce = false;
    // A system mail with a reward arrives whenever a player opens a box that holds no reward
    // left to take (WebApiRecords.cpp): a mail reward to collect on every visit.
    bool mailOnEmptyBox = false;
    // New visitors' accounts start as bound phones of at least this VIP level and as
    // friends of the content's partner (WebApiRecords.cpp): the friend gifts and the
    // exchanges, closed to visitors, are open to a soak's player.
    std::optional<std::int32_t> boundPlayersVIP;
    // The content's charge activities start when the server does, and its
    // FestivalWithActivities runs as the festival (the shipped content dates them far ahead
    // and has no festival, so a first entry meets neither).
    bool activitiesOn = false;
  };

  // The answer to a web-API action carried by the room socket.
  struct CommonAnswer {
    std::uint32_t errorCode = 0;
    std::string data;  // the reply record as JSON text; empty: none
  };

  // One mail of an account's box.
  struct Mail {
    std::int32_t emailType = 1;
    WebMailDetail detail;
  };

  // One cash order.
  struct Order {
    std::string orderInfo;   // the order id the client collects it by
    std::string checkToken;  // what the client checks it by
    std::int32_t payType = 0;
    std::int32_t shopID = 0;
    std::int32_t thirdPayType = 0;
    std::string shopName;
    std::int64_t price = 0;
    std::int64_t time = 0;
    std::vector<RewardItemBase> rewards;
    bool paid = false;
    bool collected = false;
  };

  // The gem maze of one bet item of an account: the bombs cumulated and the last bet.
  struct GemMazeState {
    std::int32_t cumulateBoom = 0;
    std::int64_t cumulateBet = 0;
    std::int32_t lastBetRound = 0;
    std::int64_t lastBetNum = 0;
    std::int64_t lastBetTimestamp = 0;
  };

  struct Account {
    std::string account;  // the device id of a visitor, the phone number otherwise
    std::string password;
    ELoginPlatform platform = ELoginPlatform::visitor;
    std::string token;  // the current login token; empty: logged out
    std::string dynamicPass;
    PlayerData player;
    bool scripted = false;  // the content's partner: it answers by itself
    std::vector<Mail> mails;
    std::vector<WebGiveOrGetBase> gifts;             // given and received
    std::set<std::uint32_t> friends;                 // game ids
    std::map<std::int32_t, std::int64_t> exchanged;  // exchange offer id -> times
    std::vector<Order> orders;
    std::int32_t worldChatSent = 0;
    bool invited = false;  // CheckIsInvited's answer; an accepted invitation code sets it
    std::int32_t signInMonth = 0;  // year x 12 + month of the month record; 0: none yet
    std::map<std::int32_t, Match_Data> matches;  // by match id: the session of its current round
    std::vector<MatchRecordBase> matchRecords;   // sign-ups and results, oldest first
    std::map<std::int32_t, GemMazeState> gemMaze;  // by bet item type
    // The charge activities as this account stands in them (the content's, on first ask).
    std::optional<ActivitysData> activitys;
    std::set<std::string> redeemedCodes;  // the redeem codes this account has used
    std::map<std::int32_t, std::int64_t> kingKongLastBet;  // by bet item type
  };

  // What the sign-in action pays and charges: the sign-in rows and the VIP rows by level.
  struct SignInRules {
    std::vector<ZR_SigninConfig> rows;
    std::map<std::int32_t, ZR_VIPLevelConfig> vip;
    std::int64_t zoneMs = 0;  // the server zone's offset from UTC: its calendar is UTC plus this
    std::int32_t monthCardDays = 0;  // ValidDay of the month card: a paid card order adds these
    std::vector<ZR_TaskConfig> tasks;  // the task rows RoleTask_GetReward judges and pays by
  };

  // One request as the log keeps it.
  struct Logged {
    std::int32_t actionId = 0;
    WebJson data;
    int status = 0;  // HTTP status of the answer
    std::uint32_t errorCode = 0;
  };

  // What an answer was, for the server's log.
  struct Outcome {
    bool envelope = false;  // the body was a request envelope
    std::int32_t actionId = 0;
    std::uint32_t errorCode = 0;
  };

  WebApi();
  explicit WebApi(Settings settings);

  void SetLobbyPort(std::uint16_t port);

  // Answers one POST of the API path; serverTimeMs is the server clock sent back.
  HttpResponse Handle(const HttpRequest& request, std::int64_t serverTimeMs, Outcome* outcome = nullptr);
  // Answers an action the room server carries for a user at its table (common logic): the
  // shop buy (1005), the cannon equip (1007), an order's reward (2000), a mail's reward (2102)
  // and the exchanges (1031, 2103), with the same records and the same changes to the account
  // as over HTTP. Any other action, or a user without an account, answers an error and changes
  // nothing.
  CommonAnswer CommonLogic(std::uint32_t userID, std::int32_t actionId, const std::string& dataJson,
                           std::int64_t nowMs);

  // The sign-in rows and VIP rows the sign-in action goes by (a copy of the client's tables).
  void SetSignInRules(SignInRules rules);

  // --- for tests ---
  // The next n logins answer IsInRoom true.
  void SetInRoomReplies(int n);
  // Whether accounts made from now on start before the novice tutorial (Settings::noviceGuide).
  void SetNoviceGuide(bool on);
  // Ends the current token of every account: its next authorised request gets 401.
  void RevokeTokens();
  // Ends them when the next request of that action arrives, before it is checked.
  void RevokeTokensOn(std::int32_t actionId);
  // Every answered envelope, in order.
  std::vector<Logged> Log() const;
  std::optional<Account> FindAccount(const std::string& account) const;
  std::optional<Account> FindUser(std::uint32_t userID) const;
  // Sets an item count of a user's account (the room server's coins and diamonds after play).
  void SetItemCount(std::uint32_t userID, std::int32_t itemType, std::int64_t count);
  // The players' accounts (the scripted partner not counted).
  std::size_t AccountCount() const;
  // Every player's account as a record for a soak's checks, and the answers of the actions
  // that grant or book (WebApiRecords.cpp).
  WebJson RecordsJson() const;
  // The reward each mail of mailOnEmptyBox carries.
  static std::vector<RewardItemBase> RefillMailRewards();
  // Marks the order of that check token or order id as paid (the payment provider's word);
  // false when there is no such order.
  bool MarkOrderPaid(const std::string& tokenOrOrderInfo);
  // Puts a mail into the box of the account with that game id; false when there is none.
  bool AddMail(std::uint32_t gameID, const LobbyMail& mail);
  // Runs edit on the account of that name (a player's state a test needs); false when none.
  bool EditAccount(const std::string& account, const std::function<void(Account&)>& edit);
  // Sets the VIP level and the experience inside it of the account of that name; false when
  // there is none.
  bool SetVIP(const std::string& account, std::int32_t level, std::int64_t exp);
  // What the activitiesOn setting does at the start, done now: the content's charge
  // activities start now and its FestivalWithActivities runs as the festival, for the
  // accounts that ask for them from now on.
  void TurnActivitiesOn();
  // Replaces the content's matches (their configurations and ranked rows).
  void SetMatches(std::vector<LobbyMatch> matches);
  // The partner account's name, empty when the content has none.
  std::string PartnerAccount() const;
  // How the next relief answer (1013 or 1014) comes: by the rules, as an error code, or as
  // data that does not read as the record.
  enum class NextReliefAnswer { Normal, Error, Unreadable };
  void SetNextReliefAnswer(NextReliefAnswer next);
  // Ends the current day of the exchange allowances that reset daily (a request on a new
  // day of the server's clock does the same).
  void ResetDailyExchanges();
  // The next GetConfig of that configuration id, FisheryScoreRank of that rank type and day,
  // or GetMatchRankInfo of that match id (today true), answers ParError: one step fails.
  void FailNextRankRequest(EActionID action, std::int32_t id, bool today = true);
  // The next GetAllMatchs answers that error code (not 0) with no data: one fetch of the
  // match list fails.
  void FailNextMatchListRequest(std::uint32_t errorCode);
  // What a collected cash order books beside its rewards, as the client books it from the
  // same tables: any order raises the charge gift chain to at least 1, a charge gift pack (4)
  // to its id and the classic cannon to at least its OpenCannonLv, an easy-upgrade gift (5)
  // sets the classic cannon to its CannonLv, a box gift raises its ground's bonus, the
  // novice-task gift (12) ends the novice tasks; the pay row's price (a daily gift's: the
  // order's) is booked as a payment.
  static void BookCashOrderKind(PlayerData& player, std::int32_t payType, std::int32_t shopID,
                                std::int64_t orderPrice);
  // A payment of that price (in hundredths), booked as the client books it: the pay counters
  // of the tasks and the VIP experience and level.
  static void BookPayment(PlayerData& player, std::int64_t price);
  // Replaces the content's day list of that rank type (today's or yesterday's), and the
  // rank-reward configuration of that id, for the requests that follow.
  void SetScoreList(std::int32_t rankType, bool today, std::vector<WebFisheryScoreRankBase> records);
  void SetRankReward(std::int32_t configID, WebJson config);
  // Replaces the content's boss kills (GetKillBossRecords, WebApiPearl.cpp); an error code
  // other than 0 makes every GetKillBossRecords answer it until set back to 0.
  void SetKillBossRecords(std::vector<WebDtoKillBossRecordInfo> records);
  void SetKillBossRecordsError(std::uint32_t errorCode);
  // The ground the answers of GetKillBossRecords name, with that ground's records; 0: the
  // asked ground (a reply for another ground than the client asked for).
  void SetKillBossRecordsGround(std::int32_t groundType);

  // The lucky-treasure raffle (WebApiLuckyTreasure.cpp). One period of a treasure: its state,
  // its sale and, once drawn, its winner; the codes each account bought in it.
  struct TreasurePeriod {
    std::uint8_t type = 0;  // 0 open, 1 drawn, 2 lapsed
    std::int32_t sold = 0;
    std::int64_t endTime = 0;  // draw type 1: when it is drawn
    std::int32_t winner = 0;
    std::int64_t prizeNumber = 0;
    std::int32_t faceID = 0;
    std::string nickname;
    std::int32_t winnerCodes = 0;
    std::map<std::string, std::vector<std::int64_t>> codes;  // by account name
  };
  struct Treasure {
    // The fixed fields of the list record; its Period is the current period.
    DtoLuckyTreasureData info;
    std::string remark;
    std::vector<TreasurePeriod> periods;  // period n at index n - 1
  };
  // Replaces the raffle: the treasures in list order, the VIP level that may open it and the
  // prizes handed out. With no treasures the list answers an empty record.
  void SetTreasures(std::vector<Treasure> treasures, std::int32_t vipLimit = 0,
                    std::vector<DtoLuckyTreasureRewardData> prizes = {});
  // Runs edit on the treasure of that id; false when there is none.
  bool EditTreasure(std::int64_t id, const std::function<void(Treasure&)>& edit);
  // The next request of that raffle action answers an error code.
  void FailNextTreasureAction(EActionID action);
  // The rough pot's reads (33, 34, 35; WebApiRough.cpp): replaces the content's pot, and makes
  // the next read of one of those actions (of 35: of that phase, unless it is negative) answer
  // ParError.
  void SetRoughPot(LobbyRoughPot pot);
  // The next key merges answer their pieces taken but no keys.
  void SetRoughMergeNoKeys(bool noKeys);
  // The mermaid kill records (27) answered as they are; the next read fails once.
  void SetMermaidRecords(std::vector<WebDtoBroadCastInfo> records);
  void FailNextMermaidRecords();
  void FailNextRoughPotRead(EActionID action, std::int64_t phase = -1);
  // The next colour exchanges: each takes the first list of lucky entries (added to its
  // rewards as sent); with replyID every reply names that exchange id instead of the asked one.
  void ScriptColourExchange(std::vector<std::vector<RewardItemBase>> luckyEntries,
                            std::optional<std::int32_t> replyID = std::nullopt);
  // The next magic-gold exchanges (ExchangeType 2) reply with this count and/or exchange id
  // instead of the asked ones (what is taken and granted still follows the request).
  void ScriptMagicGoldExchange(std::optional<std::int32_t> replyCount, std::optional<std::int32_t> replyID);
  // The next pearl exchanges (ExchangeType 3, WebApiPearlExchange.cpp) reply naming this
  // exchange id instead of the asked one (what is taken and granted still follows the request).
  void ScriptPearlExchange(std::optional<std::int32_t> replyID);

  // The slot machine (WebApiKingKong.cpp): the bet lists by item type, and the results the
  // next bets settle by, one each, oldest first (kept as JSON so any result can be scripted);
  // without one a bet settles as a paid spin of multiple 0.
  void SetKingKongBets(std::int32_t itemType, std::vector<std::int64_t> bets);
  void ScriptKingKongResult(WebJson betResult);
  // The next pearl cannon upgrade (1102, WebApiPearlCannon.cpp) answers this level, whatever
  // the table says, and takes no cost; nullopt: by the rules.
  void ScriptPearlUpgradeLevel(std::optional<std::int32_t> level);

 private:
  struct Answer {
    std::uint32_t errorCode = 0;
    std::optional<std::string> data;  // the reply record as JSON text
  };

  Answer Dispatch(EActionID action, const WebJson& data, Account* caller, std::int64_t nowMs);
  Answer GetVerificationCode(const WebJson& data);
  Answer CheckVerificationCode(const WebJson& data);
  Answer Register(const WebJson& data, std::int64_t nowMs);
  Answer Login(const WebJson& data, std::int64_t nowMs);
  Answer ChangePassword(const WebJson& data);
  Answer CheckIsInvited(const WebJson& data, const Account& caller);
  Answer BlindInvitCode(const WebJson& data, Account& caller);
  // The end of the novice tutorial: the flag set, the gold set to the reported amount, the
  // whole record returned.
  Answer NoviceGuideFinish(const WebJson& data, Account& caller);
  Account& NewAccount(const std::string& name, const std::string& password, ELoginPlatform platform,
                      std::int64_t nowMs);
  std::string LoginReply(Account& account, bool withInRoom);
  Account* ByToken(const std::string& token);
  Account* ByGameID(std::uint32_t gameID);
  std::string NewSecret();

  // A new day of the server's clock since the last request resets the daily exchange counts.
  void NewDayCheck(std::int64_t nowMs);
  // Books every account whose items changed since its last booking, under the action that
  // changed them (0: the table's play); the mutex is held.
  void BookChangesLocked(std::int32_t action);
  void ResetDailyExchangesLocked();
  // The lobby's actions (WebApiLobby.cpp); the caller is the authorised account.
  std::optional<Answer> DispatchLobby(EActionID action, const WebJson& data, Account& caller,
                                      std::int64_t nowMs);
  void GiveStartContent(Account& account, std::int64_t nowMs);
  void AddPartner(std::int64_t nowMs);
  // What the content starts at the server's start: the raffle's treasures placed on the clock
  // and, with activitiesOn, the charge activities and the festival.
  void StartContent(std::int64_t nowMs);
  void PutMail(Account& to, const LobbyMail& mail, std::int64_t nowMs);
  void RefillRewardMail(Account& to, std::int64_t nowMs);
  // What boundPlayersVIP makes of a new visitor's account.
  void BindNewPlayer(Account& account);
  Answer RedPoint(Account& caller);
  Answer EmailList(const WebJson& data, Account& caller);
  Answer EmailDetail(const WebJson& data, Account& caller);
  Answer DeleteEmails(const WebJson& data, Account& caller);
  Answer EmailReward(const WebJson& data, Account& caller);
  Answer CreateGiveMail(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer Broadcasts();
  Answer MyFriends(Account& caller);
  Answer SearchFriend(const WebJson& data);
  Answer DeleteFriend(const WebJson& data, Account& caller);
  Answer AddFriend(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer ApprovalFriend(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer ApplyRecords(const WebJson& data, Account& caller);
  Answer GiveFriendProp(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer SendWorldChat(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer WorldChatRecords(const WebJson& data);
  Answer WorldChatSettings(Account& caller, std::int64_t nowMs);
  Answer SendChat(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer FriendChatRecords(const WebJson& data, Account& caller);
  Answer FriendLastChatID(const WebJson& data, Account& caller);
  Answer GoldRank();
  Answer ScoreRank(const WebJson& data, std::int64_t nowMs);
  Answer Config(const WebJson& data);
  Answer ShopItemBuy(const WebJson& data, Account& caller);
  // Equips an owned cannon skin (1007); a skin not owned, or run out, is an error code.
  Answer CannonTypeDeal(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer MallGoodsInfo(Account& caller);
  Answer MallExchangeRecords(const WebJson& data, Account* only);
  Answer MallExchange(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer CashOrder(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer CheckCashOrder(const WebJson& data, Account& caller);
  Answer CashOrderReward(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer CashPayResidual(Account& caller);
  Answer CashPayRecords(Account& caller);
  // SignIn (1003): a month day (today, or the earliest missed day at the catch-up price) or a
  // month chest, by the calendar of the sign-in rules' zone.
  Answer SignIn(const WebJson& data, Account& caller, std::int64_t nowMs);
  // The seven-day rows of SignIn: today's day row of the first seven days counted from the
  // registration day, or a chest once enough days are signed. 0 when booked, else the error.
  std::uint32_t SevenDaySignIn(const ZR_SigninConfig& row, PlayerData& player, std::int64_t nowMs) const;
  // A collected month-card order: the card's bit set and its days added from the later of
  // its end and now.
  void BookMonthCard(PlayerData& player, std::int64_t nowMs) const;
  // RoleTask_Sync (1012): the caller's task record. RoleTask_GetReward (1010): every listed
  // task claimable by the record's counters, or an error and nothing booked; the rewards
  // credited, the ids and liveness booked, a finished main stage rolled over.
  Answer RoleTaskSync(Account& caller) const;
  Answer RoleTaskGetReward(const WebJson& data, Account& caller) const;
  // VIP day and level rewards: the rewards of the VIP table's row, once per server day and
  // once per level.
  Answer VIPDayReward(const WebJson& data, Account& caller, std::int64_t nowMs);
  Answer VIPLevelReward(const WebJson& data, Account& caller);
  // The matches (42, 43, 45, 46): the content's matches on the server clock with the
  // caller's sessions, a round's ranked rows, a sign-up paid from the caller's items, and
  // the caller's match records. Nullopt for other actions.
  std::optional<Answer> DispatchMatch(EActionID action, const WebJson& data, Account& caller, std::int64_t nowMs);
  // The colour grounds' exchange (WebApiGroundExchange.cpp): nullopt for another exchange type.
  std::optional<Answer> ColourExchange(const WebJson& data, Account& caller);
  Answer MagicGoldExchange(const WebJson& data, Account& caller);
  Answer PearlExchange(const WebJson& data, Account& caller);
  // The saving pot (WebApiSavingPot.cpp): its record and the item package; the whole pot
  // paid into gold for the fee of the caller's VIP row.
  Answer SavingPotSync(Account& caller);
  Answer SavingPotGetReward(const WebJson& data, Account& caller);
  // The relief fund (WebApiRelief.cpp): the relief record, and a claim of the VIP row's
  // relief gold; the scripted next answer, if any, in their place.
  std::optional<Answer> ReliefScripted();
  Answer ReliefSync(Account& caller);
  Answer ReliefGetReward(Account& caller);
  // The festival and the timed reward activities (WebApiActivities.cpp), from the content,
  // on the server's clock; which: 0 reward video, 1 cross-promotion.
  Answer FestivalActivity(Account& caller, std::int64_t nowMs);
  Answer TimedActivity(int which, Account& caller, std::int64_t nowMs);
  Answer TimedReward(int which, Account& caller, std::int64_t nowMs);
  struct TimedTaken {
    std::int32_t count = 0;
    std::int64_t lastMs = 0;
  };
  std::map<std::string, TimedTaken> mTimedTaken[2];   // by account name
  std::map<std::string, std::int64_t> mFestivalGiven;  // by account name: when granted
  // RoleTask_GetReward (1010) of a novice task (WebApiTasks.cpp): the current stage's row, once;
  // its rewards paid and the account's novice stage moved on. Other task ids answer nullopt.
  std::optional<Answer> NoviceTaskReward(const WebJson& data, Account& caller);
  // SetGroundGuideStep (1019): the step stored in the caller's record.
  Answer SetGroundGuideStep(const WebJson& data, Account& caller);
  // GetRedeemCodeReward (2101): a configured code's rewards, once per account.
  Answer RedeemCodeReward(const WebJson& data, Account& caller);
  WebMyFriendBase FriendRecord(const Account& account) const;
  // True, once, for the request FailNextRankRequest named (GetConfig: today true).
  bool TakeRankFailure(EActionID action, std::int32_t id, bool today);
  // The gem maze's data (48) and bets (49) (WebApiGemMaze.cpp).
  std::optional<Answer> DispatchGemMaze(EActionID action, const WebJson& data, Account& caller,
                                        std::int64_t nowMs);
  // The boss kills of the asked ground (30) (WebApiPearl.cpp). Nullopt for other actions.
  std::optional<Answer> DispatchPearl(EActionID action, const WebJson& data);
  std::uint32_t mKillBossError = 0;
  std::int32_t mKillBossGround = 0;
  std::optional<Answer> DispatchRoughPot(EActionID action, const WebJson& data);
  std::int32_t mFailRoughPotAction = 0;
  std::int64_t mFailRoughPotPhase = -1;
  // The key merge (1017): pieces 141 to 143 taken per key, keys of the running phase handed out
  // (none while mRoughMergeNoKeys).
  std::optional<Answer> DispatchRoughMerge(EActionID action, const WebJson& data, Account& caller);
  bool mRoughMergeNoKeys = false;
  std::vector<WebDtoBroadCastInfo> mMermaidRecords;
  bool mFailMermaidRecords = false;
  // The charge activities (WebApiCharge.cpp): the caller's activity record (41), a target's
  // claim (2105), and what a collected order adds to them and to the box-gift lists.
  // The raffle's actions (68 to 74); nullopt for other actions.
  std::optional<Answer> DispatchLuckyTreasure(EActionID action, const WebJson& data, Account& caller);
  // The slot machine's data (65) and bets (66); nullopt for other actions.
  std::optional<Answer> DispatchKingKong(EActionID action, const WebJson& data, Account& caller);
  std::map<std::int32_t, std::vector<std::int64_t>> mKingKongBets;
  std::vector<WebJson> mKingKongResults;
  // The pearl cannon upgrade (1102); nullopt for other actions.
  std::optional<Answer> DispatchPearlCannon(EActionID action, Account& caller);
  // The classic cannon unlock (1101, WebApiPearlCannon.cpp): the next cannon-level row.
  Answer UpgradeClassic(Account& caller);
  std::optional<std::int32_t> mPearlUpgradeLevel;
  std::vector<Treasure> mTreasures;
  std::int32_t mTreasureVIPLimit = 0;
  std::int32_t mTreasureFail = 0;
  std::vector<DtoLuckyTreasureRewardData> mTreasurePrizes;
  Answer GetActivitys(Account& caller, std::int64_t nowMs);
  Answer ChargeAccumulativeReward(const WebJson& data, Account& caller, std::int64_t nowMs);
  void BookCollectedOrder(const WebJson& data, Account& caller, std::int64_t nowMs);

  Settings mSettings;
  SignInRules mSignIn;
  mutable std::mutex mMutex;
  std::vector<std::vector<RewardItemBase>> mColourExchangeLucky;
  std::optional<std::int32_t> mColourExchangeReplyID;
  std::optional<std::int32_t> mMagicGoldReplyCount;
  std::optional<std::int32_t> mMagicGoldReplyID;
  std::optional<std::int32_t> mPearlExchangeReplyID;
  std::map<std::string, Account> mAccounts;  // by account name
  // Check tokens of passed SMS checks: token -> phone number.
  std::map<std::string, std::string> mCheckTokens;
  std::uint32_t mNextUserID = 10001;
  int mInRoomReplies = 0;
  // The request FailNextRankRequest fails: action, id and day; action 0 for none.
  std::int32_t mFailRankAction = 0;
  std::int32_t mFailRankID = 0;
  bool mFailRankToday = true;
  // The error code the next GetAllMatchs answers; 0 for none.
  std::uint32_t mFailMatchListCode = 0;
  std::int32_t mRevokeOn = -1;
  std::vector<Logged> mLog;
  // The booking log: each change of an account's items, numbered in order, with the moment
  // (milliseconds of the system clock, which a soak's client view names too), the action
  // and what the account held after it.
  struct Booking {
    std::uint64_t seq = 0;
    std::int64_t ms = 0;
    std::uint32_t userID = 0;
    std::int32_t action = 0;
    std::map<std::int32_t, std::int64_t> items;
  };
  std::vector<Booking> mBookings;
  std::map<std::uint32_t, std::size_t> mLastBooking;  // user id -> its last entry
  // The lobby's shared state.
  std::int64_t mNextRecordID = 1;
  std::vector<FriendChatManager::WebApplyFriendsRecordBase> mApplies;
  std::vector<FriendChatManager::WebWorldChatRecordBase> mWorldChat;
  std::vector<FriendChatManager::WebFriendChatRecordBase> mFriendChat;
  std::vector<WebMallExchangeRecordBase> mExchangeRecords;
  std::vector<WebDtoBroadCastInfo> mBroadcasts;  // the content's, then what happened since
  std::optional<std::int64_t> mDay;              // the server's day of the last request
  NextReliefAnswer mNextRelief = NextReliefAnswer::Normal;
};

}  // namespace testserver
