/*
 * Plays the server's side of one fish table: seats, purses, stages, fish, bullets and catches. Sit
 * takes a chair, GameOption marks it ready and sends it the current picture, and from then on
 * Receive routes its records to handlers such as Fire and Hit. Advance moves the table on in time:
 * it ends groups, changes stages and bears fish. A fired bullet waits in mBullets with the price
 * paid for it, and Hit turns it into a miss or a catch worth a multiple of that price. Nothing is
 * sent from here: records are appended to the caller's TableOut in the order they should go out.
 * The time is passed in as now, and the rolls come from one generator seeded by the settings.
 */
#include "testserver/TableState.h"

#include <algorithm>

#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "testserver/ExtremeNumbers.h"

namespace testserver {

namespace {

using Map = NetRoomCmdMapping;

// A record read from exactly its payload: shorter or longer is not what a client sends.
template <class R>
std::optional<R> ReadExact(std::span<const std::uint8_t> payload) {
  if (payload.size() != R::WireSize()) return std::nullopt;
  R record;
  if (!record.Bytes2Value(payload, 0)) return std::nullopt;
  return record;
}

}  // namespace

// The settings and rules parameters are moved from, so the later initialisers read mSettings
// instead. That needs mSettings declared before mRandom and mStageEnd in the class. mNextBirth
// starts at now, which makes the first birth due at once.
TableState::TableState(std::uint16_t tableID, TableSettings settings, TableRules rules, std::int64_t now)
    : mTableID(tableID),
      mSettings(std::move(settings)),
      mRules(std::move(rules)),
      mRandom(mSettings.seed),
      mStageBegin(now),
      mStageEnd(now + mSettings.clutterMs),
      mNextBirth(now) {}

// A chair number out of range is not free, so Sit refuses it without a check of its own.
bool TableState::IsFree(std::uint16_t chair) const { return chair < CHAIRS && !mSeats[chair].used; }

std::optional<std::uint16_t> TableState::FreeChair() const {
  for (std::uint16_t c = 0; c < CHAIRS; ++c)
    if (!mSeats[c].used) return c;
  return std::nullopt;
}

int TableState::Seated() const {
  return static_cast<int>(std::count_if(mSeats.begin(), mSeats.end(), [](const Seat& s) { return s.used; }));
}

// Points into the seat itself: later shots and catches show through it, and StandUp resets what it
// points to.
const SeatUser* TableState::User(std::uint16_t chair) const {
  return chair < CHAIRS && mSeats[chair].used ? &mSeats[chair].user : nullptr;
}

// Replaces just the coins, diamonds and dropped items; name, cannon and the rest stay. No record
// goes out, so the clients are not told of the new purse here.
bool TableState::SetPurse(std::uint16_t chair, const SeatUser& purse) {
  if (chair >= CHAIRS || !mSeats[chair].used) return false;
  mSeats[chair].user.fishCoin = purse.fishCoin;
  mSeats[chair].user.diamonds = purse.diamonds;
  mSeats[chair].user.dropped = purse.dropped;
  return true;
}

// Appends one record for one chair, or nothing when it cannot be written. ToReady tells the two
// apart by the size of out.
void TableState::To(std::uint16_t chair, const ZR_INetCmdBase& record, std::uint16_t mainID,
                    std::uint16_t subID, TableOut& out) {
  // Written into a buffer that keeps its room, then copied at its exact size: one allocation per
  // record rather than one for every doubling of a sync record's few kilobytes.
  thread_local ZR_NetBytes scratch;
  if (!WriteWirePayload(record, scratch)) return;  // a text too long for its field: the record cannot go out
  out.push_back(TableSend{chair, mainID, subID, ZR_NetBytes(scratch.begin(), scratch.end())});
}

// Seats that sit but have not yet sent their game option are passed over; GameOption gives them
// the whole picture later. An unset except matches no chair.
void TableState::ToReady(const ZR_INetCmdBase& record, std::uint16_t mainID, std::uint16_t subID,
                         TableOut& out, std::optional<std::uint16_t> except) const {
  // Written once, then copied to every seat that gets it.
  std::optional<std::size_t> first;
  for (std::uint16_t c = 0; c < CHAIRS; ++c) {
    if (!mSeats[c].used || !mSeats[c].ready || c == except) continue;
    if (!first) {
      // An index, not a pointer or reference: push_back may move the elements of out. For the same
      // reason the payload is copied into a local before it is pushed.
      first = out.size();
      To(c, record, mainID, subID, out);
      if (out.size() == *first) return;  // the record cannot go out to anyone
    } else {
      ZR_NetBytes payload = out[*first].payload;
      out.push_back(TableSend{c, mainID, subID, std::move(payload)});
    }
  }
}

// Expects a used chair in range and does not check; so does Status.
tagUserInfoHead TableState::Head(std::uint16_t chair) const {
  const SeatUser& u = mSeats[chair].user;
  tagUserInfoHead head;
  head.dwGameID = u.gameID;
  head.dwUserID = u.userID;
  head.wFaceID = u.faceID;
  head.wTableID = mTableID;
  head.wChairID = chair;
  head.cbUserStatus = US_PLAYING;
  head.lScore = u.fishCoin;
  head.szNickName = u.nickName;
  return head;
}

CMD_GR_UserStatus TableState::Status(std::uint16_t chair, std::uint8_t status) const {
  CMD_GR_UserStatus s;
  s.dwUserID = mSeats[chair].user.userID;
  s.UserStatus.wTableID = mTableID;
  s.UserStatus.wChairID = chair;
  s.UserStatus.cbUserStatus = status;
  return s;
}

bool TableState::Sit(std::uint16_t chair, const SeatUser& user, TableOut& out) {
  if (!IsFree(chair)) return false;
  Seat& seat = mSeats[chair];
  // Starts from a fresh Seat, so nothing of the last player is left, and the seat is not ready. It
  // is filled before the records below because Head and Status read the user from it.
  seat = Seat{};
  seat.used = true;
  seat.user = user;
  mAwards[chair] = SeatAwards{};
  // The newcomer: the others' heads, its own last, then its status.
  for (std::uint16_t c = 0; c < CHAIRS; ++c)
    if (mSeats[c].used && c != chair) To(chair, Head(c), Map::MDM_GR_USER, Map::SUB_GR_USER_ENTER, out);
  To(chair, Head(chair), Map::MDM_GR_USER, Map::SUB_GR_USER_ENTER, out);
  To(chair, Status(chair, US_PLAYING), Map::MDM_GR_USER, Map::SUB_GR_USER_STATUS, out);
  // The others: its head, its status and its seat data.
  CMD_S_UserDataSync data;
  data.wChair = chair;
  data.lCurFishCoin = user.fishCoin;
  data.lCurDiamondNum = user.diamonds;
  data.iBaseStyle = user.baseStyle;
  data.iCannonLevel = user.cannonLevel;
  for (std::uint16_t c = 0; c < CHAIRS; ++c) {
    // These go through To rather than ToReady, so players still waiting for their scene also learn
    // of the newcomer.
    if (!mSeats[c].used || c == chair) continue;
    To(c, Head(chair), Map::MDM_GR_USER, Map::SUB_GR_USER_ENTER, out);
    To(c, Status(chair, US_PLAYING), Map::MDM_GR_USER, Map::SUB_GR_USER_STATUS, out);
    To(c, data, Map::MDM_GF_GAME, Map::SUB_S_USERDATA_SYNC, out);
  }
  return true;
}

void TableState::StandUp(std::uint16_t chair, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used) return;
  // Taken before the seat is reset, since Status reads the user id from it. The seat still counts
  // as used in the loop below, so the leaver gets its own status too.
  const CMD_GR_UserStatus status = Status(chair, US_FREE);
  for (std::uint16_t c = 0; c < CHAIRS; ++c)
    if (mSeats[c].used) To(c, status, Map::MDM_GR_USER, Map::SUB_GR_USER_STATUS, out);
  // Hit tells a bullet's owner by chair alone; bullets left behind could be spent by the next
  // player to sit here.
  std::erase_if(mBullets, [chair](const auto& b) { return b.second.fire.wChair == chair; });
  mSeats[chair] = Seat{};
  mPlays[chair] = Play{};
}

