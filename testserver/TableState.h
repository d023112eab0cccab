#pragma once
// One table of the test room server, without sockets: who sits where, the fish alive, the
// bullets flying and the bullet ids handed out. The room server feeds it what a seated client
// sends and the passing of its clock; it answers with the records to send, each addressed to
// one chair. It knows which fish live and decides catches; it computes no positions.
//
// Everything a client sends is checked: a record too short, a bullet id not issued to the
// seat or already used, a fish not alive, a shot the seat cannot pay, is dropped unanswered.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/ZR_NetCmdBase.h"
#include "net/cmd/tagUserInfoHead.h"

namespace testserver {

// The in-room lottery: the fish a seat catches before it may draw, and the tiers in table order
// (type, the score that reaches it, six prizes as item type and count).
struct LotteryTier {
  std::int32_t type = 0;
  std::int64_t need = 0;
  std::array<std::pair<std::int32_t, std::int64_t>, 6> prizes{};
};
struct LotteryRules {
  std::int32_t needFish = 0;
  std::vector<LotteryTier> tiers;
};
// The lottery as the client's tables hold it now.
LotteryRules ClientLotteryRules();

// What the table reads from the game's tables; unset hooks price nothing and catch nothing.
struct TableRules {
  // The price of one shot at a cannon level on a ground type; 0 or less: no such level.
  std::function<std::int64_t(std::int32_t level, std::int32_t groundType)> cannonCoin;
  // The coin multiple a wild skill adds to a shot; 0: not a wild skill.
  std::function<std::int64_t(std::int32_t skillID)> wildParam;
  // The fish kinds of a group, in object-id order from the group's first id.
  std::function<std::vector<std::int32_t>(std::int32_t groupID)> groupFish;
  // How long a group swims from its birth to the end of its path, in ms.
  std::function<std::int64_t(std::int32_t groupID)> groupLifeMs;
  // The catch multiples of a fish kind: minimum and maximum.
  std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t fishID)> multiples;
  // Whether a fish kind explodes; a bomb hit on any other kind is dropped.
  std::function<bool(std::int32_t fishID)> isBomb;
  // The fish kinds of a shoal, in object-id order from its first id.
  std::function<std::vector<std::int32_t>(std::int32_t shoalID)> shoalFish;
  // The lottery; unset: no seat ever draws.
  std::function<LotteryRules()> lottery;
};

struct TableSettings {
  std::int32_t groundID = 0;
  std::int32_t groundType = 0;
  // Seeds the generator that decides catches and multiples.
  std::uint32_t seed = 1;
  // The chance in percent that a hit catches.
  int catchPercent = 50;
  // Every nth catch of the table drops items to the catcher; 0: never.
  int dropEvery = 0;
  std::int64_t dropDiamonds = 10;
  // The skill card dropped with the diamonds; 0: none.
  std::int32_t dropCardItemType = 0;
  // A group is born every so many ms, the groups taken in turn; no groups or 0: none.
  std::int64_t birthEveryMs = 2000;
  std::vector<std::int32_t> birthGroups;
  // A user's coins at its first seat in the room.
  std::int64_t startCoins = 100000;
  // Stages and shoals: off, the table stays in GS_Clutter. On, it goes round GS_Clutter
  // (births), GS_Interim and GS_Shoal (the shoals taken in turn, each swimming for its stage).
  bool stages = false;
  std::int64_t clutterMs = 60000;
  std::int64_t interimMs = 5000;
  std::int64_t shoalMs = 30000;
  std::vector<std::int32_t> shoals;
  // A match ground's (100 to 199) match coins of a seat at its join.
  std::int64_t matchCoin = 100000;
  // Each catch counts toward the catcher's lottery (a fish and its coins) and tells it the
  // counters; off, only SetLottery changes them.
  bool countLottery = false;
  // On a magic-hunt ground (type 11) every drop also holds this much magic gold (item 5).
  std::int64_t dropMagicGold = 30;
  // The dice play: its rounds (the client's tables say 3) and the chance in percent that a
  // guess wins.
  int diceMaxCount = 3;
  int diceWinPercent = 50;
};

// A seated player as the room knows it.
struct SeatUser {
  std::uint32_t userID = 0;
  std::uint32_t gameID = 0;
  std::uint16_t faceID = 0;
  std::string nickName;
  std::int64_t fishCoin = 0;
  std::int64_t diamonds = 0;
  // Items the table dropped to the user besides diamonds, by item type, not yet booked into
  // its account.
  std::map<std::int32_t, std::int64_t> dropped;
  std::int32_t cannonLevel = 1;
  std::int32_t baseStyle = 0;
};

// One record for one chair.
struct TableSend {
  std::uint16_t chair = 0;
  std::uint16_t mainID = 0;
  std::uint16_t subID = 0;
  ZR_NetBytes payload;
};
using TableOut = std::vector<TableSend>;

