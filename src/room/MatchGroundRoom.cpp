/*
 * Runs one stay in a match ground, from looking up the match and its round to showing a result
 * after leaving. InitRoomData fills the round times, additions and match data that Enter, Update
 * and the result windows read later. A stay ends either when Update sees the round's time run out
 * or when the server reports the session over. Both ways share mMatchEndFlag, so whichever comes
 * first starts the leave and chooses the result window.
 */
#include "room/MatchGroundRoom.h"

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "match/MatchGroundWndController.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchWaitResultWndController.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"

namespace {

// Yields 0 without a game entry; a round end of 0 or later then never counts as passed.
std::int64_t Now() {
  const GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

}  // namespace

void MatchGroundRoom::BaseEnter() { BaseRoom::Enter(); }

void MatchGroundRoom::BaseJoinSync() { BaseRoom::S_OnClientEndSync(); }

void MatchGroundRoom::BaseUpdate() { BaseRoom::Update(); }

void MatchGroundRoom::InitRoomData() {
  BaseRoom::InitRoomData();
  MatchManager& matches = MatchManager::Instance();
  // The match ID comes first because the data, day, round, times and bullet coin below are all
  // looked up from it.
  mMatchID = matches.GetMatchIDByGroundID(RoomPlayPhase::Instance().mGroundID);
  mMatchData = matches.GetMatchData(mMatchID);
  mTimeAddition = matches.SignAddition(mMatchData);
  mVIPLevel = matches.VIPLevel(mMatchData);
  mVIPAddition = matches.VIPAddition(mMatchData);
  int day = 0, round = 0;
  // Both values are reset on failure, so a half-filled pair is not kept.
  if (!matches.MatchDayAndRound(mMatchID, Now(), day, round)) day = round = 0;
  mMatchDay = day;
  mMatchRound = round;
  std::int64_t start = 0, end = 0;
  // A failed lookup leaves an end of 0, which lies before any positive server time, so the first
  // Update ends the stay.
  if (!matches.MatchDayRoundTime(mMatchID, mMatchDay, mMatchRound, start, end)) start = end = 0;
  mMatchRoundStartTimestamp = start;
  mMatchRoundEndTimestamp = end;
  mMatchEndFlag = false;
  mMatchBulletCoin = matches.MatchBulletCoin(mMatchID);
  mSessionData = CMD_S_Match_SessionOver{};
  // A record of an earlier stay is not this one's: the server sends it again at the join.
  mAllUserDataSync.reset();
}

void MatchGroundRoom::Enter() {
  MatchGroundWndController::Instance().ShowWnd(mMatchID);
  BaseEnter();
  BaseJoinSync();
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    RoomPlayer* seat = Player(chair);
    if (!seat) continue;
    // Seats are filled after the join sync, and each gets the bullet coin before its own match
    // record.
    seat->SetMatchBulletCoin(mMatchBulletCoin);
    // Without the all-seats record the seats keep what they have: it is not read unchecked.
    if (mAllUserDataSync) seat->S_Match_AllUserDataSync(&mAllUserDataSync->stUserGameMatchData[chair]);
  }
}

void MatchGroundRoom::Update() {
  BaseUpdate();
  // Once the leave has begun, later frames must not request it again.
  if (mMatchEndFlag) return;
  // The comparison is strict: with an end of 1000 the stay goes on at 1000 and ends at 1001.
  if (mMatchRoundEndTimestamp < Now()) EndStay(&MatchGroundRoom::ExitGroundForMatchRoundEndCallback);
}

// Sets both flags before asking for the exit, so the stay already counts as ended when the
// callback runs. The callback decides which result is shown.
void MatchGroundRoom::EndStay(void (MatchGroundRoom::*callback)(const GLOBAL::Params&)) {
  RoomPlayPhase::Instance().mExitRoomFlag = true;
  mMatchEndFlag = true;
  MatchWaitResultWndController::Instance().ShowWnd();
  RoomPlayPhase::ExitGround([this, callback](const GLOBAL::Params& params) { (this->*callback)(params); });
}

// Adds the three stored parts of the round's best score, clamping at the integer limits instead of
// overflowing. Without match data the best is 0.
std::int64_t MatchGroundRoom::RoundBest() const {
  if (!mMatchData) return 0;
  return SaturatingAdd(SaturatingAdd(mMatchData->RoundHighestBaseScore, mMatchData->RoundHighestTimeScore),
                       mMatchData->RoundHighestVipScore);
}

void MatchGroundRoom::S_Match_SessionOver(const CMD_S_Match_SessionOver& data) {
  // The old value is kept because the flag is set on the next line, yet the code below must know
  // whether a leave was already under way.
  const bool ended = mMatchEndFlag;
  mMatchEndFlag = true;
  BaseRoom::S_Match_SessionOver(data);
  const std::int64_t now = Now();
  const std::int64_t total =
      SaturatingAdd(SaturatingAdd(data.lCurBaseScore, data.lCurTimeScore), data.lCurVipScore);
  // Without a match for the ground there is nothing to book.
  if (Match_Data* match = mMatchData.get()) {
    match->SessionTimestamp = now;
    match->SessionMatchCoin = 0;
    match->SessionBaseScore = 0;
    // Only a strictly higher total replaces the best: 300 + 150 + 50 against a best of 500 changes
    // nothing. All parts are replaced together, so they keep describing one session.
    if (total > RoundBest()) {
      match->RoundHighestTimestamp = now;
      match->RoundHighestTimeAddition = mTimeAddition;
      match->RoundHighestVIPLevel = mVIPLevel;
      match->RoundHighestVIPAddition = mVIPAddition;
      match->RoundHighestBaseScore = data.lCurBaseScore;
      match->RoundHighestTimeScore = data.lCurTimeScore;
      match->RoundHighestVipScore = data.lCurVipScore;
    }
  }
  // Saved for ExitGroundCallback, which runs later and does not receive the record.
  mSessionData = data;
  // The stay already ended (the round's time ran out first): the leave under way keeps its
  // callback and shows the round's result.
  if (ended) return;
  MatchWaitResultWndController::Instance().ShowWnd();
  RoomPlayPhase::ExitGround([this](const GLOBAL::Params& params) { ExitGroundCallback(params); });
}

void MatchGroundRoom::ExitGroundCallback(const GLOBAL::Params&) {
  const CMD_S_Match_SessionOver& data = mSessionData;
  // The session was booked before the leave, so a new best is already included. Without match data
  // the session's own total stands in.
  const std::int64_t best =
      mMatchData ? RoundBest()
                 : SaturatingAdd(SaturatingAdd(data.lCurBaseScore, data.lCurTimeScore), data.lCurVipScore);
  // Time and VIP parts are merged for the window: scores of 300, 150 and 50 are passed as 300 and
  // 200.
  MatchSessionResultWndController::Instance().ShowWnd(
      mMatchID, mMatchRoundStartTimestamp, mMatchRound, SaturatingAdd(mTimeAddition, mVIPAddition),
      data.lCurBaseScore, SaturatingAdd(data.lCurVipScore, data.lCurTimeScore), best);
}

void MatchGroundRoom::ExitGroundForMatchRoundEndCallback(const GLOBAL::Params&) {
  MatchRoundResultWndController::Instance().ShowWnd(mMatchID, mMatchRoundStartTimestamp, mMatchRound, nullptr);
  // The waiting window opened by EndStay is closed once the round result has been shown.
  MatchWaitResultWndController::Instance().HideWnd();
}