// Hands the seat a batch of bullet ids, replacing its old ones when add is false. seat.issued must
// stay sorted, as Fire finds an id by binary search.
void TableState::IssueIDs(std::uint16_t chair, bool add, TableOut& out) {
  Seat& seat = mSeats[chair];
  if (!add) seat.issued.clear();
  CMD_S_BulletID ids;
  ids.bAdd = add;
  seat.issued.reserve(seat.issued.size() + ids.dwCache.size());
  for (auto& id : ids.dwCache) {
    // Ids are unique across the table; 0 is never handed out.
    if (mNextBulletID == 0) ++mNextBulletID;
    id = mNextBulletID++;
    // Ids rise, so each one normally goes at the end; only a wrapped counter needs a search.
    if (seat.issued.empty() || seat.issued.back() < id)
      seat.issued.push_back(id);
    else
      seat.issued.insert(std::lower_bound(seat.issued.begin(), seat.issued.end(), id), id);
  }
  To(chair, ids, Map::MDM_GF_GAME, Map::SUB_S_BULLET_ID, out);
}

void TableState::GameOption(std::uint16_t chair, std::int64_t now, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used) return;
  // Set first, so the seat counts as ready for whatever is sent from here on.
  mSeats[chair].ready = true;
  MatchJoin(chair, out);

  CMD_S_GameScene scene;
  scene.lCurServerTime = now;
  scene.stCustomRule.dwGroundID = static_cast<std::uint32_t>(mSettings.groundID);
  scene.enCurGameStage = mStage;
  scene.lGameStageBeginTime = mStageBegin;
  scene.enPreGameStage = mPreStage;
  for (std::uint16_t c = 0; c < CHAIRS; ++c) {
    if (!mSeats[c].used) continue;
    const SeatUser& u = mSeats[c].user;
    scene.stUserGameData[c].lFishCoin = u.fishCoin;
    scene.stUserGameData[c].iCannonLevel = u.cannonLevel;
    scene.stUserGameData[c].iBaseStyle = u.baseStyle;
    scene.stUserGameData[c].lCurDiamondNum = u.diamonds;
  }
  scene.lCurServerUTC = now;
  To(chair, scene, Map::MDM_GF_FRAME, Map::SUB_GF_GAME_SCENE, out);

  // The latest groups that still have a fish alive, oldest first.
  CMD_S_FishSync fish;
  if (mStage == GS_Shoal) fish.stFishShoal = mShoal;
  std::vector<const Group*> live;
  for (const auto& [first, group] : mGroups) {
    // A group whose fish have all been caught stays in mGroups until the next Advance, so empty
    // ones are passed over here.
    if (group.alive.empty()) continue;
    // Shoal fish are listed as alive but take no birth entry: stFishShoal, set above, already
    // describes them.
    if (group.shoal) {
      fish.dwFishAliveObjIDs.insert(fish.dwFishAliveObjIDs.end(), group.alive.begin(), group.alive.end());
      continue;
    }
    live.push_back(&group);
  }
  // The record has a fixed number of birth entries. With three groups too many, the three with the
  // lowest first ids are dropped, and their fish are left out of the alive list as well.
  if (live.size() > FISH_SYNC_BORN_COUNT)
    live.erase(live.begin(), live.end() - static_cast<std::ptrdiff_t>(FISH_SYNC_BORN_COUNT));
  for (std::size_t i = 0; i < live.size(); ++i) {
    fish.stFishBorns[i] = live[i]->born;
    fish.dwFishAliveObjIDs.insert(fish.dwFishAliveObjIDs.end(), live[i]->alive.begin(), live[i]->alive.end());
  }
  To(chair, fish, Map::MDM_GF_GAME, Map::SUB_S_FISH_SYNC, out);

  // The other seats' bullets still flying, the latest ones when there are more.
  CMD_S_BulletSync bullets;
  std::vector<const Bullet*> flying;
  for (const auto& [id, bullet] : mBullets)
    if (bullet.fire.wChair != chair) flying.push_back(&bullet);
  if (flying.size() > BULLET_SYNC_FIRE_COUNT)
    flying.erase(flying.begin(), flying.end() - static_cast<std::ptrdiff_t>(BULLET_SYNC_FIRE_COUNT));
  for (std::size_t i = 0; i < flying.size(); ++i) {
    bullets.stFires[i] = flying[i]->fire;
    bullets.dwBulletAliveObjIDs.push_back(flying[i]->fire.dwBulletObjID);
  }
  To(chair, bullets, Map::MDM_GF_GAME, Map::SUB_S_BULLET_SYNC, out);

  To(chair, CMD_S_PlayerSync{}, Map::MDM_GF_GAME, Map::SUB_S_PLAYER_SYNC, out);
  To(chair, CMD_S_BuffSync{}, Map::MDM_GF_GAME, Map::SUB_S_BUFF_SYNC, out);
  // Replaces the ids of an earlier call, so a client that asks for the scene again can fire only
  // with the batch it gets now.
  IssueIDs(chair, false, out);
}