class TableState {
 public:
  static constexpr std::uint16_t CHAIRS = GAME_PLAYER;
  // More bullet ids go to a seat once it holds fewer than this many.
  static constexpr std::size_t ID_LOW_WATER = 64;
  static constexpr std::uint8_t ITEM_DIAMOND = 2;
  static constexpr std::int32_t ITEM_MAGIC_GOLD = 5;
  static constexpr std::int32_t GROUND_MAGIC_HUNT = 11;

  TableState(std::uint16_t tableID, TableSettings settings, TableRules rules, std::int64_t now);

  std::uint16_t TableID() const { return mTableID; }
  const TableSettings& Settings() const { return mSettings; }
  void SetRules(TableRules rules) { mRules = std::move(rules); }
  bool IsFree(std::uint16_t chair) const;
  std::optional<std::uint16_t> FreeChair() const;
  int Seated() const;
  const SeatUser* User(std::uint16_t chair) const;
  // Sets a seated user's coins, diamonds and unbooked drops from purse (what an action outside
  // play gave, took or booked); false when the chair is free or out of range.
  bool SetPurse(std::uint16_t chair, const SeatUser& purse);

  // Seats the user: the heads of the table's users to it (its own last), its own sitting
  // status, and its head, status and seat data to the others. False when the chair is taken
  // or out of range.
  bool Sit(std::uint16_t chair, const SeatUser& user, TableOut& out);
  // Frees the chair: its US_FREE status to every seat there, its bullets gone.
  void StandUp(std::uint16_t chair, TableOut& out);
  // The seat is ready: the scene and the join syncs, and its first bullet ids.
  void GameOption(std::uint16_t chair, std::int64_t now, TableOut& out);
  // A match ground's session over for the seat (804): its scores, its match coins gone.
  void SessionOver(std::uint16_t chair, const CMD_S_Match_SessionOver& over, TableOut& out);
  // Births and the ends of paths up to now.
  void Advance(std::int64_t now, TableOut& out);
  // A special play awarded to the seat (TableStatePlays.cpp): 5 the mysterious turntable (param2
  // its base number), 6 the mysterious box (param its seconds, param2 its starting number); the
  // award goes to every ready seat. The turntable's start (316) answers its start and its end;
  // the box's start (317) and shakes (318) are answered and the box ends after its seconds.
  // False for a chair without a ready user or a play already running there.
  bool AwardPlay(std::uint16_t chair, std::int32_t type, std::int64_t param, std::int64_t param2,
                 std::int64_t now, TableOut& out);
  // Holds the plays' ends back until released; the ends due meanwhile go out at the release.
  void HoldPlayEnds(bool hold, std::int64_t now, TableOut& out);
  // Awards the seat the dice play on a catch of coin (208 to every seat); its guesses (308)
  // are then answered (211) with a roll of the table's generator. False when the chair is
  // not seated and ready, or plays the dice already.
  bool AwardDice(std::uint16_t chair, std::int64_t coin, std::int64_t now, TableOut& out);
  // A game record (main 200) from the seat; malformed or stale ones are dropped.
  void Receive(std::uint16_t chair, std::uint16_t subID, std::span<const std::uint8_t> payload,
               std::int64_t now, TableOut& out);

  // --- awards (TableStateAwards.cpp) ---
  // Sets the seat's lottery counters and tells the seat.
  void SetLottery(std::uint16_t chair, std::int32_t fish, std::int64_t score, TableOut& out);
  // Holds the answers to the seat's picks back, or sends the one held and answers again.
  void HoldLotteryAnswers(std::uint16_t chair, bool hold, TableOut& out);
  // Awards the seat a special play: the coin goes to the seat, the award to every seat, and a
  // mermaid play's end follows after MERMAID_PLAY_MS.
  void AwardSpecialPlay(std::uint16_t chair, CMD_S_GetSpecialPlay award, std::int64_t now, TableOut& out);
  static constexpr std::int64_t MERMAID_PLAY_MS = 9000;
  static constexpr std::int32_t MERMAID_PLAY = 3;

  // --- views for the tests and the log ---
  std::vector<std::uint32_t> AliveFish() const;
  std::vector<std::uint32_t> LiveBullets(std::uint16_t chair) const;
  // The same into a list of the caller's, cleared first and its room kept (a check that runs
  // after every record need not allocate each time).
  void AliveFish(std::vector<std::uint32_t>& into) const;
  void LiveBullets(std::uint16_t chair, std::vector<std::uint32_t>& into) const;
  std::size_t IssuedIDs(std::uint16_t chair) const;
  int Catches() const { return mCatches; }
  enGameStage Stage() const { return mStage; }

 private:
  // In a match ground, every seat's match state (805) to the joining chair.
  void MatchJoin(std::uint16_t chair, TableOut& out);

