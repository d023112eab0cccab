#pragma once
// The slot machine's actions of the web API: its data for a bet item (65) and a bet (66).
// A spin's symbol area travels as six arrays (one per reel) of three numbers (one per row).

#include <array>
#include <cstdint>
#include <vector>

#include "net/web/EActionID.h"
#include "net/web/IWebRequestBase.h"

// One spin: the area (reel x, row y), the giant wild's top-left cell (-1 for none) and the
// spin's total win in thousandths of its bet.
struct TurnResultBase : WebRecord<TurnResultBase> {
  std::array<std::array<std::int32_t, 3>, 6> Area{};
  std::int32_t GKKX = -1;
  std::int32_t GKKY = -1;
  std::int32_t Multiple = 0;

  // Every cell -1, no giant, no win.
  void Invalid() {
    for (auto& reel : Area) reel.fill(-1);
    GKKX = -1;
    GKKY = -1;
    Multiple = 0;
  }
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Area", r.Area).Field("GKKX", r.GKKX).Field("GKKY", r.GKKY).Field("Multiple", r.Multiple);
  }
};

// A bet's spins: the paid one, then the free ones at the bet Bets[FreeBetIx] of the reply.
struct TurnResult : WebRecord<TurnResult> {
  TurnResultBase BetRt;
  std::int32_t FreeBetIx = -1;
  std::vector<TurnResultBase> FreeRt;

  void Invalid() {
    BetRt.Invalid();
    FreeBetIx = -1;
    FreeRt.clear();
  }
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("BetRt", r.BetRt).Field("FreeBetIx", r.FreeBetIx).Field("FreeRt", r.FreeRt);
  }
};

struct KingKongGameConfig : WebRecord<KingKongGameConfig> {
  std::vector<std::int64_t> Bets;  // the bet amounts offered
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Bets", r.Bets);
  }
};

struct WebRequest_GetKingKongDataData : WebRequestData<WebRequest_GetKingKongDataData> {
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType);
  }
};
class WebRequest_GetKingKongData : public WebRequestWithData<WebRequest_GetKingKongDataData> {
 public:
  explicit WebRequest_GetKingKongData(std::int32_t itemType) : WebRequestWithData(EActionID::GetKingKongData) {
    Data.ItemType = itemType;
  }
};

struct WebResponse_GetKingKongData : WebRecord<WebResponse_GetKingKongData> {
  KingKongGameConfig GameConfig;
  std::int64_t CumulateBet = 0;
  std::int64_t LastBetNum = 0;
  std::int64_t LastBetTimestamp = 0;
  std::int64_t FreeTimes = 0;
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GameConfig", r.GameConfig)
        .Field("CumulateBet", r.CumulateBet)
        .Field("LastBetNum", r.LastBetNum)
        .Field("LastBetTimestamp", r.LastBetTimestamp)
        .Field("FreeTimes", r.FreeTimes)
        .Field("ItemType", r.ItemType);
  }
};

struct WebRequest_KingKongBetData : WebRequestData<WebRequest_KingKongBetData> {
  std::int32_t BetIndex = 0;
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("BetIndex", r.BetIndex).Field("ItemType", r.ItemType);
  }
};
class WebRequest_KingKongBet : public WebRequestWithData<WebRequest_KingKongBetData> {
 public:
  WebRequest_KingKongBet(std::int32_t betIndex, std::int32_t itemType) : WebRequestWithData(EActionID::KingKongBet) {
    Data.BetIndex = betIndex;
    Data.ItemType = itemType;
  }
};

struct WebResponse_KingKongBetData : WebRecord<WebResponse_KingKongBetData> {
  std::int64_t Game_Bet = 0;
  std::int64_t Game_CumulateBet = 0;
  std::int64_t Game_CumulateRound = 0;
  TurnResult BetResult;
  std::int64_t RemainAmount = 0;
  std::vector<std::int64_t> Bets;  // the bet list from now on
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Game_Bet", r.Game_Bet)
        .Field("Game_CumulateBet", r.Game_CumulateBet)
        .Field("Game_CumulateRound", r.Game_CumulateRound)
        .Field("BetResult", r.BetResult)
        .Field("RemainAmount", r.RemainAmount)
        .Field("Bets", r.Bets)
        .Field("ItemType", r.ItemType);
  }
};