// The order matters: ended groups go first, then the stage may change, then births follow the
// stage now in force. At most one stage change happens per call, and the new stage is timed from
// now, not from when the old one was due to end.
void TableState::Advance(std::int64_t now, TableOut& out) {
  EndPlays(now, out);
  AdvanceAwards(now, out);
  // A group's path end ends its whole id range.
  std::erase_if(mGroups, [now](const auto& g) { return g.second.end <= now || g.second.alive.empty(); });
  if (mSettings.stages && now >= mStageEnd) {
    if (mStage == GS_Clutter)
      EnterStage(GS_Interim, now, out);
    else if (mStage == GS_Interim)
      EnterStage(mSettings.shoals.empty() ? GS_Clutter : GS_Shoal, now, out);
    else
      EnterStage(GS_Clutter, now, out);
  }
  if (mStage != GS_Clutter) return;  // births only among the clutter
  if (mSettings.birthEveryMs <= 0 || mSettings.birthGroups.empty() || !mRules.groupFish) return;
  // After a long pause the schedule starts again from now rather than bearing the past.
  if (now - mNextBirth > mSettings.birthEveryMs) mNextBirth = now;
  while (mNextBirth <= now) {
    const std::int32_t groupID = mSettings.birthGroups[mNextGroup++ % mSettings.birthGroups.size()];
    const std::int64_t bornAt = mNextBirth;
    mNextBirth += mSettings.birthEveryMs;
    std::vector<std::int32_t> kinds = mRules.groupFish(groupID);
    const std::int64_t life = mRules.groupLifeMs ? mRules.groupLifeMs(groupID) : 0;
    // The turn and the time slot are used up, but no fish ids are. A life of 0 always ends here,
    // so without a groupLifeMs rule no group is born.
    if (kinds.empty() || bornAt + life <= now) continue;
    Group group;
    group.born.dwBeginObjID = mNextFishID;
    group.born.iGroupID = groupID;
    group.born.lBornTime = bornAt;
    group.end = bornAt + life;
    // Ids run on from dwBeginObjID in the order of kinds: begin 10 with three kinds gives 10, 11
    // and 12. CatchFish and Hit rely on this to get a fish's kind as kinds[id - begin].
    for (std::size_t i = 0; i < kinds.size(); ++i)
      group.alive.insert(mNextFishID + static_cast<std::uint32_t>(i));
    group.kinds = std::move(kinds);
    mNextFishID += static_cast<std::uint32_t>(group.kinds.size());
    ToReady(group.born, Map::MDM_GF_GAME, Map::SUB_S_FISH_BORN, out);
    // Keyed by the first id, which FindAlive searches by. The birth record is sent before this
    // line because the group is moved away here.
    mGroups.emplace(group.born.dwBeginObjID, std::move(group));
  }
}