  // A running special play of a seat.
  struct Play {
    std::int32_t type = 0;  // 0 none
    std::int64_t base = 0;
    std::int32_t seconds = 0;
    bool started = false;
    std::int64_t endAt = 0;  // the box's end (server ms)
    std::int64_t num = 0;
    std::uint16_t resultIndex = 0;
    bool endDue = false;  // the turntable's end waits for the release of a hold
  };
  void PlayRequest(std::uint16_t chair, std::uint16_t subID, std::int64_t now, TableOut& out);
  void EndPlays(std::int64_t now, TableOut& out);
  std::array<Play, GAME_PLAYER> mPlays{};
  bool mHoldPlayEnds = false;

  struct Seat {
    bool used = false;
    bool ready = false;  // the game option has come
    SeatUser user;
    // Bullet ids handed out and not yet fired, ascending (a batch is one block of ids, so a
    // sorted list takes it at its end).
    std::vector<std::uint32_t> issued;
    // The dice play: whether it runs, the reward held and the guesses won so far.
    bool dicing = false;
    std::int64_t diceStake = 0;
    std::int32_t diceCount = 0;
  };
  struct Bullet {
    CMD_S_Fire fire;
    std::int64_t price = 0;
  };
  struct Group {
    bool shoal = false;
    CMD_S_FishBorn born;
    std::vector<std::int32_t> kinds;
    std::set<std::uint32_t> alive;
    std::int64_t end = 0;
  };

  void ToReady(const ZR_INetCmdBase& record, std::uint16_t mainID, std::uint16_t subID, TableOut& out,
               std::optional<std::uint16_t> except = std::nullopt) const;
  static void To(std::uint16_t chair, const ZR_INetCmdBase& record, std::uint16_t mainID, std::uint16_t subID,
                 TableOut& out);
  tagUserInfoHead Head(std::uint16_t chair) const;
  CMD_GR_UserStatus Status(std::uint16_t chair, std::uint8_t status) const;
  void IssueIDs(std::uint16_t chair, bool add, TableOut& out);
  void Fire(std::uint16_t chair, const CMD_C_Fire& fire, std::int64_t now, TableOut& out);
  void Hit(std::uint16_t chair, std::uint32_t bulletID, const tagHitFishData& hit,
           const std::vector<tagHitFishData>* others, TableOut& out);
  void CannonLevel(std::uint16_t chair, std::int32_t level, TableOut& out);
  void DiceBet(std::uint16_t chair, std::int32_t betType, TableOut& out);
  // The group holding a live fish, or null.
  Group* FindAlive(std::uint32_t fishID);
  // Catches the fish out of its group: the record with its kind and its coins for the price.
  tagCatchFishData CatchFish(Group& group, const tagHitFishData& hit, std::int64_t price);
  void Drop(std::uint16_t chair, const tagHitFishData& hit, TableOut& out);
  std::int64_t Price(std::int32_t level, std::int32_t wildSkillID) const;
  void EnterStage(enGameStage stage, std::int64_t now, TableOut& out);

  // --- awards (TableStateAwards.cpp) ---
  struct SeatAwards {
    std::int32_t lotteryFish = 0;
    std::int64_t lotteryScore = 0;
    std::int32_t drawType = 0;  // the tier of the draw started, 0: none
    bool hold = false;
    std::optional<CMD_S_Lottery> held;
    std::int64_t mermaidEndAt = 0;  // 0: no mermaid play running
  };
  void LotteryStart(std::uint16_t chair, TableOut& out);
  void LotteryPick(std::uint16_t chair, std::int32_t index, TableOut& out);
  void CountLottery(std::uint16_t chair, std::int64_t won, TableOut& out);
  void SendLotteryInfo(std::uint16_t chair, TableOut& out);
  void AdvanceAwards(std::int64_t now, TableOut& out);
  std::array<SeatAwards, CHAIRS> mAwards{};

  std::uint16_t mTableID;
  TableSettings mSettings;
  TableRules mRules;
  std::array<Seat, CHAIRS> mSeats{};
  std::map<std::uint32_t, Bullet> mBullets;  // by bullet id
  std::map<std::uint32_t, Group> mGroups;    // by first fish id
  std::mt19937 mRandom;
  std::uint32_t mNextBulletID = 1;
  std::uint32_t mNextFishID = 1;
  enGameStage mStage = GS_Clutter;
  enGameStage mPreStage = GS_None;
  std::int64_t mStageBegin = 0;
  std::int64_t mStageEnd = 0;
  std::size_t mNextShoal = 0;
  CMD_S_FishShoal mShoal;  // the shoal swimming in GS_Shoal
  std::int64_t mNextBirth = 0;
  std::size_t mNextGroup = 0;
  int mCatches = 0;
};

}  // namespace testserver