// Switches the stage, tells the ready seats and, for a shoal, puts its fish on the table as one
// group that lives until the stage ends. The stage record goes out before the shoal record, so
// clients clear their old fish before the new ones come.
void TableState::EnterStage(enGameStage stage, std::int64_t now, TableOut& out) {
  mPreStage = mStage;
  mStage = stage;
  mStageBegin = now;
  mStageEnd = now + (stage == GS_Interim ? mSettings.interimMs
                     : stage == GS_Shoal ? mSettings.shoalMs
                                         : mSettings.clutterMs);
  // The clients clear their fish at every stage but the interim one; so does the table.
  if (stage != GS_Interim) mGroups.clear();
  // Births begin afresh with the clutter, and the first is due in the same Advance call.
  if (stage == GS_Clutter) mNextBirth = now;
  CMD_S_GameStage change;
  change.enCurGameStage = stage;
  change.lGameStageBeginTime = now;
  ToReady(change, Map::MDM_GF_GAME, Map::SUB_S_GAME_STAGE, out);
  if (stage != GS_Shoal) return;
  const std::int32_t shoalID = mSettings.shoals[mNextShoal++ % mSettings.shoals.size()];
  Group group;
  group.shoal = true;
  group.kinds = mRules.shoalFish ? mRules.shoalFish(shoalID) : std::vector<std::int32_t>{};
  group.born.dwBeginObjID = mNextFishID;
  group.born.iGroupID = shoalID;
  group.born.lBornTime = now;
  group.end = mStageEnd;
  for (std::size_t i = 0; i < group.kinds.size(); ++i)
    group.alive.insert(mNextFishID + static_cast<std::uint32_t>(i));
  mNextFishID += static_cast<std::uint32_t>(group.kinds.size());
  // Kept as a member so that GameOption can describe the running shoal to a player who comes in
  // later.
  mShoal = CMD_S_FishShoal{};
  mShoal.dwBeginObjID = group.born.dwBeginObjID;
  mShoal.iShoalID = shoalID;
  mShoal.lBornTime = now;
  ToReady(mShoal, Map::MDM_GF_GAME, Map::SUB_S_FISH_SHOAL, out);
  // A shoal without fish is still announced, but there is nothing to hit, so no group is stored.
  if (!group.alive.empty()) mGroups.emplace(group.born.dwBeginObjID, std::move(group));
}

// What one shot costs on this table's ground, where 0 means it cannot be fired. A wild skill adds
// its param times the base: coin 100 with param 2 costs 100 + 200 = 300. A skill whose param is 0
// costs the plain 100.
std::int64_t TableState::Price(std::int32_t level, std::int32_t wildSkillID) const {
  if (!mRules.cannonCoin) return 0;
  const std::int64_t coin = mRules.cannonCoin(level, mSettings.groundType);
  if (coin <= 0) return 0;
  const std::int64_t param = wildSkillID != 0 && mRules.wildParam ? mRules.wildParam(wildSkillID) : 0;
  return param > 0 ? coin + coin * param : coin;
}

void TableState::Fire(std::uint16_t chair, const CMD_C_Fire& fire, std::int64_t now, TableOut& out) {
  Seat& seat = mSeats[chair];
  const auto issued = std::lower_bound(seat.issued.begin(), seat.issued.end(), fire.dwBulletObjID);
  if (issued == seat.issued.end() || *issued != fire.dwBulletObjID) return;  // not issued to it, or used
  const std::int64_t price = Price(fire.iCannonIndex, fire.iWildSkillID);
  // A refused shot changes nothing and is not answered; the id stays issued and can be used once
  // the purse allows it.
  if (price <= 0 || seat.user.fishCoin < price) return;
  seat.issued.erase(issued);
  seat.user.fishCoin -= price;
  seat.user.cannonLevel = fire.iCannonIndex;
  seat.user.baseStyle = fire.iBaseStyle;
  Bullet bullet;
  bullet.price = price;
  CMD_S_Fire& s = bullet.fire;
  s.wChair = chair;
  // The balance after paying. The shooter gets this record too, as no chair is excepted below.
  s.lCurFishCoin = seat.user.fishCoin;
  s.dwBulletObjID = fire.dwBulletObjID;
  s.iCannonLevel = fire.iCannonIndex;
  s.iBaseStyle = fire.iBaseStyle;
  s.iAngle = fire.iAngle;
  s.dwLockFishObjID = fire.dwLockFishObjID;
  s.lBornTime = now;
  s.iWildSkillID = fire.iWildSkillID;
  s.iShadowCopySkillID = fire.iShadowCopySkillID;
  ToReady(s, Map::MDM_GF_GAME, Map::SUB_S_FIRE, out);
  // Moved only after sending, because s refers into this bullet. The price is stored with it, so a
  // later change of cannon does not alter what the catch pays.
  mBullets.emplace(fire.dwBulletObjID, std::move(bullet));
  if (seat.issued.size() < ID_LOW_WATER) IssueIDs(chair, true, out);
}

// Finds the group that can hold the id: the last one starting at or before it. With groups
// starting at 10 and 20, id 12 steps back from 20 to 10; id 5 comes before both and gives nullptr.
// A fish already caught also gives nullptr, as it is no longer in alive.
TableState::Group* TableState::FindAlive(std::uint32_t fishID) {
  auto it = mGroups.upper_bound(fishID);
  if (it == mGroups.begin()) return nullptr;
  --it;
  return it->second.alive.contains(fishID) ? &it->second : nullptr;
}

// Takes a fish that FindAlive has just found in this group, as the index into kinds is not
// checked. At price 300 and multiples 2 to 5, a roll of 3 is worth 900. The coins are only
// reported; Hit adds them to the purse. The group stays in mGroups even when this was its last
// fish.
tagCatchFishData TableState::CatchFish(Group& group, const tagHitFishData& hit, std::int64_t price) {
  tagCatchFishData c;
  c.dwFishObjID = hit.dwFishObjID;
  c.iPosX = hit.iPosX;
  c.iPosY = hit.iPosY;
  c.iPosZ = hit.iPosZ;
  c.iFishID = group.kinds[hit.dwFishObjID - group.born.dwBeginObjID];
  auto [low, high] =
      mRules.multiples ? mRules.multiples(c.iFishID) : std::pair<std::int32_t, std::int32_t>{0, 0};
  low = std::max(low, 0);
  high = std::max(high, low);
  const std::int32_t multiple = std::uniform_int_distribution<std::int32_t>(low, high)(mRandom);
  c.lReceiveCoin = multiple * price;
  group.alive.erase(hit.dwFishObjID);
  return c;
}

// One bullet's hit, on a plain fish when others is nullptr, else on a bomb with the fish around
// it. The checks come before the bullet is spent, so a refused report leaves it flying.
void TableState::Hit(std::uint16_t chair, std::uint32_t bulletID, const tagHitFishData& hit,
                     const std::vector<tagHitFishData>* others, TableOut& out) {
  auto bullet = mBullets.find(bulletID);
  if (bullet == mBullets.end() || bullet->second.fire.wChair != chair) return;
  Group* group = FindAlive(hit.dwFishObjID);
  if (!group) return;  // stale: the fish is gone, the bullet flies on
  if (others) {
    const std::int32_t kind = group->kinds[hit.dwFishObjID - group->born.dwBeginObjID];
    if (!mRules.isBomb || !mRules.isBomb(kind)) return;
  }
  // Read before the erase, which ends the bullet's life. From here the bullet is gone, whether it
  // catches or misses.
  const std::int64_t price = bullet->second.price;
  mBullets.erase(bullet);
  // With catchPercent 30, rolls 0 to 29 catch and 30 to 99 miss. For a bomb this single roll
  // decides about the whole blast.
  if (std::uniform_int_distribution<int>(0, 99)(mRandom) >= mSettings.catchPercent) return;  // a miss
  Seat& seat = mSeats[chair];
  // Caught before the others are looked up, so a blast list that names the bomb itself does not
  // pay for it twice.
  const tagCatchFishData caught = CatchFish(*group, hit, price);
  std::int64_t won = std::max<std::int64_t>(caught.lReceiveCoin, 0);
  std::vector<tagCatchFishData> more;
  if (others) {
    for (const tagHitFishData& h : *others) {
      Group* g = FindAlive(h.dwFishObjID);  // a fish listed twice is alive only once
      if (!g) continue;
      more.push_back(CatchFish(*g, h, price));
      won += std::max<std::int64_t>(more.back().lReceiveCoin, 0);
    }
  }
  seat.user.fishCoin += won;
  // Counts for the whole table, and a bomb counts once however many fish it takes. With dropEvery
  // 10, the drop goes to whoever makes the 10th, 20th or 30th catch.
  ++mCatches;
  CountLottery(chair, won, out);
  if (others) {
    CMD_S_Bomb bomb;
    bomb.stCatch = caught;
    bomb.dwBulletObjID = bulletID;
    bomb.wChair = chair;
    bomb.lCurFishCoin = seat.user.fishCoin;
    bomb.stAnotherCatch = std::move(more);
    ToReady(bomb, Map::MDM_GF_GAME, Map::SUB_S_BOMB, out);
  } else {
    CMD_S_Catch c;
    c.stCatch = caught;
    c.dwBulletObjID = bulletID;
    c.wChair = chair;
    // Read after the win is added, so the client gets the balance that includes this catch.
    c.lCurFishCoin = seat.user.fishCoin;
    ToReady(c, Map::MDM_GF_GAME, Map::SUB_S_CATCH, out);
  }
  if (mSettings.dropEvery > 0 && mCatches % mSettings.dropEvery == 0) Drop(chair, hit, out);
}

// Puts the configured items into the purse and tells the catcher alone. Diamonds have their own
// field; other items add up in dropped by item type, where a new type starts at 0.
void TableState::Drop(std::uint16_t chair, const tagHitFishData& hit, TableOut& out) {
  CMD_S_DropItem drop;
  drop.dwFishObjID = hit.dwFishObjID;
  drop.iPosX = hit.iPosX;
  drop.iPosY = hit.iPosY;
  drop.iPosZ = hit.iPosZ;
  drop.wChair = chair;
  if (mSettings.dropDiamonds > 0) {
    tagItemData diamonds;
    diamonds.iItemType = ITEM_DIAMOND;
    diamonds.iCount = mSettings.dropDiamonds;
    drop.stItem.push_back(diamonds);
    mSeats[chair].user.diamonds += mSettings.dropDiamonds;
  }
  if (mSettings.dropCardItemType != 0) {
    tagItemData card;
    card.iItemType = mSettings.dropCardItemType;
    card.iCount = 1;
    drop.stItem.push_back(card);
    mSeats[chair].user.dropped[card.iItemType] += card.iCount;
  }
  if (mSettings.groundType == GROUND_MAGIC_HUNT && mSettings.dropMagicGold > 0) {
    tagItemData gold;
    gold.iItemType = ITEM_MAGIC_GOLD;
    gold.iCount = mSettings.dropMagicGold;
    drop.stItem.push_back(gold);
    mSeats[chair].user.dropped[gold.iItemType] += gold.iCount;
  }
  if (drop.stItem.empty()) return;
  To(chair, drop, Map::MDM_GF_GAME, Map::SUB_S_DROP_ITEM, out);
}

void TableState::CannonLevel(std::uint16_t chair, std::int32_t level, TableOut& out) {
  // A level without a price on this ground could not be fired, so it is refused. The purse is not
  // looked at.
  if (Price(level, 0) <= 0) return;
  mSeats[chair].user.cannonLevel = level;
  CMD_S_CannonIndex index;
  index.wChair = chair;
  index.iCannonLevel = level;
  // The sender is left out, so its own change is not echoed back to it.
  ToReady(index, Map::MDM_GF_GAME, Map::SUB_S_CANNON_LEVEL, out, chair);
}

// The gate for game records: the handlers index mSeats by chair unchecked and rely on this test. A
// record of the wrong size for its type is dropped without an answer.
void TableState::Receive(std::uint16_t chair, std::uint16_t subID, std::span<const std::uint8_t> payload,
                         std::int64_t now, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used || !mSeats[chair].ready) return;
  switch (subID) {
    case Map::SUB_C_FIRE:
      if (auto fire = ReadExact<CMD_C_Fire>(payload)) Fire(chair, *fire, now, out);
      return;
    case Map::SUB_C_HIT_FISH:
      if (auto hit = ReadExact<CMD_C_HitFish>(payload))
        Hit(chair, hit->dwBulletObjID, hit->stHit, nullptr, out);
      return;
    case Map::SUB_C_HIT_BOMB: {
      const std::size_t fixed = CMD_C_HitBomb::WireSize();
      const std::size_t each = tagHitFishData::WireSize();
      // This record varies in length, so ReadExact does not fit. The size must be the fixed part
      // plus whole hit entries; testing the fixed part first keeps the unsigned subtraction from
      // wrapping.
      if (payload.size() < fixed || (payload.size() - fixed) % each != 0) return;
      CMD_C_HitBomb bomb;
      if (!bomb.Bytes2Value(payload, 0)) return;
      Hit(chair, bomb.dwBulletObjID, bomb.stHit, &bomb.stAnotherHit, out);
      return;
    }
    case Map::SUB_C_CANNON_LEVEL:
      if (auto level = ReadExact<CMD_C_CannonLevel>(payload)) CannonLevel(chair, level->iCannonLevel, out);
      return;
    case Map::SUB_C_MYSTERIOUSTURNTABLE_START:
    case Map::SUB_C_MYSTERIOUSBOX_START:
    case Map::SUB_C_MYSTERIOUSBOX_SHAKE:
      if (payload.empty()) PlayRequest(chair, subID, now, out);
      return;
    case Map::SUB_C_LOTTERY_START:
      // Only the form of the record is checked; its content is not passed on.
      if (ReadExact<CMD_C_LotteryStart>(payload)) LotteryStart(chair, out);
      return;
    case Map::SUB_C_LOTTERY:
      if (auto pick = ReadExact<CMD_C_Lottery>(payload)) LotteryPick(chair, pick->iSelectedIndex, out);
      return;
    case Map::SUB_C_DICEFISH_BET:
      if (auto bet = ReadExact<CMD_C_DiceFish_Bet>(payload)) DiceBet(chair, bet->iBetType, out);
      return;
    default:
      return;  // the test table plays no skills, lasers or items
  }
}

// Starts a dice game over a reward that is held in the seat, not in the purse, until DiceBet pays
// it out. Refused while another game is running, so a held stake is not overwritten.
bool TableState::AwardDice(std::uint16_t chair, std::int64_t coin, std::int64_t now, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used || !mSeats[chair].ready || mSeats[chair].dicing) return false;
  Seat& seat = mSeats[chair];
  seat.dicing = true;
  seat.diceStake = std::max<std::int64_t>(coin, 0);
  seat.diceCount = 0;
  CMD_S_GetSpecialPlay award;
  award.wChair = chair;
  award.iSpecialPlayType = 2;
  award.stCatch.lReceiveCoin = seat.diceStake;
  award.lStartTime = now;
  ToReady(award, Map::MDM_GF_GAME, Map::SUB_S_GET_SPECIALPLAY, out);
  return true;
}

// 0 takes the reward held; 1 (high) and 2 (low) double it or lose it, by the roll. The record
// names the reward the bet was made on and the guesses won before it.
void TableState::DiceBet(std::uint16_t chair, std::int32_t betType, TableOut& out) {
  Seat& seat = mSeats[chair];
  if (!seat.dicing || betType < 0 || betType > 2) return;
  CMD_S_DiceFish_Bet answer;
  answer.wChair = chair;
  // Filled in before the roll changes the stake and the count, so the answer shows the state the
  // bet was made on.
  answer.lBetValue = seat.diceStake;
  answer.iBetType = betType;
  answer.iBetCount = seat.diceCount;
  if (betType == 0) {
    seat.user.fishCoin += seat.diceStake;
    seat.dicing = false;
  } else {
    // High and low have the same odds; the guess itself does not enter the roll.
    const bool win = static_cast<int>(mRandom() % 100) < mSettings.diceWinPercent;
    answer.iBetResult = win ? 1 : 2;
    if (!win) {
      // Nothing is deducted: the stake was never in the purse, so ending the game is the whole
      // loss.
      seat.dicing = false;
    } else {
      // From a stake of 500 with diceMaxCount 3, the wins make 1000, 2000 and 4000, and the third
      // pays the 4000 without waiting for a take.
      seat.diceStake *= 2;
      ++seat.diceCount;
      if (seat.diceCount >= mSettings.diceMaxCount) {
        seat.user.fishCoin += seat.diceStake;
        seat.dicing = false;
      }
    }
  }
  ToReady(answer, Map::MDM_GF_GAME, Map::SUB_S_DICEFISH_BET, out);
}

std::vector<std::uint32_t> TableState::AliveFish() const {
  std::vector<std::uint32_t> ids;
  AliveFish(ids);
  return ids;
}

// Refills the caller's vector, which lets a repeated call reuse its memory. Fish of a group past
// its end are still listed until the next Advance removes it.
void TableState::AliveFish(std::vector<std::uint32_t>& into) const {
  into.clear();
  for (const auto& [first, group] : mGroups) into.insert(into.end(), group.alive.begin(), group.alive.end());
}

std::vector<std::uint32_t> TableState::LiveBullets(std::uint16_t chair) const {
  std::vector<std::uint32_t> ids;
  LiveBullets(chair, ids);
  return ids;
}

void TableState::LiveBullets(std::uint16_t chair, std::vector<std::uint32_t>& into) const {
  into.clear();
  for (const auto& [id, bullet] : mBullets)
    if (bullet.fire.wChair == chair) into.push_back(id);
}

std::size_t TableState::IssuedIDs(std::uint16_t chair) const {
  // An empty chair has 0, as StandUp resets the seat.
  return chair < CHAIRS ? mSeats[chair].issued.size() : 0;
}

}  // namespace testserver
